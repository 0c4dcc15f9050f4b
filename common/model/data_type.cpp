#include "common/model/data_type.h"

namespace tessaro {

QString DataTypeName(DataTypeMask type)
{
    switch (type) {
    case DataTypeMask::Bool:
        return u"布尔型"_s;
    case DataTypeMask::Word:
        return u"有符号 - 字"_s;
    case DataTypeMask::UnsignedWord:
        return u"无符号 - 字"_s;
    case DataTypeMask::DoubleWord:
        return u"有符号 - 双字"_s;
    case DataTypeMask::UnsignedDoubleWord:
        return u"无符号 - 双字"_s;
    case DataTypeMask::Text:
        return u"文字"_s;
    default:
        return u"未知类型"_s;
    }
}

} // namespace tessaro
