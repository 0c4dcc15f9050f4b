#pragma once

#include "common/ladder/element.h"

#include <QToolBar>

#include <functional>
#include <optional>

class QActionGroup;

namespace tessaro::editor {

/// The toolbar of a script window: the pointer and one tool for each kind of element, of which one
/// at a time is pressed.
class LdElementBar : public QToolBar {
public:
    explicit LdElementBar(QWidget* parent);

    /// Nothing for the pointer.
    std::optional<LdElementType> GetTool() const;
    QCursor GetToolCursor() const;

    void ResetToPointer();

    std::function<void()> onToolChanged;

private:
    QActionGroup* m_tools;
};

} // namespace tessaro::editor
