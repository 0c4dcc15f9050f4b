#pragma once

#include "common/visuals/ui_info.h"
#include "platform/geometry.h"

#include <memory>

namespace tessaro {

class CCanvas;

/// Anything that can stand on a page: a visual, an element that owns one, or the editor's wrapper
/// around an element.
class PControl {
public:
    PControl() = default;
    PControl(const PControl&) = delete;
    PControl& operator=(const PControl&) = delete;
    virtual ~PControl() = default;

    /// The VisualKind of a visual, the ElementTypeCode of an element.
    virtual int GetKind() const = 0;

    /// A shown copy in the same place, without the name.
    virtual std::unique_ptr<PControl> Clone() const = 0;

    virtual Rect GetRect() const = 0;
    virtual void SetRect(const Rect& rect) = 0;
    virtual void Draw(CCanvas& canvas) = 0;

    /// Around every pixel that Draw would now change, marks and all, which may lie outside
    /// GetRect; empty while nothing would be drawn. It follows what the control shows, so whoever
    /// changes that redraws what it was before and what it is after.
    virtual Rect GetDrawnRect(CCanvas& canvas) const = 0;

    /// The control's record. A wrapper answers with the record of what it wraps.
    virtual UIInfo& GetInfo() = 0;
    const UIInfo& GetInfo() const { return const_cast<PControl*>(this)->GetInfo(); }

    /// Brings an element in line with the project, once its page is open or it was edited.
    virtual void Refresh() {}

    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

private:
    bool m_shown = true;
};

inline QString GetElementName(const PControl& element)
{
    return element.GetInfo().GetName();
}

} // namespace tessaro
