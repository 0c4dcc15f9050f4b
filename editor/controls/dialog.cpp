#include "editor/controls/dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace tessaro::editor {
namespace {

constexpr int kFooterHeight = 50;
constexpr int kMargin = 14;
constexpr int kSpacing = 10;
constexpr int kLeastWidth = 320;

void PaintDialogFooter(QPainter& painter, const QWidget& dialog)
{
    const QRect band(0, dialog.height() - kFooterHeight, dialog.width(), kFooterHeight);
    painter.fillRect(band, QColor(214, 226, 240));
    painter.setPen(QColor(220, 215, 208));
    painter.drawLine(band.topLeft(), band.topRight());
}

QPushButton* AddFooterButton(QBoxLayout& footer, const QString& name)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    footer.addWidget(button);
    return button;
}

} // namespace

CDlgBase::CDlgBase(QStringView title)
    : QDialog(QApplication::activeWindow())
    , m_body(new QVBoxLayout)
{
    setWindowTitle(title.toString());
    m_body->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_body->setSpacing(kSpacing);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(kMargin, 0, kMargin, 0);
    footer->setSpacing(kSpacing);
    footer->addItem(new QSpacerItem(0, kFooterHeight, QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addStrut(kLeastWidth);
    whole->addLayout(m_body, 1);
    whole->addLayout(footer);

    m_ok = AddFooterButton(*footer, u"ok"_s);
    m_cancel = AddFooterButton(*footer, u"cancel"_s);
    m_ok->setDefault(true);
    SetButtonTexts(u"确定");

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CDlgBase::Run()
{
    return exec() == Accepted;
}

void CDlgBase::accept()
{
    if (Apply())
        QDialog::accept();
}

void CDlgBase::setVisible(bool visible)
{
    if (visible) {
        AlignLabels();
        IndentBareForms();
        // Left to itself, Qt would squeeze the dialog into two thirds of the screen.
        if (!testAttribute(Qt::WA_Resized))
            resize(sizeHint().boundedTo(screen()->availableSize()));
        if (!focusWidget())
            FocusFirstField();
    }
    QDialog::setVisible(visible);
}

Form CDlgBase::AddForm(QBoxLayout* within)
{
    auto* layout = new QFormLayout;
    (within ? within : m_body)->addLayout(layout);
    return Form(*layout);
}

Form CDlgBase::AddGroup(QStringView title, QBoxLayout* within)
{
    auto* group = new QGroupBox(title.toString());
    (within ? within : m_body)->addWidget(group);
    return Form(*new QFormLayout(group));
}

QBoxLayout* CDlgBase::AddColumns()
{
    auto* columns = new QHBoxLayout;
    m_body->addLayout(columns);
    return columns;
}

void CDlgBase::SetButtonTexts(QStringView ok, QStringView cancel)
{
    for (const auto& [button, text] : {std::pair(m_ok, ok), std::pair(m_cancel, cancel)}) {
        button->setText(text.toString());
        button->setHidden(text.isEmpty());
    }
}

void CDlgBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintDialogFooter(painter, *this);
}

void CDlgBase::AlignLabels()
{
    std::vector<QWidget*> labels;
    int widest = 0;
    for (const QFormLayout* form : findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole)) {
                labels.push_back(label->widget());
                widest = std::max(widest, label->widget()->sizeHint().width());
            }
        }
    }
    for (QWidget* label : labels)
        label->setMinimumWidth(widest);
}

// So that their fields stand in line with those inside a group's frame.
void CDlgBase::IndentBareForms()
{
    const auto* group = findChild<QGroupBox*>();
    if (!group || !group->layout())
        return;
    group->ensurePolished();
    const QMargins inset = group->contentsMargins() + group->layout()->contentsMargins();
    for (QFormLayout* form : m_body->findChildren<QFormLayout*>())
        form->setContentsMargins(inset.left(), 0, inset.right(), 0);
}

// The footer is made before the fields, so in the circle of the tab order they come after it.
void CDlgBase::FocusFirstField()
{
    for (QWidget* next = m_cancel->nextInFocusChain(); next != m_cancel;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace tessaro::editor
