#pragma once

#include "platform/message_box.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

namespace tessaro::runner {

/// A few labelled lines to type in, above a confirming and a cancelling button.
class FormDialog : public QDialog {
public:
    /// Closes the dialog only when Apply agrees.
    void accept() override;

protected:
    FormDialog(QWidget* parent, const QString& title, const QString& confirmText);

    QLineEdit* AddLine(const QString& label, QLineEdit::EchoMode echo = QLineEdit::Normal);

    /// Says what is wrong, offers the line for typing over, and returns false.
    static bool Refuse(QLineEdit* line, const QString& text,
                       MessageIcon icon = MessageIcon::Warning);

private:
    virtual bool Apply() = 0;

    QFormLayout* m_form;
};

} // namespace tessaro::runner
