#include "common/model/page.h"

#include "common/visuals/redraw.h"

namespace tessaro {

IPage::IPage(QString name)
    : m_name(std::move(name))
{
}

void IPage::ApplyBackColor(CCanvas& canvas) const
{
    canvas.SetColor(m_backColor);
}

void IPage::OnPaint(CCanvas& canvas, const Rect& clip) const
{
    ApplyBackColor(canvas);
    RedrawRect(canvas, GetControlManager(), clip);
}

} // namespace tessaro
