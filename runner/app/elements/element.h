#pragma once

#include "common/model/elements/element_info.h"
#include "common/model/plc_address.h"
#include "common/model/users.h"
#include "runner/app/ladder/element_bridge.h"
#include "runner/comm/communication.h"

namespace tessaro::runner {

class AlarmRuntime;

/// What the elements work with. All of it outlives them.
struct ElementServices {
    Communication& communication;
    const UserManager& users;
    AlarmRuntime& alarms;

    /// Deletes every element of the shown page, unless that is the page named.
    void (*goToPage)(const QString& name);
};

/// Sets a field of a visual, and tells whether that changed it.
template <typename Value>
bool ChangeField(Value& field, const Value& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

/// An element of the shown page. One that is not valid is marked as such, shows no value and
/// ignores the mouse.
class PRElement : public PControl {
public:
    explicit PRElement(const ElementServices& services);

    ElementInfo& GetInfo() override = 0;
    int GetKind() const final { return static_cast<int>(RecordOf(*this).GetType()); }
    Rect GetRect() const final;
    void SetRect(const Rect& rect) final { GetInfo().GetVisual().SetRect(rect); }

    /// Null: Runner copies no elements.
    std::unique_ptr<PControl> Clone() const final { return nullptr; }

    /// Validates the element and binds it to its variable.
    void Refresh() override;
    bool IsValid() const { return m_valid; }

    /// Draws the element as it is: only TakeChanges brings it up to date.
    void Draw(CCanvas& canvas) final;
    Rect GetDrawnRect(CCanvas& canvas) const final;

    /// Called at every tick before anything is drawn. A shown element that is valid fetches its
    /// value, and so clears its variables' changed flags. Where the element no longer looks as it
    /// was last drawn, its drawn rectangles from then and from now are added to `stale`; they are
    /// taken to be redrawn before the next call.
    void TakeChanges(CCanvas& canvas, std::vector<Rect>& stale);

    // The element that took a press gets the moves, and then either the release or OnMouseLost.
    virtual void OnMouseDown(CCanvas&, Point) {}
    virtual void OnMouseMove(CCanvas&, Point) {}
    virtual void OnMouseUp(CCanvas& canvas, Point) { OnMouseLost(canvas); }
    virtual void OnMouseLost(CCanvas&) {}

protected:
    /// Brings the visual up to date, and tells whether that changed what it shows. Called once a
    /// tick while the element is shown and valid.
    virtual bool Update() { return false; }

    /// The check before every action of the operator, who is told why it is refused. The message
    /// box takes the mouse release.
    bool MayOperate(int level, bool readOnly = false) const;

    void Redraw(CCanvas& canvas) const;

    const ElementServices& Services() const { return m_services; }

private:
    /// What a script can change of any element.
    struct Look {
        bool shown = false;
        Rect rect;
        Color backColor, barColor, textColor;
        QString text;
        int picture = 0;

        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    ElementServices m_services;
    bool m_valid = false;
    LdUiImpl m_scriptable; ///< empty until Refresh
    Look m_drawnLook;
    Rect m_drawnRect; ///< the drawn rectangle at the last draw; empty while nothing was drawn
};

/// An element with its record.
template <typename Record>
class PRElement_ : public PRElement {
public:
    using PRElement::PRElement;

    Record& GetInfo() final { return m_record; }

protected:
    void Write(const DataValue& value) const requires requires(Record record) { record.address; }
    {
        Services().communication.WriteVariable(m_record.address, value);
    }

    Record m_record;
};

/// An element that shows the value at its address.
template <typename Record>
class PRElement_Bound : public PRElement_<Record> {
public:
    using PRElement_<Record>::PRElement_;

    void Refresh() override
    {
        PRElement::Refresh();
        const bool isBit = this->m_record.GetAccessType() == DataTypeMask::Bool;
        m_variable = this->Services().communication.CreateVariable(
            this->m_record.address, BitAccess{isBit}, MonitorScope::Page);
    }

protected:
    bool Update() override
    {
        return m_variable && m_variable->TakeChanged() && ShowValue(*m_variable);
    }

    /// Even though it has not changed.
    bool ShowValueAgain() { return m_variable && ShowValue(*m_variable); }

private:
    /// Tells whether the visual changed. A read that gives nothing leaves it as it is.
    virtual bool ShowValue(const CacheVariate& variable) = 0;

    std::unique_ptr<CacheVariate> m_variable;
};

} // namespace tessaro::runner
