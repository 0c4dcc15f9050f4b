#include "common/model/page.h"

namespace tessaro {

IPage::IPage(QString name)
    : m_name(std::move(name))
{
}

} // namespace tessaro
