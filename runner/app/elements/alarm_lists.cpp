#include "runner/app/elements/alarm_lists.h"

#include "common/base/local_time.h"
#include "common/model/elements/alarm_table.h"
#include "runner/app/alarms/alarm_runtime.h"

#include <algorithm>

namespace tessaro::runner {

template <typename Record>
PRElement_AlarmList<Record>::PRElement_AlarmList(const ElementServices& services)
    : PRElement_<Record>(services)
{
    SetupAlarmTable(Table(), kShowsActive);
}

template <typename Record>
void PRElement_AlarmList<Record>::Refresh()
{
    PRElement::Refresh();
    FitAlarmTableColumns(Table());
}

template <typename Record>
bool PRElement_AlarmList<Record>::Update()
{
    AlarmRuntime& alarms = this->Services().alarms;
    if (!alarms.RefreshAlarmState(m_seenAlarms))
        return false;

    auto entries = kShowsActive ? alarms.GetActiveAlarms() : alarms.GetHistory();
    std::ranges::reverse(entries);
    Table().ClearRows();
    for (const HistoryAlarmInfo& entry : entries)
        Table().AddRow({FormatLocalTime(entry.time), entry.message});
    return true;
}

template <typename Record>
void PRElement_AlarmList<Record>::OnMouseDown(CCanvas&, Point point)
{
    m_anchor = point.y;
    Table().dragging = std::int64_t{point.y} - Table().GetRect().top > P_Table::kRowHeight;
}

template <typename Record>
void PRElement_AlarmList<Record>::OnMouseMove(CCanvas& canvas, Point point)
{
    if (Table().dragging)
        ScrollAlarmTableByDrag(point.y);
    this->Redraw(canvas);
}

template <typename Record>
void PRElement_AlarmList<Record>::ScrollAlarmTableByDrag(int y)
{
    Table().ScrollBy(std::exchange(m_anchor, y) - y);
}

template <typename Record>
void PRElement_AlarmList<Record>::OnMouseUp(CCanvas& canvas, Point point)
{
    OnMouseMove(canvas, point);
    OnMouseLost(canvas);
}

template <typename Record>
void PRElement_AlarmList<Record>::OnMouseLost(CCanvas& canvas)
{
    Table().dragging = false;
    this->Redraw(canvas);
}

template class PRElement_AlarmList<ElementInfo_AlarmList>;
template class PRElement_AlarmList<ElementInfo_AlarmHistory>;

} // namespace tessaro::runner
