#include "tests/support/dialog_driver.h"

#include "tests/support/events.h"
#include "tests/support/testing.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace tessaro {
namespace {

QString Plain(QString name)
{
    return name.remove(u' ').remove(u':').remove(u'：');
}

bool Bears(const QWidget& widget, const QString& name)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (Plain(widget.objectName()) == name || (button && Plain(button->text()) == name))
        return true;
    return std::ranges::any_of(widget.window()->findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->buddy() == &widget && Plain(label->text()) == name;
    });
}

void TypeInto(QWidget& field, QStringView text)
{
    EXPECT_TRUE(field.isEnabled()) << "Typing into a disabled field";
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    for (const QChar c : text) {
        const Qt::Key key = c == u'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &field, key, QString(c), Qt::NoModifier);
    }
}

void ChooseIn(QComboBox& box, QStringView entry)
{
    const int index = box.findText(entry.toString());
    ASSERT_GE(index, 0) << "No entry " << entry.toString().toStdString();
    ASSERT_TRUE(box.isEnabled()) << "Choosing in a disabled list";
    box.setFocus();
    box.setCurrentIndex(index);
    Q_EMIT box.activated(index);
    Q_EMIT box.textActivated(box.currentText());
}

} // namespace

DialogDriver::DialogDriver(QDialog& dialog)
    : m_dialog(dialog)
{
    if (!dialog.isVisible())
        dialog.show();
    Activate();
}

QString DialogDriver::Text(QStringView name) const
{
    const QWidget& widget = Find(name);
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    ADD_FAILURE() << name.toString().toStdString() << " shows no text";
    return {};
}

void DialogDriver::Type(QStringView name, QStringView text) const
{
    TypeInto(Find(name), text);
}

QStringList DialogDriver::Entries(QStringView name) const
{
    const auto& box = Find<QComboBox>(name);
    QStringList entries;
    for (int index = 0; index < box.count(); ++index)
        entries << box.itemText(index);
    return entries;
}

void DialogDriver::Choose(QStringView name, QStringView entry) const
{
    ChooseIn(Find<QComboBox>(name), entry);
}

void DialogDriver::Click(QStringView name) const
{
    QWidget& widget = Find(name);
    EXPECT_TRUE(widget.isEnabled()) << name.toString().toStdString() << " is disabled";

    // A check box or a radio button is sensitive only as far as its text goes.
    const auto* button = qobject_cast<QAbstractButton*>(&widget);
    const bool tick = button && button->isCheckable();
    QTest::mouseClick(&widget, Qt::LeftButton, {},
                      tick ? QPoint(6, widget.height() / 2) : widget.rect().center());
}

void DialogDriver::Open(QStringView name, const std::function<void(DialogDriver&)>& operate) const
{
    DriveDialog([&] { Click(name); }, operate);
    if (m_dialog.isVisible())
        Activate();
}

void DialogDriver::PickColor(QStringView name, QColor color) const
{
    Open(name, [&](DialogDriver& chooser) {
        dynamic_cast<QColorDialog&>(chooser.Dialog()).setCurrentColor(color);
        chooser.Dialog().accept();
    });
}

QStringList DialogDriver::Rows(QStringView name) const
{
    const QAbstractItemModel& model = *Find<QTableView>(name).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

void DialogDriver::ClickCell(QStringView name, int row, int column) const
{
    auto& table = Find<QTableView>(name);
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      cell.isValid() ? table.visualRect(cell).center()
                                     : table.viewport()->rect().bottomRight());
}

void DialogDriver::EditCell(QStringView name, int row, int column, QStringView text) const
{
    ClickCell(name, row, column);
    const auto& table = Find<QTableView>(name);
    QWidget* editor = table.indexWidget(table.model()->index(row, column));
    ASSERT_TRUE(editor) << "The cell cannot be edited";
    if (auto* box = qobject_cast<QComboBox*>(editor))
        ChooseIn(*box, text);
    else
        TypeInto(*editor, text);
}

void DialogDriver::Press(Qt::Key key) const
{
    QTest::keyClick(m_dialog.focusWidget() ? m_dialog.focusWidget() : &m_dialog, key);
}

bool DialogDriver::HasFocus(QStringView name) const
{
    const QWidget& widget = Find(name);
    return &widget == m_dialog.focusWidget() || widget.isAncestorOf(m_dialog.focusWidget());
}

bool DialogDriver::Ok() const
{
    Click(u"ok");
    return !m_dialog.isVisible();
}

QWidget& DialogDriver::FindWidget(QStringView name) const
{
    const QStringList parts = Plain(name.toString()).split(u'#');
    int toSkip = parts.value(1, u"1"_s).toInt() - 1;
    for (QWidget* widget = m_dialog.nextInFocusChain(); widget != &m_dialog;
         widget = widget->nextInFocusChain()) {
        if (widget->isVisibleTo(&m_dialog) && Bears(*widget, parts.front()) && toSkip-- == 0)
            return *widget;
    }
    throw std::runtime_error("Nothing visible is named " + name.toString().toStdString());
}

void DialogDriver::Activate() const
{
    m_dialog.activateWindow();
    EXPECT_TRUE(WaitUntil([this] { return m_dialog.isActiveWindow(); }));
}

void DriveDialog(const std::function<void()>& open,
                 const std::function<void(DialogDriver&)>& operate)
{
    WithModalDialog(open, [&](QDialog& dialog) {
        // An exception must not pass through the dialog's event loop.
        try {
            DialogDriver driver(dialog);
            operate(driver);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
}

} // namespace tessaro
