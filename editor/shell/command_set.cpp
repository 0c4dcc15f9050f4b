#include "editor/shell/command_set.h"

namespace tessaro::editor {
namespace {

bool IsEnabled(const Command& command)
{
    return !command.enabled || command.enabled();
}

} // namespace

QIcon EditorIcon(QStringView name)
{
    return QIcon(u":/icons/editor/%1.png"_s.arg(name));
}

CommandSet::CommandSet(QWidget& window, std::function<void()> beforeEach)
    : m_window(window)
    , m_beforeEach(std::move(beforeEach))
{
}

void CommandSet::Add(std::initializer_list<QWidget*> places, const Command& command)
{
    QAction* const action = new QAction(command.text.toString(), &m_window);
    if (!command.keys.isEmpty())
        action->setShortcuts(QKeySequence::listFromString(command.keys.toString()));
    if (!command.icon.isEmpty())
        action->setIcon(EditorIcon(command.icon));
    action->setToolTip(command.tip.toString());
    action->setStatusTip(action->toolTip());
    action->setCheckable(command.ticked != nullptr);

    QObject::connect(action, &QAction::triggered, [this, command] {
        // Commands count on their rule, so it is asked now rather than trusted from the last
        // update.
        if (IsEnabled(command)) {
            m_beforeEach();
            command.run();
        }
        Update();
    });
    m_entries.push_back({action, command});
    for (QWidget* const place : places)
        place->addAction(action);
}

void CommandSet::Update()
{
    for (const auto& [action, command] : m_entries) {
        action->setEnabled(IsEnabled(command));
        action->setChecked(command.ticked && command.ticked());
    }
}

} // namespace tessaro::editor
