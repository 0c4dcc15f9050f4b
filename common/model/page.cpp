#include "common/model/page.h"

#include "common/visuals/redraw.h"

namespace tessaro {

IPage::IPage(QString name)
    : m_name(std::move(name))
{
}

void IPage::OnPaint(CCanvas& canvas, const Rect& clip) const
{
    canvas.SetColor(m_backColor);
    RedrawRect(canvas, GetControlManager(), clip);
}

} // namespace tessaro
