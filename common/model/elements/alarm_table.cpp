#include "common/model/elements/alarm_table.h"

namespace tessaro {
namespace {

constexpr Rect kTableRect{0, 0, 400, 200};
constexpr int kTimeWidth = 160;
constexpr int kMessageWidth = 400;
constexpr int kLeastRemainder = 60;
constexpr int kRightMargin = 20;

} // namespace

void SetupAlarmTable(P_Table& table, bool active)
{
    table.SetRect(kTableRect);

    // The titles keep this paler colour until the dialog or a file gives them another.
    TableInfo& info = table.info;
    info.headTextColor = {0xFFA0A0A0};
    info.ClearColumns();
    info.AddColumn(u"时刻"_s, kTimeWidth);
    info.AddColumn(active ? u"当前警报消息"_s : u"历史警报消息"_s, kMessageWidth);

    info.headBackColor = {0xFFE0E0E0};
    info.headTextColor = {0xFF5C5C5C};
    info.itemTextColor = {0xFF606060};
    info.backColor = {0xFFFCFCFC};
}

void FitAlarmTableColumns(P_Table& table)
{
    std::vector<TableColumn>& columns = table.info.columns;
    const int width = table.GetRect().Width();
    if (columns.size() >= 2 && columns[0].width + kLeastRemainder < width)
        columns[1].width = width - columns[0].width - kRightMargin;
}

} // namespace tessaro
