#include "editor/controls/colorful_static.h"

namespace tessaro::editor {

CColorfulStatic::CColorfulStatic(Color text, Color background)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, text.Opaque());
    colors.setColor(QPalette::Window, background.Opaque());
    setPalette(colors);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setIndent(2);
}

} // namespace tessaro::editor
