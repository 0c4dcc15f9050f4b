#pragma once

#include "common/ladder/checker.h"
#include "editor/ladder/diagram_window.h"
#include "editor/ladder/ladder_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/ladder_drawing.h"
#include "tests/support/testing.h"

namespace tessaro::editor {

/// The elements of a step or a drawing in one order, for comparing them.
QStringList Contents(const LdStep& step);
QStringList Contents(const LadderDrawing& drawing);

/// The middle of a cell, counted from the top left of the view.
Point At(int row, int column);

/// Hands a document the steps of these drawings.
void Load(LdPageDoc& document, const std::vector<LadderDrawing>& drawings);

/// Types as a keyboard would, into whatever has the focus of a dialog.
void TypeOn(const DialogDriver& dialog, QStringView text);

/// For tests whose script names elements of the open page.
class PageWithElements : public testing::Test {
protected:
    ~PageWithElements() override;

    static void AddElement(ElementTypeCode type, const QString& name);
};

/// A page's script in its open window, which gets its input as from the window system.
class ScriptWindow {
public:
    explicit ScriptWindow(const std::vector<LadderDrawing>& drawings = {},
                          const QString& title = u"当前页面脚本"_s);

    CLadderDiagramWnd& Frame() const { return *m_frame; }
    QWidget& Viewport() const { return *m_frame->GetView().viewport(); }

    void Click(Point point) const;
    void DoubleClick(Point point) const;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Clicks the toolbar button with that tip.
    void PickTool(QStringView tip) const;

    /// Places an element, and types its text into the dialog that comes up.
    void Place(QStringView tool, Point point, QStringView text) const;

    /// The entry that begins with the text, as its open menu would have it.
    QAction& MenuEntry(QStringView text) const;

    QRgb PixelAt(int x, int y) const;

    DataSet dataSet;
    LdCheckerForPage checker{dataSet};
    LdPageDoc document{checker};
    bool modified = false;
    LaddDiagEditor editor;

private:
    void Activate() const;

    CLadderDiagramWnd* m_frame = nullptr;
};

} // namespace tessaro::editor
