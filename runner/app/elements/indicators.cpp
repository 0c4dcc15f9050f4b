#include "runner/app/elements/indicators.h"

namespace tessaro::runner {
namespace {

constexpr int kFramesForReadBack = 10;

/// Whether the point is in the band along which the thumb moves.
bool HitTestSlideBarThumb(const SlideBarInfo& bar, Point point)
{
    constexpr int kRadius = P_SlideBar::kThumbRadius;

    const Rect& rect = bar.rect;
    const int x = rect.left + rect.Width() / 2;
    const int y = rect.top + rect.Height() / 2;
    switch (bar.direction) {
    case BarDirection::Right:
        return Rect{rect.left, y, rect.right, y}.Adjusted(0, -kRadius, 0, kRadius).Contains(point);
    case BarDirection::Up:
        return Rect{x, rect.top, x, rect.bottom}.Adjusted(-kRadius, 0, kRadius, 0).Contains(point);
    }
    return false;
}

std::int16_t SlideBarPositionToValue(const SlideBarInfo& bar, Point point)
{
    const Rect& rect = bar.rect;
    if (rect.IsEmpty()) // a script has shrunk it under the pointer
        return bar.value;

    const bool grownRight = bar.direction == BarDirection::Right;
    const std::int64_t length = grownRight ? rect.Width() : rect.Height();
    const std::int64_t distance =
        grownRight ? std::int64_t{point.x} - rect.left : std::int64_t{rect.bottom} - point.y;
    const float fraction = static_cast<float>(std::clamp<std::int64_t>(distance, 0, length))
        / static_cast<float>(length);
    return static_cast<std::int16_t>(static_cast<float>(bar.minimum)
                                     + static_cast<float>(bar.maximum - bar.minimum) * fraction);
}

} // namespace

void PRElement_SlideBar::OnMouseDown(CCanvas&, Point point)
{
    if (MayOperate(m_record.level) && HitTestSlideBarThumb(m_record.visual.info, point))
        m_valueBeforeDrag = m_record.visual.info.value;
}

void PRElement_SlideBar::OnMouseMove(CCanvas& canvas, Point point)
{
    if (!m_valueBeforeDrag)
        return;
    m_record.visual.info.value = SlideBarPositionToValue(m_record.visual.info, point);
    Redraw(canvas);
}

void PRElement_SlideBar::OnMouseUp(CCanvas& canvas, Point point)
{
    OnMouseMove(canvas, point);
    if (!std::exchange(m_valueBeforeDrag, std::nullopt))
        return;
    Write(DataValue::Word(static_cast<std::uint16_t>(m_record.visual.info.value)));
    m_framesUntilChecked = kFramesForReadBack;
}

void PRElement_SlideBar::OnMouseLost(CCanvas& canvas)
{
    if (const auto before = std::exchange(m_valueBeforeDrag, std::nullopt)) {
        m_record.visual.info.value = *before;
        Redraw(canvas);
    }
}

// Any change near the variable would otherwise pull the thumb from under the pointer.
bool PRElement_SlideBar::Update()
{
    if (m_valueBeforeDrag)
        return false;
    const bool changed = PRElement_Ranged::Update();

    // A write that the PLC did not take changes nothing, so nothing else would bring the thumb
    // back.
    if (m_framesUntilChecked > 0 && --m_framesUntilChecked == 0)
        return ShowValueAgain() || changed;
    return changed;
}

void PRElement_MultiPicture::Refresh()
{
    m_record.ShowFirstPicture();
    PRElement_Bound::Refresh();
}

bool PRElement_MultiPicture::ShowValue(const CacheVariate& variable)
{
    const std::optional<std::uint16_t> word = variable.Read16();
    if (!word)
        return false;
    PictureInfo& shown = m_record.visual.info;
    const auto entry = m_record.pictures.find(*word);
    const bool newPicture =
        entry != m_record.pictures.end() && ChangeField(shown.picture, entry->second);
    return ChangeField(shown.mode, m_record.mode) || newPicture;
}

} // namespace tessaro::runner
