#pragma once

#include <QLabel>
#include <QStatusBar>

namespace tessaro::editor {

/// Shows what the command under the pointer does, and the state of the three lock keys.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QLabel* AddIndicator(const QString& text);
    void UpdateIndicators();

    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
};

} // namespace tessaro::editor
