#pragma once

#include "common/model/elements/element_info.h"
#include "common/model/plc_address.h"
#include "common/model/users.h"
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

    /// Fetches the value first, so a change shows in the very next frame.
    void Draw(CCanvas& canvas) final;
    Rect GetDrawnRect(CCanvas& canvas) const final;

    // The element that took a press gets the moves, and then either the release or OnMouseLost.
    virtual void OnMouseDown(CCanvas&, Point) {}
    virtual void OnMouseMove(CCanvas&, Point) {}
    virtual void OnMouseUp(CCanvas& canvas, Point) { OnMouseLost(canvas); }
    virtual void OnMouseLost(CCanvas&) {}

protected:
    /// Brings the visual up to date. Called before each frame of a valid element.
    virtual void Update() {}

    /// The check before every action of the operator, who is told why it is refused. The message
    /// box takes the mouse release.
    bool MayOperate(int level, bool readOnly = false) const;

    void Redraw(CCanvas& canvas) const;

    const ElementServices& Services() const { return m_services; }

private:
    ElementServices m_services;
    bool m_valid = false;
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
    void Update() override
    {
        if (m_variable && m_variable->TakeChanged())
            ShowValue(*m_variable);
    }

    /// Even though it has not changed.
    void ShowValueAgain()
    {
        if (m_variable)
            ShowValue(*m_variable);
    }

private:
    /// A read that gives nothing leaves the visual as it is.
    virtual void ShowValue(const CacheVariate& variable) = 0;

    std::unique_ptr<CacheVariate> m_variable;
};

} // namespace tessaro::runner
