#pragma once

#include "editor/page/element_editor.h"

#include <map>

namespace tessaro::editor {

class Workbench;

/// Knows how to take back one edit. Records are undone newest first and dropped oldest first, so
/// the elements that one points to are on the page whenever its turn comes.
class Operation {
public:
    virtual ~Operation() = default;
    virtual void Undo(Workbench& bench) = 0;
};

/// Made before elements are moved or resized.
class OPUI_ControlSize final : public Operation {
public:
    explicit OPUI_ControlSize(Elements elements);
    void Undo(Workbench& bench) override;

private:
    Elements m_elements;
    std::map<const PUI_ControlEditor*, Rect> m_rawRects;
};

/// Made for elements that were put on the page.
class OPUI_ControlCreate final : public Operation {
public:
    explicit OPUI_ControlCreate(Elements elements);
    void Undo(Workbench& bench) override;

private:
    Elements m_elements;
};

/// Keeps elements that were taken off the page. They come back on top, selected.
class OPUI_ControlDel final : public Operation {
public:
    explicit OPUI_ControlDel(OwnedElements elements);
    void Undo(Workbench& bench) override;

private:
    OwnedElements m_elements;
};

/// Made before elements are assigned the properties of another.
class OP_ChangeProperty final : public Operation {
public:
    explicit OP_ChangeProperty(Elements elements);
    void Undo(Workbench& bench) override;

private:
    Elements m_elements;
    std::map<const PUI_ControlEditor*, std::unique_ptr<UIInfo>> m_records;
};

} // namespace tessaro::editor
