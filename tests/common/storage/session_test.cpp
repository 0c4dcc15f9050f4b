#include "common/model/alarm_settings.h"
#include "common/model/users.h"
#include "common/storage/session.h"
#include "common/visuals/control_manager.h"
#include "tests/support/folders.h"
#include "tests/support/sample/sample_project.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

class Session : public testing::Test {
protected:
    // Notes each event, and whether the script had been handed over by then.
    Session()
    {
        const auto note = [this](const QString& name, const LdPage* script, ProjectEvent event) {
            events << (event == ProjectEvent::Opened ? "opened " : "closing ") + name
                    + (script && !script->steps.empty() ? " with script" : "");
        };
        GetAppEnvironment().projectObservers.push_back([=](CProject& project, ProjectEvent event) {
            note("project", &static_cast<PlainProject&>(project).script, event);
        });
        GetAppEnvironment().pageObservers.push_back(
            [=](CProject&, IPage* page, ProjectEvent event) {
                note(page ? page->GetName() : "nothing",
                     page ? &static_cast<PlainPage*>(page)->script : nullptr, event);
            });
    }

    QStringList TakeEvents() { return std::exchange(events, {}); }

    ScratchFolder folder;
    QString path = WriteSampleProject(folder.Path());
    QStringList events;
    PlainSession session;
};

TEST_F(Session, TellsTheObserversInOrderAndLeavesNothingBehind)
{
    EXPECT_FALSE(session.OpenProject(folder.Path("absent.tpx")));
    ASSERT_TRUE(session.OpenProject(path));
    EXPECT_TRUE(session.OpenPage("页面_1"));
    EXPECT_TRUE(session.OpenPage("首页"));
    EXPECT_TRUE(session.OpenPage("首页"));
    EXPECT_FALSE(session.OpenPage(""));
    CloseProject();
    EXPECT_EQ(
        TakeEvents(),
        (QStringList{"opened project", "closing nothing", "opened 页面_1", "closing 页面_1",
                     "opened 首页", "closing 首页 with script", "closing project with script"}));

    EXPECT_EQ(GetAppEnvironment().sessionProject, nullptr);
    EXPECT_TRUE(GetChannelInfoManager().GetChannels().empty() && GetUserManager().users.empty()
                && GetAlarmSettings().sources.empty() && GetControlManager().Elements().empty());
}

TEST_F(Session, ReleasingAProjectDoesNotTellThePageObservers)
{
    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("首页"));
    TakeEvents();
    ReleaseProject();
    EXPECT_EQ(TakeEvents(), QStringList{"closing project with script"});
    EXPECT_EQ(GetAppEnvironment().shownPage, nullptr);
}

TEST_F(Session, APageThatFailsToOpenLeavesNone)
{
    ASSERT_TRUE(session.OpenProject(path) && session.OpenPage("页面_1"));
    TakeEvents();
    EXPECT_FALSE(session.OpenPage("absent"));
    EXPECT_EQ(TakeEvents(), QStringList{"closing 页面_1"});
    EXPECT_EQ(session.Project().currentPage, nullptr);
}

TEST_F(Session, APageNameIsNeverFollowedAsAPath)
{
    const QByteArray page = folder.Read("页面_1");
    session.NewProject(folder.Path("inner/plant"));
    for (const QString name : {"../页面_1", "sub/page", "plant", "other.tpx", "pictures", "a\nb"}) {
        SCOPED_TRACE(name.toStdString());
        folder.Write("inner/" + name, page);
        EXPECT_FALSE(session.OpenPage(name));
        session.AddPage(name);
        EXPECT_FALSE(session.SavePage());
        EXPECT_EQ(folder.Read("inner/" + name), page);
    }
}

} // namespace
} // namespace tessaro
