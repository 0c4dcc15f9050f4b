#pragma once

#include "common/model/elements/records.h"
#include "runner/app/elements/element.h"

namespace tessaro::runner {

/// Shows a signed word on a visual with a range. A value beyond the range rests at its end.
template <typename Record>
class PRElement_Ranged : public PRElement_Bound<Record> {
public:
    using PRElement_Bound<Record>::PRElement_Bound;

private:
    bool ShowValue(const CacheVariate& variable) final
    {
        auto& info = this->m_record.visual.info;
        const std::optional<std::uint16_t> word = variable.Read16();
        return word && info.minimum < info.maximum
            && ChangeField(
                   info.value,
                   std::clamp(static_cast<std::int16_t>(*word), info.minimum, info.maximum));
    }
};

using PRElement_InstrBoard = PRElement_Ranged<ElementInfo_InstrBoard>;
using PRElement_ProgBar = PRElement_Ranged<ElementInfo_ProgBar>;

/// The thumb follows a drag that began on the track, and the value is written when it is let go.
class PRElement_SlideBar final : public PRElement_Ranged<ElementInfo_SlideBar> {
public:
    using PRElement_Ranged::PRElement_Ranged;

    void OnMouseDown(CCanvas& canvas, Point point) override;
    void OnMouseMove(CCanvas& canvas, Point point) override;
    void OnMouseUp(CCanvas& canvas, Point point) override;

    /// Writes nothing, and takes the thumb back.
    void OnMouseLost(CCanvas& canvas) override;

private:
    bool Update() override;

    std::optional<std::int16_t> m_valueBeforeDrag; ///< set during a drag
    int m_framesUntilChecked = 0;
};

/// Shows the picture of its value. A value that has none leaves the last picture.
class PRElement_MultiPicture final : public PRElement_Bound<ElementInfo_MultiPicture> {
public:
    using PRElement_Bound::PRElement_Bound;

    void Refresh() override;

private:
    bool ShowValue(const CacheVariate& variable) override;
};

} // namespace tessaro::runner
