#pragma once

#include <QAbstractButton>
#include <QGradient>

namespace tessaro::editor {

/// The glossy, rounded face that the colour button and the alignment switch share.
class CColorfulCtrl : public QAbstractButton {
protected:
    CColorfulCtrl(QColor normalFill, QColor hoverFill);

    /// Draws what lies on the face.
    virtual void Paint(QPainter& painter) = 0;

    /// Fills an upright strip of the face with a gradient from top to bottom and frames it. A strip
    /// at either end has the face's round corners.
    void PaintPart(QPainter& painter, const QRect& part, const QGradientStops& stops) const;

    QColor TextColor(bool hovered) const;

    QSize minimumSizeHint() const override { return sizeHint(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintRoundGradient(QPainter& painter) const;
    QColor BorderColor() const;

    QColor m_normalFill;
    QColor m_hoverFill;
};

} // namespace tessaro::editor
