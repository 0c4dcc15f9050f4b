#include "editor/controls/form.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace tessaro::editor {
namespace {

constexpr int kLabelGap = 8;
constexpr int kRowGap = 7;
constexpr int kFieldGap = 6;
constexpr int kSignButtonWidth = 30;

} // namespace

Form::Form(QFormLayout& layout)
    : m_layout(&layout)
{
    layout.setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout.setLabelAlignment(Qt::AlignRight);
    layout.setHorizontalSpacing(kLabelGap);
    layout.setVerticalSpacing(kRowGap);
}

void Form::AddRow(QStringView label, const std::vector<QWidget*>& widgets)
{
    auto* caption = new QLabel(label.toString());
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(widgets.front());

    auto* row = new QHBoxLayout;
    row->setSpacing(kFieldGap);
    for (QWidget* widget : widgets) {
        const bool isField = !qobject_cast<QPushButton*>(widget) && !qobject_cast<QLabel*>(widget);
        row->addWidget(widget, isField ? 1 : 0);
    }
    m_layout->addRow(caption, row);
}

void Form::AddWide(QWidget* widget)
{
    m_layout->addRow(widget);
}

void Form::AddNote(QStringView text)
{
    auto* note = new QLabel(text.toString());
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(0x666666));
    note->setPalette(palette);
    AddWide(note);
}

QPushButton* MakeButton(QStringView text, std::function<void()> onClick)
{
    auto* button = new QPushButton(text.toString());
    if (text.size() == 1)
        button->setFixedWidth(kSignButtonWidth);
    QObject::connect(button, &QPushButton::clicked, std::move(onClick));
    return button;
}

} // namespace tessaro::editor
