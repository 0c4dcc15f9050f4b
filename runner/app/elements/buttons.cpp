#include "runner/app/elements/buttons.h"

namespace tessaro::runner {

void PRElement_ButtonMaintain::OnMouseDown(CCanvas&, Point)
{
    if (MayOperate(m_record.level, m_record.readOnly))
        Write(DataValue::Bit(!m_record.visual.info.state));
}

// The knob takes two frames to get to the other end.
bool PRElement_ButtonMaintain::Update()
{
    constexpr int kLastStride = 10;

    const bool flipped = PRElement_Bound::Update();
    const int remaining = std::exchange(m_hasJustFlipped, false) ? kLastStride : 0;
    P_Switch& visual = m_record.visual;
    const bool moved = ChangeField(visual.knobPosition,
                                   visual.info.state ? P_Switch::kKnobRight - remaining
                                                     : P_Switch::kKnobLeft + remaining);
    return flipped || moved;
}

bool PRElement_ButtonMaintain::ShowValue(const CacheVariate& variable)
{
    if (const std::optional<bool> bit = variable.ReadBit())
        m_hasJustFlipped = std::exchange(m_record.visual.info.state, *bit) != *bit;
    return m_hasJustFlipped;
}

void PRElement_ButtonMPicture::Refresh()
{
    m_record.state = false;
    m_record.ShowOffPicture();
    PRElement_Bound::Refresh();
}

void PRElement_ButtonMPicture::OnMouseDown(CCanvas&, Point)
{
    if (MayOperate(m_record.level, m_record.readOnly))
        Write(DataValue::Bit(!m_record.state));
}

bool PRElement_ButtonMPicture::ShowValue(const CacheVariate& variable)
{
    m_record.state = variable.ReadBit().value_or(m_record.state);
    return ChangeField(m_record.visual.info.picture,
                       m_record.state ? m_record.onPicture : m_record.offPicture);
}

void PRElement_ButtonGotoPage::OnMouseDown(CCanvas&, Point)
{
    if (!MayOperate(m_record.level))
        return;
    // Opening a page deletes this button, so the name must outlive it.
    const QString target = m_record.targetPage;
    Services().goToPage(target);
}

} // namespace tessaro::runner
