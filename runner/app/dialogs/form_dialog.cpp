#include "runner/app/dialogs/form_dialog.h"

#include <QPushButton>

namespace tessaro::runner {
namespace {

constexpr int kLineWidth = 200;
constexpr int kMargin = 16;
constexpr int kSpacing = 10;

} // namespace

FormDialog::FormDialog(QWidget* parent, const QString& title, const QString& confirmText)
    : QDialog(parent)
    , m_form(new QFormLayout)
{
    setWindowTitle(title);
    auto* confirm = new QPushButton(confirmText);
    auto* cancel = new QPushButton(u"取  消"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(m_form);
    layout->addLayout(buttons);
    confirm->setDefault(true);

    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormDialog::accept()
{
    if (Apply())
        QDialog::accept();
}

QLineEdit* FormDialog::AddLine(const QString& label, QLineEdit::EchoMode echo)
{
    auto* line = new QLineEdit;
    line->setEchoMode(echo);
    line->setMinimumWidth(kLineWidth);
    m_form->addRow(label, line);
    if (m_form->rowCount() == 1)
        line->setFocus();
    return line;
}

bool FormDialog::Refuse(QLineEdit* line, const QString& text, MessageIcon icon)
{
    ShowMessage({text, u"提示"_s, icon});
    line->setFocus();
    line->selectAll();
    return false;
}

} // namespace tessaro::runner
