#include "editor/shell/about_dialog.h"

#include "common/base/product.h"

#include <QBoxLayout>
#include <QLabel>

namespace tessaro::editor {

CAboutDlg::CAboutDlg()
    : CDlgBase(u"关于%1"_s.arg(kProductTitle))
{
    constexpr int kLogoSize = 64;

    auto* logo = new QLabel;
    logo->setPixmap(windowIcon().pixmap(kLogoSize));
    auto* text = new QLabel(
        u"<h3>%1</h3>"
        "<p>在这里绘制操作画面、编写梯形图脚本，<br>"
        "发布后由 Runner 通过串口或以太网连接 PLC 运行。</p>"
        "<p>支持永宏、三菱、欧姆龙、台达、信捷及通用 Modbus 设备。</p>"
        "<p>感谢所有赞助商和用户的支持。</p>"
        "<p>当前版本：%2</p>"
        "<p><a href='%3'>%3</a></p>"_s.arg(kProductTitle, GetVersionText(), GetHomePage()));
    text->setOpenExternalLinks(true);

    QBoxLayout* const columns = AddColumns();
    columns->addWidget(logo, 0, Qt::AlignTop);
    columns->addWidget(text);
    SetButtonTexts(u"确定", {});
}

} // namespace tessaro::editor
