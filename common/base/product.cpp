#include "common/base/product.h"

namespace tessaro {

QString FormatVersionText(std::uint32_t version)
{
    return QString::asprintf("%u.%.4u", version >> 16, version & 0xFFFF);
}

QString GetVersionText()
{
    return FormatVersionText(kProductVersion);
}

QString GetHomePage()
{
    return u"http://" MAKER_HOST "/"_s;
}

} // namespace tessaro
