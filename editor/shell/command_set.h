#pragma once

#include "platform/strings.h"

#include <QAction>
#include <QWidget>

#include <functional>
#include <vector>

namespace tessaro::editor {

/// Its texts are literals.
struct Command {
    QStringView text;
    std::function<bool()> enabled; ///< empty: always
    std::function<void()> run;
    QStringView keys;             ///< as in "Ctrl+X; Shift+Del"
    QStringView icon;             ///< a drawing of resources/icons/editor, for a toolbar button
    QStringView tip;              ///< empty: the text
    std::function<bool()> ticked; ///< empty: it has no tick
};

QIcon EditorIcon(QStringView name);

/// Turns commands into the actions of a window, and keeps those enabled and ticked by their rules.
class CommandSet {
public:
    /// `beforeEach` is called ahead of every command that runs.
    CommandSet(QWidget& window, std::function<void()> beforeEach);

    /// Appends a command to menus and toolbars.
    void Add(std::initializer_list<QWidget*> places, const Command& command);

    /// Applies the rules again. This happens after every command by itself.
    void Update();

private:
    struct Entry {
        QAction* action;
        Command command;
    };

    QWidget& m_window;
    std::function<void()> m_beforeEach;
    std::vector<Entry> m_entries;
};

} // namespace tessaro::editor
