#include "editor/ladder/element_bar.h"

#include <QActionGroup>
#include <QPainter>

namespace tessaro::editor {
namespace {

struct Tool {
    std::optional<LdElementType> type;
    QStringView icon;
    QStringView tip;
};

constexpr Tool kTools[] = {
    {std::nullopt, u"pointer", u"取消选择"},
    {LdElementType::HLine, u"horizontal_line", u"横线"},
    {LdElementType::VLine, u"vertical_line", u"竖线"},
    {LdElementType::ACondition, u"open_contact", u"A节点 "},
    {LdElementType::BCondition, u"closed_contact", u"B节点 "},
    {LdElementType::PositiveEdge, u"rising_edge", u"上升沿"},
    {LdElementType::NegativeEdge, u"falling_edge", u"下降沿"},
    {LdElementType::Coil, u"coil", u"线圈"},
    {LdElementType::Function, u"function", u"指令"},
};

// In the drawing "cursor": the middle of its cross, and where it has room for a tool's icon.
constexpr QPoint kHotSpot(7, 7);
constexpr QPoint kIconCorner(14, 14);

QPixmap LoadDrawing(QStringView name)
{
    return QPixmap(u":/icons/ladder/%1.png"_s.arg(name));
}

const Tool& CheckedTool(const QActionGroup& tools)
{
    return kTools[tools.actions().indexOf(tools.checkedAction())];
}

} // namespace

LdElementBar::LdElementBar(QWidget* parent)
    : QToolBar(u"元件工具栏"_s, parent)
    , m_tools(new QActionGroup(this))
{
    setObjectName(u"toolbar_ladderDiagram"_s);
    setAllowedAreas(Qt::TopToolBarArea);
    setIconSize(LoadDrawing(kTools[0].icon).size());

    for (const Tool& tool : kTools)
        m_tools->addAction(addAction(LoadDrawing(tool.icon), tool.tip.toString()))
            ->setCheckable(true);
    ResetToPointer();
    connect(m_tools, &QActionGroup::triggered, this, [this] {
        if (onToolChanged)
            onToolChanged();
    });
}

std::optional<LdElementType> LdElementBar::GetTool() const
{
    return CheckedTool(*m_tools).type;
}

QCursor LdElementBar::GetToolCursor() const
{
    const Tool& tool = CheckedTool(*m_tools);
    if (!tool.type)
        return Qt::ArrowCursor;

    QPixmap cursor = LoadDrawing(u"cursor");
    QPainter(&cursor).drawPixmap(kIconCorner, LoadDrawing(tool.icon));
    return QCursor(cursor, kHotSpot.x(), kHotSpot.y());
}

void LdElementBar::ResetToPointer()
{
    m_tools->actions().constFirst()->trigger();
}

} // namespace tessaro::editor
