#include "editor/ladder/diagram_view.h"

#include "editor/ladder/diagram_drawing.h"
#include "editor/ladder/element_dialog.h"
#include "platform/message_box.h"
#include "platform/mouse.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace tessaro::editor {
namespace {

constexpr int kPreferredRows = 13;

void SetScrollBar(QScrollBar& bar, const LdScrollAxis& axis)
{
    bar.setRange(0, axis.LastPosition());
    bar.setPageStep(axis.page);
    bar.setValue(axis.position);
}

bool MoveCursor(LdPageDoc& document, int key, bool drawLine)
{
    switch (key) {
    case Qt::Key_Left:
        return document.MoveLeft(drawLine);
    case Qt::Key_Right:
        return document.MoveRight(drawLine);
    case Qt::Key_Up:
        return document.MoveUp(drawLine);
    case Qt::Key_Down:
        return document.MoveDown(drawLine);
    default:
        return false;
    }
}

// A script scrolls by its bars' arrows and thumbs; a click beside a thumb leaves it where it is.
void IgnorePaging(QScrollBar& bar)
{
    QObject::connect(&bar, &QScrollBar::actionTriggered, [&bar](int action) {
        if (action == QScrollBar::SliderPageStepAdd || action == QScrollBar::SliderPageStepSub)
            bar.setSliderPosition(bar.value());
    });
}

} // namespace

CLDChildView::CLDChildView(LdPageDoc& document, bool& modified, LdElementBar& tools)
    : m_document(document)
    , m_modified(modified)
    , m_tools(tools)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    IgnorePaging(*horizontalScrollBar());
    IgnorePaging(*verticalScrollBar());
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    m_tools.onToolChanged = [this] { viewport()->setCursor(m_tools.GetToolCursor()); };
    m_document.SetListener([this] { FollowDocument(); });
}

CLDChildView::~CLDChildView()
{
    m_document.SetListener({});
    m_tools.onToolChanged = {};
}

void CLDChildView::DeleteElements()
{
    m_document.DeleteSelectedElements();
    m_modified = true;
    m_tools.ResetToPointer();
}

void CLDChildView::DeleteStep()
{
    m_document.DeleteCurrentStep();
    m_modified = true;
}

void CLDChildView::InsertStep()
{
    m_document.InsertEmptyStep();
    m_modified = true;
}

void CLDChildView::DeleteAtCursor()
{
    if (m_document.IsCursorOnHeader())
        m_document.DeleteCurrentStep();
    else
        m_document.DeleteSelectedElements();
    m_modified = true;
}

QSize CLDChildView::sizeHint() const
{
    return {kLdHeaderWidth + kLdColumns * kLdCellWidth + kLdCellWidth / 2,
            kPreferredRows * kLdCellHeight};
}

void CLDChildView::FollowDocument()
{
    const QScopedValueRollback following(m_followingDocument, true);
    SetScrollBar(*horizontalScrollBar(), m_document.GetScreenInfo().horizontal);
    SetScrollBar(*verticalScrollBar(), m_document.GetScreenInfo().vertical);
    viewport()->update();
}

void CLDChildView::PlaceElement(LdElementType type, const QMouseEvent& click)
{
    std::unique_ptr<LdElement> element = CreateLdElement(type);
    if (!EditLdElement(*element, click.globalPosition().toPoint()))
        return;
    if (const auto failure = m_document.PlaceAtPoint(std::move(element), PointOf(click)))
        ShowError(*failure, u"操作失败");
    else
        m_modified = true;
}

void CLDChildView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    DrawLdDiagram(painter, {viewport()->width(), viewport()->height()}, m_document);
}

void CLDChildView::resizeEvent(QResizeEvent*)
{
    m_document.SetViewSize({viewport()->width(), viewport()->height()});
}

void CLDChildView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<LdElementType> type = m_tools.GetTool())
        PlaceElement(*type, *event);
    else
        m_document.SelectAtPoint(PointOf(*event));
}

void CLDChildView::mouseDoubleClickEvent(QMouseEvent* event)
{
    std::vector<LdElement*> selection = m_document.GetSelection();
    std::erase_if(selection, std::mem_fn(&LdElement::IsVLine));
    if (event->button() == Qt::LeftButton && selection.size() == 1
        && EditLdElement(*selection.front(), event->globalPosition().toPoint())) {
        m_modified = true;
        m_document.AfterStepEdit();
    }
}

void CLDChildView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (std::abs(delta) == QWheelEvent::DefaultDeltasPerStep)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (delta > 0 ? -1 : 1));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void CLDChildView::keyPressEvent(QKeyEvent* event)
{
    const bool drawLine = event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_Escape)
        m_tools.ResetToPointer();
    else if (MoveCursor(m_document, event->key(), drawLine) && drawLine)
        m_modified = true;
}

void CLDChildView::scrollContentsBy(int, int)
{
    if (!m_followingDocument)
        m_document.ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

} // namespace tessaro::editor
