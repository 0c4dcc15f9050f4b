#include "editor/ladder/ladder_editor.h"

#include "editor/ladder/diagram_window.h"

namespace tessaro::editor {

LaddDiagEditor::LaddDiagEditor(LdPageDoc& document, bool& modified, QString title)
    : m_document(document)
    , m_modified(modified)
    , m_title(std::move(title))
{
}

LaddDiagEditor::~LaddDiagEditor() = default;

void LaddDiagEditor::Show()
{
    if (!m_window)
        m_window = std::make_unique<CLadderDiagramWnd>(m_document, m_modified, m_title);
    m_window->Open();
}

void LaddDiagEditor::Refresh()
{
    ValidateLdPage(m_document);
    if (m_window)
        m_window->GetView().viewport()->update();
}

} // namespace tessaro::editor
