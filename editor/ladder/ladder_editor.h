#pragma once

#include "editor/ladder/page_doc.h"

#include <memory>

namespace tessaro::editor {

class CLadderDiagramWnd;

/// The modeless window in which one script is edited, as the script's owner holds it. The window
/// is made when it is first shown; closing only hides it, and it goes away with this object.
class LaddDiagEditor {
public:
    /// Every edit sets `modified`. The flag and the document must outlive the editor.
    LaddDiagEditor(LdPageDoc& document, bool& modified, QString title);
    ~LaddDiagEditor();

    /// Brings the window to the front.
    void Show();

    /// Validates the script again and shows the result, after something that it names changed.
    void Refresh();

private:
    LdPageDoc& m_document;
    bool& m_modified;
    QString m_title;
    std::unique_ptr<CLadderDiagramWnd> m_window;
};

} // namespace tessaro::editor
