#include "runner/app/dialogs/status_dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tessaro::runner {
namespace {

constexpr int kRowHeight = 24;
constexpr int kTableHeight = 200;

QString Percentage(int part, int whole)
{
    return u"%1%"_s.arg(whole == 0 ? 0 : part * 100 / whole);
}

std::vector<TerminalStatus> CollectFailedTerminals(std::vector<TerminalStatus> statuses)
{
    std::erase_if(statuses, std::not_fn(&TerminalStatus::HasFailed));
    return statuses;
}

QString DescribeFailure(const TerminalStatus& status, const ChannelInfoManager& channels)
{
    const NodeInfo* terminal = channels.FindNodeInfo(status.channel, status.terminal);
    if (!terminal)
        return {};
    return u"通讯错误，发生在 { \"%1\" } -> { \"%2\" } 上."_s.arg(
        channels.FindChannel(status.channel)->name, terminal->name);
}

} // namespace

ReportDialog::ReportDialog(QWidget* parent, const QString& title, std::vector<Column> columns)
    : QDialog(parent)
    , m_table(new QTableWidget)
{
    setWindowTitle(title);
    m_table->setObjectName(u"report"_s);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setHighlightSections(false);

    columns.insert(columns.begin(), {u"序号"_s, 60});
    for (const Column& column : columns) {
        const int index = m_table->columnCount();
        m_table->insertColumn(index);
        m_table->setHorizontalHeaderItem(index, new QTableWidgetItem(column.title));
        m_table->setColumnWidth(index, column.width);
    }
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + 2 * m_table->frameWidth()
                                + m_table->verticalScrollBar()->sizeHint().width(),
                            kTableHeight);
    m_table->horizontalHeader()->setStretchLastSection(true);

    (new QVBoxLayout(this))->addWidget(m_table);
}

void ReportDialog::SetRows(const std::vector<QStringList>& rows)
{
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QStringList cells = QStringList{QString::number(row + 1)} + rows[row];
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

CDlgCommStatus::CDlgCommStatus(QWidget* parent, const StatusSource& getStatuses)
    : ReportDialog(parent, u"通讯状态"_s,
                   {{u"终端"_s, 80}, {u"成功"_s, 80}, {u"超时"_s, 80}, {u"协议错误"_s, 80}})
{
    Fill(getStatuses());

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, getStatuses] { Fill(getStatuses()); });
    timer->start(kTerminalWatchPeriod);
}

void CDlgCommStatus::Fill(const std::vector<TerminalStatus>& statuses)
{
    std::vector<QStringList> rows;
    for (const TerminalStatus& status : statuses) {
        const int sum = status.ok + status.timeouts + status.protocolErrors;
        rows.push_back({u"%1.%2"_s.arg(status.channel).arg(status.terminal),
                        Percentage(status.ok, sum), Percentage(status.timeouts, sum),
                        Percentage(status.protocolErrors, sum)});
    }
    SetRows(rows);
}

CDlgSystemInfo::CDlgSystemInfo(QWidget* parent)
    : ReportDialog(parent, u"系统消息"_s, {{u"消息"_s, 360}})
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // It comes up unasked, and must not take the keyboard from an operator who is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CDlgSystemInfo::ShowFailedTerminals(const std::vector<TerminalStatus>& statuses,
                                         const ChannelInfoManager& channels)
{
    std::vector<QStringList> rows;
    for (const TerminalStatus& status : CollectFailedTerminals(statuses))
        rows.push_back({DescribeFailure(status, channels)});
    SetRows(rows);

    const bool comesUp = !rows.empty() && !isVisible();
    setVisible(!rows.empty());

    // It would hide an open dialog altogether, which still has the keyboard and blocks all else.
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && comesUp)
        dialog->raise();
}

} // namespace tessaro::runner
