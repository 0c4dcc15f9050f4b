#pragma once

#include "editor/shell/editor_environment.h"
#include "editor/shell/main_frame.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

#include <optional>

namespace tessaro::editor {

/// The editor's real main window, with docked toolbars and nothing open, and a user at it. Commands
/// are named by their text without the mnemonic: "撤消", "新建工程...", "静态文字".
class EditorTest : public testing::Test {
protected:
    EditorTest();

    /// Starts the editor anew, with the `Config.ini` that is in the program folder now.
    void Restart();

    QAction& Action(QStringView command) const;

    /// Clicks the command's toolbar button or, if it has none, picks it from its menu.
    void Invoke(QStringView command);

    /// Invokes a command that opens a dialog, and operates that.
    void Invoke(QStringView command, const std::function<void(DialogDriver&)>& operate);

    // The mouse over the canvas.
    void Press(Point point, Qt::KeyboardModifiers modifiers = {});
    void MoveTo(Point point);
    void Release(Point point);
    void Click(Point point, Qt::KeyboardModifiers modifiers = {});
    void Drag(Point from, Point to);
    void DoubleClick(Point point, const std::function<void(DialogDriver&)>& operate);

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Places an element with its tool, which leaves it selected.
    PUI_ControlEditor& Place(QStringView tool, Point point);

    /// Makes the project "工程1" in the scratch folder, unless the path is absolute.
    /// `setUpChannels` gets the dialog that follows.
    void NewProject(const QString& fileName = u"plant.tpx"_s,
                    const std::function<void(DialogDriver&)>& setUpChannels = {});
    void OpenProject(const QString& fileName = u"plant.tpx"_s);
    void SelectPage(QStringView name);
    void RenamePage(QStringView name);

    static EProject& Project() { return *GetOpenProject(); }
    static CPage_Editor& Page() { return *GetCurrentPageEditor(); }
    static Elements AllElements() { return Page().Bench().AllElements(); }
    static Elements Selection() { return Page().Bench().Selection(); }

    /// The elements' own rectangles, from the bottom of the z-order up.
    static std::vector<Rect> Rects();

    CChildView& Pane() const;

    /// What the canvas shows once the pending paints are done.
    QImage Pixels() const;

    /// Whether redrawing everything would change no pixel.
    testing::AssertionResult ShowsNoStalePixels() const;

    ScratchFolder folder; ///< for the project
    MessageLog messages;
    std::optional<CMainFrame> frame;

private:
    void Activate();
    QPoint InWindow(Point point) const;
};

} // namespace tessaro::editor
