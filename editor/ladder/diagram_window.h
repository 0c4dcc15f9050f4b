#pragma once

#include "editor/ladder/diagram_view.h"

#include <QMainWindow>

namespace tessaro::editor {

/// The frame around a script's view, with its menu and its toolbar.
class CLadderDiagramWnd : public QMainWindow {
public:
    /// The document and the flag, which every edit sets, must outlive the window.
    CLadderDiagramWnd(LdPageDoc& document, bool& modified, const QString& title);

    /// Brings the window and its toolbar to the front.
    void Open();

    CLDChildView& GetView() { return m_view; }

private:
    void AddMenus(const LdPageDoc& document);

    void closeEvent(QCloseEvent* event) override;

    LdElementBar m_tools;
    CLDChildView m_view;
};

} // namespace tessaro::editor
