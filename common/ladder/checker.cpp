#include "common/ladder/checker.h"

#include "common/base/numbers.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr QStringView kHexPrefix = u"0x";

DataTypeMask DataTypeOf(LdOperandKind kind)
{
    if (kind == LdOperandKind::Bit)
        return DataTypeMask::Bool;
    return kind == LdOperandKind::Word ? DataTypeMask::Word : DataTypeMask::DoubleWord;
}

} // namespace

LdChecker::LdChecker(const DataSet& dataSet)
    : m_dataSet(dataSet)
{
}

bool LdChecker::CheckOperand(QString& operand, LdOperandKind kind, LdAccess access) const
{
    if (IsNumericLiteral(operand)) {
        operand = operand.toUpper().replace(u'X', u'x');
        return true;
    }

    const ChannelInfoManager& channels = GetChannelInfoManager();
    const std::optional<PlcAddress> address = NormalizeAddress(operand, channels);
    if (!address)
        return false;
    operand = FormatAddress(*address);
    return CheckAddressAccess(m_dataSet, *address, channels, DataTypeOf(kind),
                              access == LdAccess::Read ? SystemVariables::Allowed
                                                       : SystemVariables::Refused);
}

LdCheckerForProj::LdCheckerForProj(const DataSet& backgroundDataSet)
    : LdChecker(backgroundDataSet)
{
}

bool IsNumericLiteral(QStringView text)
{
    const bool hex = text.startsWith(kHexPrefix);
    const QStringView digits = hex ? text.sliced(kHexPrefix.size()) : text;
    return !digits.isEmpty() && std::ranges::all_of(digits, hex ? IsHexDigit : IsDecimalDigit);
}

bool IsCommandSupported(ElementTypeCode type, LdCommandId command)
{
    using enum ElementTypeCode;
    const auto isOneOf = [type](auto... types) { return ((type == types) || ...); };
    const bool isCaptionButton = isOneOf(ButtonSetValue, ButtonNormallyOpen, ButtonNormallyClosed);
    const bool hasTextOnFace =
        isCaptionButton || isOneOf(ButtonGotoPage, EditNumeric, EditString, InstrBoard);

    switch (command) {
    case LdCommandId::SetBkColor:
        return hasTextOnFace || isOneOf(Panel, ProgBar, SlideBar);
    case LdCommandId::SetBarColor:
        return isOneOf(ProgBar, SlideBar);
    case LdCommandId::SetTextColor:
        return hasTextOnFace || isOneOf(Label, Scale);
    case LdCommandId::SetText:
        return isCaptionButton || type == Label;
    case LdCommandId::SetPicture:
        return isOneOf(Picture, ButtonGotoPage);
    default: // showing, hiding, position and size
        return command >= LdCommandId::Show && command <= LdCommandId::SetHeight
            && !isOneOf(None, Alarm);
    }
}

} // namespace tessaro
