#include "editor/dialogs/settings/data_block_dialog.h"

#include "common/base/pattern.h"
#include "common/model/plc_family.h"
#include "editor/controls/choices.h"
#include "editor/controls/dialog.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/channel_browser.h"
#include "platform/geometry.h"

#include <QLabel>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr std::uint16_t kShortestPeriod = 300;

// Composes a start address, such as "D100". Whether it exists is left to the block's dialog.
class CDlgTermAddress : public CDlgBase {
public:
    CDlgTermAddress(const QStringList& areas, QStringView text);

    QString Value() const;

private:
    QComboBox* m_area;
    NumberEdit* m_index;
};

CDlgTermAddress::CDlgTermAddress(const QStringList& areas, QStringView text)
    : CDlgBase(u"地址编辑")
{
    Form form = AddForm();
    m_area = form.Add<QComboBox>(u"类型：");
    m_index = form.Add<NumberEdit>(u"地址：");

    PatternAtLeastOne<PatternAlpha> area;
    PatternAtLeastOne<PatternDigit> index;
    qsizetype position = 0;
    const bool whole = MatchSequence(text, position, PatternMultSpace(), area, index);
    const QString name = whole ? area.GetMatchedText().toString() : QString();
    FillComboBox(*m_area, areas, TerminationHelper::NormalizeAreaName(name));
    m_index->setText(whole ? index.GetMatchedText().toString() : u"0"_s);
}

QString CDlgTermAddress::Value() const
{
    if (m_area->currentText().isEmpty())
        return {};
    return m_area->currentText() + (m_index->text().isEmpty() ? u"0"_s : m_index->text());
}

class CDlgSampleDb : public CDlgBase {
public:
    explicit CDlgSampleDb(const DataBlock& block);

    const DataBlock& Block() const { return m_block; }

private:
    std::pair<int, int> TypedTerminal() const;
    void ShowTerminal(int channelId, int terminalId);
    void BrowseTerminal();
    void BrowseStart();

    bool Apply() override;
    bool ApplyRange();
    bool ApplyPeriod();

    DataBlock m_block;
    QLineEdit* m_terminal = new QLineEdit;
    QLineEdit* m_start = new QLineEdit;
    NumberEdit* m_count = new NumberEdit;
    NumberEdit* m_period = new NumberEdit;
};

CDlgSampleDb::CDlgSampleDb(const DataBlock& block)
    : CDlgBase(u"数据块属性编辑")
{
    Form form = AddForm();
    form.AddRow(u"数据通道：", {m_terminal, MakeButton(u"浏览", [this] { BrowseTerminal(); })});
    form.AddRow(u"起始地址：", {m_start, MakeButton(u"浏览", [this] { BrowseStart(); })});
    form.AddRow(u"数据长度：", {m_count});
    form.AddRow(u"采样时间：", {m_period, new QLabel(u"(ms)"_s)});

    ShowTerminal(block.channel, block.terminal);
    m_start->setText(block.area + QString::number(block.start));
    m_count->SetValue(block.count);
    m_period->SetValue(block.elapse);
}

std::pair<int, int> CDlgSampleDb::TypedTerminal() const
{
    std::vector<std::int64_t> ids = ScanNumbers(m_terminal->text(), u".");
    ids.resize(2);
    return {Saturate(ids[0]), Saturate(ids[1])};
}

void CDlgSampleDb::ShowTerminal(int channelId, int terminalId)
{
    m_terminal->setText(u"%1.%2"_s.arg(channelId).arg(terminalId));
}

void CDlgSampleDb::BrowseTerminal()
{
    auto [channelId, terminalId] = TypedTerminal();
    if (SelectTerminal(channelId, terminalId))
        ShowTerminal(channelId, terminalId);
}

void CDlgSampleDb::BrowseStart()
{
    const auto [channelId, terminalId] = TypedTerminal();
    const NodeInfo* terminal = GetChannelInfoManager().FindNodeInfo(channelId, terminalId);
    const auto family = terminal ? CreateTerminationHelper(terminal->type) : std::nullopt;

    CDlgTermAddress dialog(family ? family->AreaNames() : QStringList(), m_start->text());
    if (dialog.Run())
        m_start->setText(dialog.Value());
}

bool CDlgSampleDb::Apply()
{
    if (!Require(m_count, u"长度不能为空！"))
        return false;
    if (LeadingNumber<std::int64_t>(m_count->text()) == 0)
        return Refuse(m_count, u"长度不能为0！");
    return Require(m_terminal, u"通道不能为空！") && Require(m_start, u"起始地址不能为空！")
        && StoreNumber(m_count, m_block.count, 1) && ApplyRange() && ApplyPeriod();
}

// Each refusal gives the focus to the field at fault.
bool CDlgSampleDb::ApplyRange()
{
    const auto start = ParseRemoteAddressNoBit(m_terminal->text() + u'.' + m_start->text());
    if (!start) {
        const bool terminalParses =
            ParseRemoteAddressNoBit(m_terminal->text() + u".D0"_s).has_value();
        return RefuseWithError(terminalParses ? m_start : m_terminal, u"无效的地址！");
    }
    const NodeInfo* terminal =
        GetChannelInfoManager().FindNodeInfo(start->channel, start->terminal);
    if (!terminal)
        return RefuseWithError(m_terminal, u"无效的通道以及节点。");
    const std::optional<TerminationHelper> family = CreateTerminationHelper(terminal->type);
    if (!family)
        return RefuseWithError(m_terminal, u"无法创建相关终端的信息。");

    m_block.channel = start->channel;
    m_block.terminal = start->terminal;
    m_block.area = TerminationHelper::NormalizeAreaName(start->area);
    m_block.start = start->address;
    const RangeCheck check = family->ValidateRange(m_block.area, m_block.start, m_block.count);
    const bool countAtFault = check.code == RangeCheck::Code::TooLong;
    return check.IsValid()
        || RefuseWithError(countAtFault ? m_count : m_start, RangeCheckMessage(check));
}

bool CDlgSampleDb::ApplyPeriod()
{
    if (!Require(m_period, u"采样间隔时间不能为空！"))
        return false;
    if (LeadingNumber<std::int64_t>(m_period->text()) < kShortestPeriod)
        return RefuseWithError(u"采样最小间隔时间为300ms");
    return StoreNumber(m_period, m_block.elapse, kShortestPeriod);
}

} // namespace

std::optional<DataBlock> EditDataBlock(const DataBlock& block)
{
    CDlgSampleDb dialog(block);
    return dialog.Run() ? std::optional(dialog.Block()) : std::nullopt;
}

} // namespace tessaro::editor
