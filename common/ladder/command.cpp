#include "common/ladder/command.h"

#include "common/base/split.h"
#include "common/ladder/checker.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr QChar kBlank = u' ';

QStringList SplitOperands(QString text, std::size_t count)
{
    if (count == 1)
        return {text.trimmed()};

    const auto skipBlanks = [&text] {
        const auto word = std::ranges::find_if(text, [](QChar c) { return c != kBlank; });
        text.remove(0, word - text.begin());
    };
    QStringList operands;
    skipBlanks();
    while (--count > 0) {
        std::tie(operands.emplace_back(), text) = SplitAtChar(text, kBlank);
        skipBlanks();
    }
    return operands << text;
}

bool Check(const LdChecker& checker, LdCommandId command, LdOperandRole role, QString& operand)
{
    switch (role) {
    case LdOperandRole::Element:
        return checker.CheckElementCommand(operand, command);
    case LdOperandRole::Color:
        return checker.CheckOperand(operand, LdOperandKind::Color, LdAccess::Read);
    case LdOperandRole::Text:
        return true;
    case LdOperandRole::Picture:
        return checker.CheckPicture(operand);
    case LdOperandRole::Value:
        return checker.CheckOperand(operand, LdOperandKind::Word, LdAccess::Read);
    case LdOperandRole::WordTarget:
        return checker.CheckOperand(operand, LdOperandKind::Word, LdAccess::Write);
    case LdOperandRole::BitTarget:
        return checker.CheckOperand(operand, LdOperandKind::Bit, LdAccess::Write);
    }
    return false;
}

QString OrQuestionMark(const QString& text)
{
    return text.isEmpty() ? u"?"_s : text;
}

} // namespace

std::span<const LdCommandEntry> GetLdCommandTable()
{
    using enum LdCommandId;
    using enum LdOperandRole;
    static const LdCommandEntry table[] = {
        {u"SetBkColor", SetBkColor, {Element, Color}, u"%1.背景颜色 = %2"},
        {u"SetBarColor", SetBarColor, {Element, Color}, u"%1.块颜色 = %2"},
        {u"SetTextColor", SetTextColor, {Element, Color}, u"%1.文字颜色 = %2"},
        {u"SetText", SetText, {Element, Text}, u"%1.文字 = \"%2\""},
        {u"Show", Show, {Element}, u"显示（%1）"},
        {u"Hide", Hide, {Element}, u"隐藏（%1）"},
        {u"GetX", GetX, {Element, WordTarget}, u"%2 = %1.X"},
        {u"GetY", GetY, {Element, WordTarget}, u"%2 = %1.Y"},
        {u"GetWidth", GetWidth, {Element, WordTarget}, u"%2 = %1.宽"},
        {u"GetHeight", GetHeight, {Element, WordTarget}, u"%2 = %1.高"},
        {u"SetX", SetX, {Element, Value}, u"%1.X = %2"},
        {u"SetY", SetY, {Element, Value}, u"%1.Y = %2"},
        {u"SetWidth", SetWidth, {Element, Value}, u"%1.宽 = %2"},
        {u"SetHeight", SetHeight, {Element, Value}, u"%1.高 = %2"},
        {u"+", Add, {Value, Value, WordTarget}, u"%3 = %1 + %2"},
        {u"-", Subt, {Value, Value, WordTarget}, u"%3 = %1 - %2"},
        {u"Move", Move, {Value, WordTarget}, u"%2 = %1"},
        {u"*", Mult, {Value, Value, WordTarget}, u"%3 = %1 * %2"},
        {u"/", Division, {Value, Value, WordTarget}, u"%3 = %1 / %2"},
        {u"SetCoil", SetCoil, {BitTarget}, u"%1 = 1"},
        {u"ResetCoil", ResetCoil, {BitTarget}, u"%1 = 0"},
        {u"SetPicture", SetPicture, {Element, Picture}, u"%1.图片 = \"%2\""},
    };
    return table;
}

const LdCommandEntry* FindLdCommandEntry(LdCommandId id)
{
    const auto table = GetLdCommandTable();
    const auto found = std::ranges::find(table, id, &LdCommandEntry::id);
    return found == table.end() ? nullptr : &*found;
}

LdCommandId FindLdCommandId(QStringView name)
{
    for (const LdCommandEntry& entry : GetLdCommandTable()) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.id;
    }
    return LdCommandId::Invalid;
}

std::pair<QString, QString> SplitLdExpression(const QString& line)
{
    return SplitAtChar(line.trimmed(), kBlank);
}

LdCommand::LdCommand(const QString& line)
{
    const auto [name, parameters] = SplitLdExpression(line);
    m_entry = FindLdCommandEntry(FindLdCommandId(name));
    if (m_entry)
        m_operands = SplitOperands(parameters, m_entry->operands.size());
    else
        m_unknownLine = line;
}

QString LdCommand::Serialize() const
{
    return m_entry ? m_entry->name.toString() + kBlank + m_operands.join(kBlank) : m_unknownLine;
}

QString LdCommand::Describe() const
{
    if (!m_entry)
        return OrQuestionMark(m_unknownLine);

    // In one pass, since an operand may itself hold a "%2".
    QString formula;
    for (auto c = m_entry->display.begin(); c != m_entry->display.end(); ++c) {
        if (*c != u'%') {
            formula += *c;
            continue;
        }
        const int index = (++c)->digitValue() - 1;
        const bool isText = m_entry->operands[index] == LdOperandRole::Text;
        formula += isText ? m_operands[index] : OrQuestionMark(m_operands[index]);
    }
    return formula;
}

bool LdCommand::Validate(const LdChecker& checker)
{
    if (!m_entry)
        return false;
    for (qsizetype i = 0; i < m_operands.size(); ++i) {
        QString& operand = m_operands[i];
        if (operand.isEmpty() || !Check(checker, m_entry->id, m_entry->operands[i], operand))
            return false;
    }
    return true;
}

} // namespace tessaro
