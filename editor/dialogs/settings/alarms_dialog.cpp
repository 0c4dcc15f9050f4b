#include "common/base/numbers.h"
#include "common/model/alarm_settings.h"
#include "editor/controls/dialog.h"
#include "editor/controls/list_ctrl_editor.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/refusal.h"
#include "editor/controls/report_list.h"
#include "editor/dialogs/settings/address_picker.h"
#include "editor/dialogs/settings/button_tree.h"
#include "editor/dialogs/settings/settings_dialogs.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kMessageColumn = 1;

QStringList WithoutTrailingEmpty(QStringList messages)
{
    while (!messages.isEmpty() && messages.back().isEmpty())
        messages.pop_back();
    return messages;
}

// Under its root the tree has an item for each source, in their order, and then one that becomes a
// source when an address is picked for it. Sources come and go at once; the messages are stored
// when their source is left, except by Escape.
class CDlgSetupAlarm : public CDlgBase {
public:
    CDlgSetupAlarm(AlarmSettings& settings, const DataSet& background);

private:
    void AddItem(const QString& text);
    void AddNewSourceItem() { AddItem(u"新警报源"_s); }
    AlarmSource* SourceOf(QTreeWidgetItem* item) const;

    void ShowCurrent();
    void ShowBits(const QString& word, const QStringList& messages);
    QStringList TypedMessages() const;
    void WriteBack(QTreeWidgetItem* item);

    void PickAddress();
    void DeleteSource();
    bool Apply() override;
    void closeEvent(QCloseEvent* event) override;

    AlarmSettings& m_settings;
    const DataSet& m_background;

    ButtonTree* m_tree = new ButtonTree(u"警报源", u"alarm", {340, 200});
    QPushButton* m_pick = m_tree->Embed(MakeButton(u"浏览...", [this] { PickAddress(); }));
    QPushButton* m_delete = m_tree->Embed(MakeButton(u"删除", [this] { DeleteSource(); }));
    ReportList* m_bits =
        new ReportList(u"bits", {{u"触发地址", 100}, {u"警报消息", 430}}, AlarmSource::kBits);
    NumberEdit* m_historyCount;
};

CDlgSetupAlarm::CDlgSetupAlarm(AlarmSettings& settings, const DataSet& background)
    : CDlgBase(u"警报列表")
    , m_settings(settings)
    , m_background(background)
{
    // The count goes under the tree, which is the narrower column.
    QBoxLayout* columns = AddColumns();
    auto* sources = new QVBoxLayout;
    columns->addLayout(sources);
    columns->addWidget(m_bits, 1);
    sources->addWidget(m_tree, 1);
    m_historyCount = AddForm(sources).Add<NumberEdit>(u"最多保存多少条历史警报：");
    SetButtonTexts(u"关  闭", {});

    using enum ListCtrlEditor::Cell;
    ListCtrlEditor::Attach(*m_bits, {Fixed, Text});
    m_historyCount->SetValue(settings.historyCount);
    for (const AlarmSource& source : settings.sources)
        AddItem(FormatAddress(source.address, WithBit::No));
    AddNewSourceItem();

    m_tree->onSelect = [this](QTreeWidgetItem* previous) {
        WriteBack(previous);
        ShowCurrent();
    };
    m_tree->setCurrentItem(&m_tree->Root());
}

void CDlgSetupAlarm::AddItem(const QString& text)
{
    m_tree->AddItem(m_tree->Root(), text, u"alarm");
}

AlarmSource* CDlgSetupAlarm::SourceOf(QTreeWidgetItem* item) const
{
    const int index = m_tree->Root().indexOfChild(item);
    const bool isSource = index >= 0 && index < std::ssize(m_settings.sources);
    return isSource ? &m_settings.sources[index] : nullptr;
}

void CDlgSetupAlarm::ShowCurrent()
{
    const bool isRoot = m_tree->currentItem() == &m_tree->Root();
    const AlarmSource* source = SourceOf(m_tree->currentItem());
    m_tree->ShowButtons(isRoot ? std::vector<QPushButton*>() : std::vector{m_pick, m_delete});
    m_delete->setEnabled(source != nullptr);
    m_bits->setEnabled(!isRoot);

    if (source)
        ShowBits(FormatAddress(source->address, WithBit::No), source->messages);
    else
        m_bits->SetRows(std::vector<QStringList>(AlarmSource::kBits));
}

void CDlgSetupAlarm::ShowBits(const QString& word, const QStringList& messages)
{
    std::vector<QStringList> rows(AlarmSource::kBits);
    for (int bit = 0; bit < AlarmSource::kBits; ++bit)
        rows[bit] = {word + u'.' + QString::number(bit), messages.value(bit)};
    m_bits->SetRows(rows);
}

// Up to the last bit that has one.
QStringList CDlgSetupAlarm::TypedMessages() const
{
    QStringList messages;
    for (int bit = 0; bit < AlarmSource::kBits; ++bit)
        messages << m_bits->Text(bit, kMessageColumn);
    return WithoutTrailingEmpty(messages);
}

// The address is stored when it is picked. Messages that are left as they were shown stay as they
// are, with those that a file may hold beyond the last bit and empty ones after the last message.
void CDlgSetupAlarm::WriteBack(QTreeWidgetItem* item)
{
    AlarmSource* source = SourceOf(item);
    if (!source)
        return;
    QStringList typed = TypedMessages();
    if (typed == WithoutTrailingEmpty(source->messages.mid(0, AlarmSource::kBits)))
        return;
    if (source->messages.size() > AlarmSource::kBits) {
        typed.resize(AlarmSource::kBits);
        typed += source->messages.mid(AlarmSource::kBits);
    }
    source->messages = typed;
}

void CDlgSetupAlarm::PickAddress()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    QString text = item->text(0);
    if (!PickAddressText(DataTypeMask::UnsignedWord, text, &m_background))
        return;
    const std::optional<PlcAddress> address = ParseAddress(text);
    if (!address)
        return;

    if (!SourceOf(item)) {
        m_settings.sources.emplace_back();
        AddNewSourceItem();
        m_delete->setEnabled(true);
    }
    SourceOf(item)->address = *address;
    item->setText(0, text);
    ShowBits(address->area + QString::number(address->address), TypedMessages());
}

void CDlgSetupAlarm::DeleteSource()
{
    // The item goes first: leaving it writes to the source in its place.
    const int index = m_tree->Root().indexOfChild(m_tree->currentItem());
    m_tree->RemoveCurrentItem();
    m_settings.sources.erase(m_settings.sources.begin() + index);
}

bool CDlgSetupAlarm::Apply()
{
    WriteBack(m_tree->currentItem());
    const bool keepCount = LeadingNumber<std::int64_t>(m_historyCount->text()) == 0;
    return keepCount || StoreNumber(m_historyCount, m_settings.historyCount, 1);
}

void CDlgSetupAlarm::closeEvent(QCloseEvent* event)
{
    accept();
    event->setAccepted(isHidden());
}

} // namespace

void EditAlarms(const CProject& project)
{
    CDlgSetupAlarm(GetAlarmSettings(), project.backgroundDataSet).Run();
}

} // namespace tessaro::editor
