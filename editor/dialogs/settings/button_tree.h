#pragma once

#include "platform/strings.h"

#include <QTreeWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace tessaro::editor {

/// A tree with one root, whose commands are buttons at the right end of the current row.
class ButtonTree : public QTreeWidget {
public:
    /// An icon is the name of a drawing in resources/icons/settings.
    ButtonTree(QStringView rootText, QStringView rootIcon, QSize preferredSize);

    QTreeWidgetItem& Root() const { return *topLevelItem(0); }

    /// Appends a child, and expands the parent.
    QTreeWidgetItem& AddItem(QTreeWidgetItem& parent, const QString& text, QStringView icon);

    /// Makes the parent of the current item current, and then deletes the item.
    void RemoveCurrentItem();

    /// Takes the button in, hidden. Tab visits the buttons right after the tree.
    QPushButton* Embed(QPushButton* button);

    /// Shows these of the embedded buttons, from left to right, and hides the others.
    void ShowButtons(std::vector<QPushButton*> buttons);

    QSize sizeHint() const override { return m_preferredSize; }

    /// The current item changed. The one before it is null at first.
    std::function<void(QTreeWidgetItem* previous)> onSelect;

private:
    void PlaceButtons();

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

    QSize m_preferredSize;
    std::vector<QPushButton*> m_shown;
    QWidget* m_lastInTabOrder = this;
};

} // namespace tessaro::editor
