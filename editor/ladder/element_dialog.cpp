#include "editor/ladder/element_dialog.h"

#include "editor/controls/screen.h"
#include "editor/ladder/function_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tessaro::editor {
namespace {

constexpr int kDistanceBelowPoint = 10;

} // namespace

LDPropertyEditor::LDPropertyEditor(LdElement& element, QStringView title, QStringView label)
    : CDlgBase(title)
    , m_element(element)
    , m_expression(new QLineEdit(element.GetExpression()))
{
    m_expression->setObjectName(u"expression"_s);
    if (!label.isEmpty())
        Body().addWidget(new QLabel(label.toString()));
    Body().addWidget(m_expression);
}

bool LDPropertyEditor::Edit(QPoint point)
{
    setFixedSize(sizeHint());

    // A window has no frame until it is shown, but it will get one like its parent's.
    QSize framed = size();
    if (const QWidget* parent = parentWidget())
        framed += parent->frameSize() - parent->size();

    move(KeepOnScreen({point + QPoint(-framed.width() / 2, kDistanceBelowPoint), framed}, point));
    return Run();
}

bool LDPropertyEditor::Apply()
{
    m_element.SetExpression(m_expression->text());
    return true;
}

bool EditLdElement(LdElement& element, QPoint point)
{
    if (!element.HasExpression())
        return true;
    if (element.GetType() == LdElementType::Function)
        return CDlgLDFunction(element).Edit(point);
    return LDPropertyEditor(element, element.IsContact() ? u"条件编辑" : u"线圈参数").Edit(point);
}

} // namespace tessaro::editor
