#include "editor/ladder/element_drawing.h"
#include "editor/ladder/screen_info.h"
#include "tests/support/testing.h"

#include <QImage>
#include <QPainter>

namespace tessaro::editor {
namespace {

using enum LdElementType;

// Whether anything is drawn on the pixel, seen from a cell's top left corner.
class DrawnCell {
public:
    explicit DrawnCell(LdElementType type)
        : m_image(kLdCellWidth, kLdCellHeight, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        DrawLdElement(painter, {}, *CreateLdElement(type));
    }

    bool operator()(int x, int y) const { return m_image.pixel(x, y) != qRgb(255, 255, 255); }

private:
    QImage m_image;
};

TEST(LdElementDrawing, SymbolsEndWhereTheirLinesEnd)
{
    // A bar from row 23 to row 35 covers rows 23 to 34, like every line that ends before its end.
    for (const auto& [type, bars] :
         {std::pair{ACondition, std::array{65, 75}}, {PositiveEdge, std::array{62, 78}}}) {
        const DrawnCell drawn(type);
        for (const int x : bars) {
            SCOPED_TRACE(x);
            EXPECT_FALSE(drawn(x - 1, 22) || drawn(x, 22));
            EXPECT_TRUE(drawn(x - 1, 23) && drawn(x, 34));
            EXPECT_FALSE(drawn(x - 1, 35) || drawn(x, 35));
        }
    }

    // An arrow's strokes begin five pixels left of its shaft, and the shaft ends where the bars do.
    const DrawnCell rising(PositiveEdge);
    EXPECT_TRUE(rising(64, 24));
    EXPECT_FALSE(rising(69, 35) || rising(70, 35));
    const DrawnCell falling(NegativeEdge);
    EXPECT_TRUE(falling(64, 30));
    EXPECT_FALSE(falling(69, 18) || falling(70, 18));
    EXPECT_TRUE(falling(69, 19) || falling(70, 19));
}

} // namespace
} // namespace tessaro::editor
