#include "editor/controls/dialog.h"
#include "editor/controls/report_list.h"
#include "editor/dialogs/settings/data_block_dialog.h"
#include "editor/dialogs/settings/settings_dialogs.h"

#include <QBoxLayout>
#include <QPushButton>

namespace tessaro::editor {
namespace {

// Every change goes straight into the data set.
class CDlgSetupTermDataSet : public CDlgBase {
public:
    CDlgSetupTermDataSet(DataSet& dataSet, DataSetOwner owner);

    bool Changed() const { return m_changed; }

private:
    void ShowBlocks();
    void EnableRowCommands(bool enabled);

    void Add();
    void Modify(int row);
    void Delete(int row);
    void NoteChange();

    DataSet& m_dataSet;
    bool m_changed = false;

    ReportList* m_blocks =
        new ReportList(u"blocks", {{u"序号", 60}, {u"地址范围", 180}, {u"采样时间(ms)", 100}}, 10);
    QPushButton* m_modify = MakeButton(u"修  改", [this] { Modify(*m_blocks->SelectedRow()); });
    QPushButton* m_delete = MakeButton(u"删  除", [this] { Delete(*m_blocks->SelectedRow()); });
};

CDlgSetupTermDataSet::CDlgSetupTermDataSet(DataSet& dataSet, DataSetOwner owner)
    : CDlgBase(owner == DataSetOwner::Page ? u"当前页面数据" : u"后台数据")
    , m_dataSet(dataSet)
{
    QBoxLayout* columns = AddColumns();
    auto* commands = new QVBoxLayout;
    columns->addWidget(m_blocks, 1);
    columns->addLayout(commands);
    for (QPushButton* button : {MakeButton(u"新  增", [this] { Add(); }), m_modify, m_delete})
        commands->addWidget(button);
    commands->addStretch();
    SetButtonTexts(u"关  闭", {});

    ShowBlocks();
    m_blocks->onSelect = [this](std::optional<int> row) { EnableRowCommands(row.has_value()); };
}

void CDlgSetupTermDataSet::ShowBlocks()
{
    std::vector<QStringList> rows;
    for (const DataBlock& block : m_dataSet) {
        rows.push_back({QString::number(rows.size() + 1), FormatDataBlockRange(block),
                        QString::number(block.elapse)});
    }
    m_blocks->SetRows(rows);
    EnableRowCommands(false);
}

void CDlgSetupTermDataSet::EnableRowCommands(bool enabled)
{
    m_modify->setEnabled(enabled);
    m_delete->setEnabled(enabled);
}

void CDlgSetupTermDataSet::Add()
{
    if (const std::optional<DataBlock> block = EditDataBlock({})) {
        m_dataSet.push_back(*block);
        NoteChange();
    }
}

void CDlgSetupTermDataSet::Modify(int row)
{
    const std::optional<DataBlock> block = EditDataBlock(m_dataSet[row]);
    if (block && *block != m_dataSet[row]) {
        m_dataSet[row] = *block;
        NoteChange();
        m_blocks->selectRow(row);
    }
}

void CDlgSetupTermDataSet::Delete(int row)
{
    m_dataSet.erase(m_dataSet.begin() + row);
    NoteChange();
}

void CDlgSetupTermDataSet::NoteChange()
{
    m_changed = true;
    ShowBlocks();
}

} // namespace

bool EditDataSet(DataSet& dataSet, DataSetOwner owner)
{
    CDlgSetupTermDataSet dialog(dataSet, owner);
    dialog.Run();
    return dialog.Changed();
}

} // namespace tessaro::editor
