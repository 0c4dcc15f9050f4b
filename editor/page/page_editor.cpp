#include "editor/page/page_editor.h"

#include "common/model/elements/element.h"
#include "common/storage/page_file.h"
#include "common/visuals/canvas.h"
#include "common/visuals/control_manager.h"
#include "editor/dialogs/properties/property_dialogs.h"
#include "editor/page/editing_tools.h"

namespace tessaro::editor {

CPage_Editor::CPage_Editor(QString name, EditingTools& tools)
    : IPage(std::move(name))
    , m_tools(tools)
    , m_bench(GetCanvas(), GetControlManager(), modified)
{
}

CPage_Editor::~CPage_Editor()
{
    GetPicturesManager().ReleaseAllPictures();
}

void CPage_Editor::OnLButtonDown(CCanvas&, Point point, Qt::KeyboardModifiers modifiers)
{
    CancelGesture();
    m_gesture = BeginGesture(m_bench, m_tools, point, modifiers);
}

void CPage_Editor::OnMouseMove(CCanvas&, Point point)
{
    if (m_gesture)
        m_gesture->OnMove(point);
}

void CPage_Editor::OnLButtonUp(CCanvas&, Point point)
{
    if (const auto gesture = std::move(m_gesture))
        gesture->OnUp(point);
}

void CPage_Editor::OnKeyDown(CCanvas&, Qt::Key key)
{
    NudgeSelection(m_bench, key);
}

Qt::CursorShape CPage_Editor::OnSetCursor(Point point) const
{
    return GetCursorAt(m_bench, point);
}

void CPage_Editor::OnLButtonDblClk(CCanvas&, Point point)
{
    CancelGesture();
    PUI_ControlEditor* const element = m_bench.ElementAt(point);
    if (element && EditElementProperties(element->Element())) {
        modified = true;
        m_tools.memory.RememberElementProperties(*element);
    }
}

void CPage_Editor::CancelGesture()
{
    if (const auto gesture = std::move(m_gesture))
        gesture->OnCancel();
}

void CPage_Editor::RevalidateElements()
{
    for (PUI_ControlEditor* const element : m_bench.AllElements())
        element->Element().Validate();
}

bool CPage_Editor::Save(const CProject& project)
{
    if (!SavePageFile(project, *this, GetControlManager(), GetLdPageDoc()))
        return false;
    modified = false;
    return true;
}

} // namespace tessaro::editor
