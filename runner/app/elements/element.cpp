#include "runner/app/elements/element.h"

#include "common/model/elements/validation.h"
#include "common/visuals/icons.h"
#include "common/visuals/redraw.h"
#include "platform/message_box.h"

namespace tessaro::runner {

PRElement::PRElement(const ElementServices& services)
    : m_services(services)
{
}

Rect PRElement::GetRect() const
{
    return static_cast<const ElementInfo&>(PControl::GetInfo()).GetVisual().GetRect();
}

void PRElement::Refresh()
{
    // A scale shows nothing of the plant, so what the editor finds wrong with one does no harm.
    m_valid = GetInfo().GetType() == ElementTypeCode::Scale
        || ValidateRecord(GetInfo()) == ValidationCode::Valid;
    m_scriptable = CreateLdUi(*this);
}

void PRElement::Draw(CCanvas& canvas)
{
    if (!IsShown())
        return;
    GetInfo().GetVisual().Draw(canvas);
    if (!m_valid)
        DrawInvalidIcon(canvas, GetRect());
}

Rect PRElement::GetDrawnRect(CCanvas& canvas) const
{
    if (!IsShown())
        return {};
    const Rect drawn = RecordOf(*this).GetVisual().GetDrawnRect(canvas);
    return m_valid ? drawn : drawn.United(InvalidIconRect(GetRect()));
}

void PRElement::TakeChanges(CCanvas& canvas, std::vector<Rect>& stale)
{
    const bool updated = IsShown() && m_valid && Update();
    const Look look = CurrentLook();
    if (!updated && look == m_drawnLook)
        return;
    m_drawnLook = look;
    const Rect before = std::exchange(m_drawnRect, GetDrawnRect(canvas));
    NoteChange(stale, before, m_drawnRect);
}

PRElement::Look PRElement::CurrentLook() const
{
    const auto valueOf = [](const auto* field) {
        return field ? *field : std::remove_cvref_t<decltype(*field)>{};
    };
    return {IsShown(),
            GetRect(),
            valueOf(m_scriptable.backColor),
            valueOf(m_scriptable.barColor),
            valueOf(m_scriptable.textColor),
            valueOf(m_scriptable.text),
            valueOf(m_scriptable.picture)};
}

bool PRElement::MayOperate(int level, bool readOnly) const
{
    if (!m_valid)
        return false;
    if (readOnly) {
        ShowWarning(u"此控件设置为只读属性，不能编辑。");
        return false;
    }
    if (m_services.users.currentUser.level > level) {
        ShowWarning(u"用户权限不足，不能进行此操作，请重新登录。");
        return false;
    }
    return true;
}

void PRElement::Redraw(CCanvas& canvas) const
{
    RedrawElement(canvas, GetControlManager(), *this);
}

} // namespace tessaro::runner
