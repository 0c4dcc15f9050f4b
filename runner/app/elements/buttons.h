#pragma once

#include "common/model/elements/records.h"
#include "runner/app/elements/element.h"

namespace tessaro::runner {

/// A switch that shows its bit, and writes the opposite when it is pressed.
class PRElement_ButtonMaintain final : public PRElement_Bound<ElementInfo_ButtonMaintain> {
public:
    using PRElement_Bound::PRElement_Bound;

    void OnMouseDown(CCanvas& canvas, Point point) override;

private:
    bool Update() override;
    bool ShowValue(const CacheVariate& variable) override;

    bool m_hasJustFlipped = false;
};

/// The same, with a picture for each state.
class PRElement_ButtonMPicture final : public PRElement_Bound<ElementInfo_ButtonMPicture> {
public:
    using PRElement_Bound::PRElement_Bound;

    void Refresh() override;
    void OnMouseDown(CCanvas& canvas, Point point) override;

private:
    bool ShowValue(const CacheVariate& variable) override;
};

/// A button that looks pressed from the press until the mouse is released or lost, or until the
/// operator has read why the press was refused.
template <typename Record>
class PRElement_PushButton : public PRElement_<Record> {
public:
    using PRElement_<Record>::PRElement_;

    void OnMouseDown(CCanvas& canvas, Point) final
    {
        if (!this->IsValid())
            return;
        ShowPressed(canvas, true);
        m_isHeld = this->MayOperate(this->m_record.level);
        if (m_isHeld)
            OnPressed();
        else
            ShowPressed(canvas, false);
    }

    void OnMouseLost(CCanvas& canvas) final
    {
        if (!std::exchange(m_isHeld, false))
            return;
        ShowPressed(canvas, false);
        OnReleased();
    }

private:
    virtual void OnPressed() = 0;
    virtual void OnReleased() {}

    void ShowPressed(CCanvas& canvas, bool pressed)
    {
        this->m_record.visual.pressed = pressed;
        this->Redraw(canvas);
    }

    bool m_isHeld = false;
};

class PRElement_ButtonSetValue final : public PRElement_PushButton<ElementInfo_ButtonSetValue> {
public:
    using PRElement_PushButton::PRElement_PushButton;

private:
    void OnPressed() override { Write(DataValue::Bit(m_record.value)); }
};

/// Holds its bit set, or if it is normally closed clear, for as long as it is pressed.
class PRElement_ButtonNormOC final : public PRElement_PushButton<ElementInfo_ButtonNormOC> {
public:
    using PRElement_PushButton::PRElement_PushButton;

private:
    void OnPressed() override { Write(DataValue::Bit(m_record.normallyOpen)); }
    void OnReleased() override { Write(DataValue::Bit(!m_record.normallyOpen)); }
};

class PRElement_ButtonGotoPage final : public PRElement_<ElementInfo_ButtonGotoPage> {
public:
    using PRElement_::PRElement_;

    /// The button may be gone when this returns.
    void OnMouseDown(CCanvas& canvas, Point point) override;
};

} // namespace tessaro::runner
