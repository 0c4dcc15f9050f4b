#pragma once

#include "common/visuals/canvas.h"
#include "common/visuals/control.h"

namespace tessaro {

enum class VisualKind {
    Label = 1,
    Panel = 2,
    Edit = 3,
    Button = 4,
    Switch = 5,
    Picture = 6,
    UIAlarm = 7,
    Table = 8,
    InstrBoard = 9,
    ProgBar = 10,
    SlideBar = 11,
    Scale = 12,
};

/// What the records of all visuals hold: a rectangle and the element's name.
class VisualInfo : public UIInfo {
public:
    QString GetName() const final { return m_name.Get(); }
    bool SetName(const QString& name) final { return m_name.Set(name); }
    void ClearName() final { m_name.Set({}); }

    Rect rect;

private:
    ElementName m_name;
};

/// The base of the record `Info`, whose rectangle starts out with the given size. A record that
/// keeps some fields to itself on Clone and Assign declares a CopyProperties of its own.
template <typename Info, int Width, int Height>
class VisualRecord : public VisualInfo {
public:
    VisualRecord() { rect = {0, 0, Width, Height}; }

    std::unique_ptr<UIInfo> Clone() const override
    {
        auto copy = std::make_unique<Info>();
        copy->CloneFrom(static_cast<const Info&>(*this));
        return copy;
    }

    void Assign(const UIInfo& other) override
    {
        if (const auto* source = dynamic_cast<const Info*>(&other)) {
            const Rect resized = Rect::At(rect.TopLeft(), source->rect.GetSize());
            static_cast<Info&>(*this).CopyProperties(*source);
            rect = resized;
        }
    }

    /// Makes a new record the clone of another.
    void CloneFrom(const Info& source)
    {
        static_cast<Info&>(*this).CopyProperties(source);
        rect = source.rect;
    }

    void CopyProperties(const Info& source) { static_cast<Info&>(*this) = source; }
};

/// The drawable half of a page element. `Self` supplies `Paint(CCanvas&)`, which is called while
/// the visual is shown and its rectangle is not empty. What it paints beyond its rectangle and the
/// outline on the right and bottom edges, it also tells by a `PaintedRect(CCanvas&)` of its own.
template <typename Self, typename Record, VisualKind Kind>
class Visual : public PControl {
public:
    using Info = Record;

    int GetKind() const final { return static_cast<int>(Kind); }

    std::unique_ptr<PControl> Clone() const final { return CloneVisual(); }

    /// Clone, for a caller that knows the kind.
    std::unique_ptr<Self> CloneVisual() const
    {
        auto copy = std::make_unique<Self>();
        copy->info.CloneFrom(info);
        return copy;
    }

    Rect GetRect() const final { return info.rect; }
    void SetRect(const Rect& rect) override { info.rect = rect; }

    void Draw(CCanvas& canvas) final
    {
        if (IsDrawn())
            static_cast<const Self&>(*this).Paint(canvas);
    }

    Rect GetDrawnRect(CCanvas& canvas) const final
    {
        return IsDrawn() ? static_cast<const Self&>(*this).PaintedRect(canvas) : Rect{};
    }

    Info& GetInfo() final { return info; }
    const Info& GetInfo() const { return info; }

    Info info;

protected:
    /// The rectangle and the outline on its right and bottom edges.
    Rect PaintedRect(CCanvas&) const
    {
        return info.rect.Adjusted(0, 0, CCanvas::kMargin, CCanvas::kMargin);
    }

private:
    bool IsDrawn() const { return IsShown() && !info.rect.IsEmpty(); }
};

} // namespace tessaro
