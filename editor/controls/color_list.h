#pragma once

#include "common/visuals/color.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tessaro::editor {

/// A grid of twenty colours, ten to a row at its preferred size.
class CCtrlColorList : public QWidget {
public:
    explicit CCtrlColorList(QWidget* parent = nullptr);

    /// The colour under a point, with an alpha of 0; nothing in the gaps.
    std::optional<Color> HitTest(QPoint point) const;

    /// Marks a cell with an inner frame.
    void SetSelected(int index);

    QSize sizeHint() const override;

    std::function<void(Color)> onPick; ///< a colour was clicked

private:
    QRect CellRect(int index) const;
    std::optional<int> CellAt(QPoint point) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    int m_selected = 0;
};

} // namespace tessaro::editor
