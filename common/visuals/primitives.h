#pragma once

#include "common/visuals/canvas.h"
#include "common/visuals/text_style.h"

#include <vector>

// What the visuals, and the editor's marks around them, are drawn with. Shapes ignore the alpha of
// their colour, and nothing is drawn for an empty rectangle.

namespace tessaro {

constexpr QRgb ToRgba(Color color)
{
    return qRgba(color.Red(), color.Green(), color.Blue(), color.Alpha());
}

/// The colour with an amount added to its red, green and blue, each kept within 0 to 255.
Color Shade(Color color, int amount);

void DrawTextInRect(CCanvas& canvas, const TextStyle& style, const Rect& rect);

enum class CaptionPlace { Top, Bottom };

/// The small grey text with which the editor notes an element's name or address inside it. On an
/// element lower than the text, it reaches out of it.
void DrawCaption(CCanvas& canvas, const Rect& rect, const QString& text, CaptionPlace place);

/// Where DrawCaption writes; empty for an empty rectangle.
Rect CaptionRect(const Rect& rect, CaptionPlace place);

void FillRect(CCanvas& canvas, const Rect& rect, Color color);
void FrameRect(CCanvas& canvas, const Rect& rect, Color color);

// A rectangle whose corners are cut off.
inline constexpr int kChamfer = 2;
void FillChamferRect(CCanvas& canvas, const Rect& rect, Color color, int cut = kChamfer);
void FrameChamferRect(CCanvas& canvas, const Rect& rect, Color color, int cut = kChamfer);

/// Both of the above.
void DrawChamferBox(CCanvas& canvas, const Rect& rect, Color fill, Color border,
                    int cut = kChamfer);

/// A thin dashed outline. The top and left lines stay `cornerGap` pixels away from their corner.
void DrawDashedFrame(CCanvas& canvas, const Rect& rect, Color color, int cornerGap = 0);

/// A smooth ring, two pixels wide, through `count` points just inside a square.
void DrawRing(CCanvas& canvas, const Rect& square, int count, Color color);

/// Tints a picture: the colour is added to it, and the picture's alpha shapes the result.
void DrawTextureOverColor(CCanvas& canvas, const Rect& rect, const Texture& texture, Color color);

/// A part of a circle that runs clockwise on the screen. Its angles are degrees, counted
/// anticlockwise from 3 o'clock.
struct Arc {
    QPointF centre;
    double radius = 0;
    int from = 0;
    int to = 360;

    /// How many degrees it covers: 1 to 360.
    int Sweep() const;

    /// The point that lies a fraction of the way along it.
    QPointF At(double fraction) const;
};

/// The pixels that a circle can touch, soft edges and all, whether drawn as a ring or along an arc.
Rect CircleBounds(QPointF centre, double radius);

/// Evenly spaced points from one end of an arc to the other; none when its angles are equal.
std::vector<QPointF> BuildArcVertices(const Arc& arc, int count);

} // namespace tessaro
