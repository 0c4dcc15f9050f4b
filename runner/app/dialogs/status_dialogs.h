#pragma once

#include "common/model/channel_info.h"
#include "runner/comm/terminals/terminal_status.h"

#include <QDialog>
#include <QTableWidget>

#include <chrono>

namespace tessaro::runner {

/// How often the operator is told how the terminals are doing.
inline constexpr std::chrono::seconds kTerminalWatchPeriod{3};

/// A window that is one table of numbered rows, only to be read.
class ReportDialog : public QDialog {
protected:
    struct Column {
        QString title;
        int width;
    };

    /// The columns that follow the row number.
    ReportDialog(QWidget* parent, const QString& title, std::vector<Column> columns);

    void SetRows(const std::vector<QStringList>& rows);

private:
    QTableWidget* m_table;
};

/// How each terminal's last exchanges ended. It keeps itself up to date.
class CDlgCommStatus : public ReportDialog {
public:
    using StatusSource = std::function<std::vector<TerminalStatus>()>;

    CDlgCommStatus(QWidget* parent, const StatusSource& getStatuses);

private:
    void Fill(const std::vector<TerminalStatus>& statuses);
};

/// Names the terminals that do not answer. It is on the screen for as long as there are any, and
/// the operator cannot dismiss it.
class CDlgSystemInfo : public ReportDialog {
public:
    explicit CDlgSystemInfo(QWidget* parent);

    void ShowFailedTerminals(const std::vector<TerminalStatus>& statuses,
                             const ChannelInfoManager& channels);

    /// Escape and the close box end up here.
    void reject() override {}
};

} // namespace tessaro::runner
