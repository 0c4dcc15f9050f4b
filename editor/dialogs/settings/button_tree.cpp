#include "editor/dialogs/settings/button_tree.h"

#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kRowHeight = 28;
constexpr int kButtonGap = 2;

} // namespace

ButtonTree::ButtonTree(QStringView rootText, QStringView rootIcon, QSize preferredSize)
    : m_preferredSize(preferredSize)
{
    setObjectName(u"tree"_s);
    setHeaderHidden(true);
    AddItem(*invisibleRootItem(), rootText.toString(), rootIcon);
}

QTreeWidgetItem& ButtonTree::AddItem(QTreeWidgetItem& parent, const QString& text, QStringView icon)
{
    auto* item = new QTreeWidgetItem(&parent, {text});
    item->setIcon(0, QIcon(u":/icons/settings/%1.png"_s.arg(icon)));
    item->setSizeHint(0, {0, kRowHeight});
    parent.setExpanded(true);
    return *item;
}

void ButtonTree::RemoveCurrentItem()
{
    QTreeWidgetItem* item = currentItem();
    setFocus(); // or it would pass to whichever button takes the place of the one pressed
    setCurrentItem(item->parent());
    delete item;
}

QPushButton* ButtonTree::Embed(QPushButton* button)
{
    button->setParent(viewport());
    button->hide();
    setTabOrder(std::exchange(m_lastInTabOrder, button), button);
    return button;
}

void ButtonTree::ShowButtons(std::vector<QPushButton*> buttons)
{
    for (QPushButton* button : m_shown) {
        if (std::ranges::find(buttons, button) == buttons.end())
            button->hide();
    }
    m_shown = std::move(buttons);
    PlaceButtons();
}

void ButtonTree::PlaceButtons()
{
    const QRect row = visualRect(currentIndex());
    int right = viewport()->width();
    for (auto next = m_shown.rbegin(); next != m_shown.rend(); ++next) {
        QPushButton& button = **next;
        const int width = button.sizeHint().width();
        right -= width + kButtonGap;
        button.setGeometry(right, row.top() + kButtonGap, width, kRowHeight - 2 * kButtonGap);
        button.setVisible(row.isValid()); // not under a collapsed parent
    }
}

void ButtonTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    if (onSelect)
        onSelect(itemFromIndex(previous));
}

void ButtonTree::updateGeometries()
{
    QTreeWidget::updateGeometries();
    PlaceButtons();
}

void ButtonTree::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    PlaceButtons();
}

} // namespace tessaro::editor
