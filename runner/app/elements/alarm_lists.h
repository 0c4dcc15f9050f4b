#pragma once

#include "common/model/elements/records.h"
#include "runner/app/elements/element.h"

namespace tessaro::runner {

/// A table of the active alarms or of the history, the last on top. Drawing it is what has the
/// alarms evaluated. Anybody may scroll it, by dragging its rows.
template <typename Record>
class PRElement_AlarmList final : public PRElement_<Record> {
public:
    explicit PRElement_AlarmList(const ElementServices& services);

    void Refresh() override;
    void OnMouseDown(CCanvas& canvas, Point point) override;
    void OnMouseMove(CCanvas& canvas, Point point) override;
    void OnMouseUp(CCanvas& canvas, Point point) override;
    void OnMouseLost(CCanvas& canvas) override;

private:
    static constexpr bool kShowsActive = std::is_same_v<Record, ElementInfo_AlarmList>;

    bool Update() override;
    void ScrollAlarmTableByDrag(int y);
    P_Table& Table() { return this->m_record.visual; }

    std::uint64_t m_seenAlarms = 0;
    int m_anchor = 0; ///< where the pointer last was during a drag
};

using PRElement_ActiveAlarm = PRElement_AlarmList<ElementInfo_AlarmList>;
using PRElement_AlarmHistory = PRElement_AlarmList<ElementInfo_AlarmHistory>;

} // namespace tessaro::runner
