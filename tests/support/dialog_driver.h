#pragma once

#include "platform/strings.h"

#include <QDialog>

#include <functional>
#include <stdexcept>

namespace tessaro {

/// Operates a dialog through its real widgets, as its user would.
///
/// A widget is named by the label before it, by its own text if it is a button, or by its object
/// name; blanks and colons in a name do not count. Where several bear a name, "name#2" is the
/// second in tab order. A name that nothing visible bears ends the test.
class DialogDriver {
public:
    /// Shows the dialog, unless it is open already, and waits until it is active.
    explicit DialogDriver(QDialog& dialog);

    template <typename Widget = QWidget>
    Widget& Find(QStringView name) const
    {
        if (auto* widget = dynamic_cast<Widget*>(&FindWidget(name)))
            return *widget;
        throw std::runtime_error("Another kind of widget is named "
                                 + name.toString().toStdString());
    }

    /// What an edit, a combo box, a button or a label shows.
    QString Text(QStringView name) const;

    /// Replaces the text of an edit or an editable combo box, key by key.
    void Type(QStringView name, QStringView text) const;

    /// The entries of a combo box, and picking one of them.
    QStringList Entries(QStringView name) const;
    void Choose(QStringView name, QStringView entry) const;

    void Click(QStringView name) const;

    /// Clicks a button that opens a modal dialog, and operates that one.
    void Open(QStringView name, const std::function<void(DialogDriver&)>& operate) const;

    /// Picks a colour in the chooser that a colour button opens.
    void PickColor(QStringView name, QColor color) const;

    // Tables. A row is given as its cells joined by '|'. A click beyond the last row goes to the
    // empty space there.
    QStringList Rows(QStringView name) const;
    void ClickCell(QStringView name, int row, int column = 0) const;

    /// Clicks a cell and types the text into, or picks it from, the editor that comes up.
    void EditCell(QStringView name, int row, int column, QStringView text) const;

    /// Sends a key to the widget that has the focus.
    void Press(Qt::Key key) const;

    bool HasFocus(QStringView name) const;

    /// Clicks the footer's first button, and says whether the dialog closed.
    bool Ok() const;
    void Cancel() const { Click(u"cancel"); }

    QDialog& Dialog() const { return m_dialog; }

private:
    QWidget& FindWidget(QStringView name) const;
    void Activate() const;

    QDialog& m_dialog;
};

/// Runs `open`, which must show one modal dialog, and `operate` on it. A dialog that is left open
/// is cancelled.
void DriveDialog(const std::function<void()>& open,
                 const std::function<void(DialogDriver&)>& operate);

} // namespace tessaro
