#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "tests/editor/shell/editor_fixture.h"

#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace tessaro::editor {
namespace {

class Frame : public EditorTest {
protected:
    QToolBar& Bar(const QString& key) const { return *frame->findChild<QToolBar*>(key); }

    static void Store(QStringView key, QStringView value)
    {
        ProfileFile(GetConfigIniPath()).Write(u"toolbar_client_rect", key, value);
    }
};

TEST_F(Frame, OffersLittleWhileNothingIsOpenAndGivesEveryButtonAnIcon)
{
    QStringList enabled;
    for (const QAction* const action : frame->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        if (action->isEnabled())
            enabled << action->text();
    }
    EXPECT_EQ(enabled.join(u' '),
              u"新建工程... 打开工程... 退出(&X) 标准工具栏(&T) 元件工具栏 元件编辑栏 状态栏(&S) "
              u"启用属性记忆 关于Tessaro组态软件..."_s);

    int icons = 0;
    for (const QToolBar* const bar : frame->findChildren<QToolBar*>()) {
        for (const QAction* const action : bar->actions())
            icons += !action->icon().pixmap(16).isNull();
    }
    EXPECT_EQ(icons, 5 + 19 + 6);

    EXPECT_FALSE(frame->statusBar()->isVisible());
    Invoke(u"状态栏");
    EXPECT_TRUE(frame->statusBar()->isVisible());
}

TEST_F(Frame, ToolbarsFloatInTheCornerWithoutSettings)
{
    EXPECT_FALSE(Bar(u"toolbar_default"_s).isFloating());
    QFile::remove(GetConfigIniPath());
    Restart();
    for (const QToolBar* const bar : frame->findChildren<QToolBar*>()) {
        EXPECT_TRUE(bar->isFloating() && bar->isVisible());
        EXPECT_EQ(bar->pos(), QPoint(0, 0));
    }
}

TEST_F(Frame, ToolbarsComeBackAsTheyWereLeftAndWithinReach)
{
    Store(u"toolbar_element", u"1,1,0,22,500,50");
    Store(u"toolbar_default", u"1,1,0,50,160,78");
    Store(u"toolbar_editor", u"1,0,90000,120,90180,150");
    Restart();
    const QRect floating = Bar(u"toolbar_editor"_s).geometry();
    EXPECT_TRUE(frame->screen()->availableGeometry().contains(floating));
    EXPECT_EQ(floating.y(), 120);
    Invoke(u"元件编辑栏");
    Invoke(u"退出");

    Restart();
    EXPECT_GT(Bar(u"toolbar_default"_s).y(), Bar(u"toolbar_element"_s).y());
    EXPECT_FALSE(Action(u"元件编辑栏").isChecked());
    Invoke(u"元件编辑栏");
    EXPECT_EQ(Bar(u"toolbar_editor"_s).geometry(), floating);
}

} // namespace
} // namespace tessaro::editor
