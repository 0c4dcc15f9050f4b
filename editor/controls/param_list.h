#pragma once

#include <QListWidget>

#include <functional>

namespace tessaro::editor {

/// The list of words that could complete what is being typed into a ladder function.
class CCtrlLdCmdParamHelper : public QListWidget {
public:
    using QListWidget::QListWidget;

    /// Gets the current entry on Enter, which does not reach the dialog, and after a left click.
    std::function<void(const QString&)> onChoose;

private:
    void Choose();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tessaro::editor
