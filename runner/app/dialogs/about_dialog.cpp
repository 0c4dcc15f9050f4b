#include "runner/app/dialogs/about_dialog.h"

#include "common/base/product.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tessaro::runner {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    constexpr int kIconSize = 64;
    constexpr int kMargin = 16;

    setWindowTitle(u"关于"_s + kProductTitle.toString());
    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(kIconSize));
    auto* text =
        new QLabel(u"<h3>%1 运行环境</h3><p>当前版本：%2</p><p><a href='%3'>%3</a></p>"_s.arg(
            kProductTitle, GetVersionText(), GetHomePage()));
    text->setOpenExternalLinks(true);
    auto* confirm = new QPushButton(u"确  定"_s);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1);
    layout->addWidget(confirm, 1, 1, Qt::AlignRight);

    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tessaro::runner
