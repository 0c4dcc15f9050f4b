#include "common/base/folder_mirror.h"
#include "runner/app/alarms/alarm_runtime.h"
#include "tests/runner/app/running_project.h"
#include "tests/support/folders.h"

#include <set>

namespace tessaro::runner {
namespace {

// A step that is not valid would raise a message box, and any box fails these tests.
class Example : public RunningProject {
protected:
    void SetUp() override
    {
        RunningProject::SetUp();
        m_view.resize(1200, 780);
        ASSERT_TRUE(SyncFolder(SourceDir() + "examples/pump_station", GetPublishedDir()));
        ASSERT_TRUE(StartupProject());
    }
};

TEST_F(Example, ShowsEveryTypeOfElementAndEachIsValid)
{
    std::set<int> types;
    for (const QString& page : GetRuntimeProject()->GetPageNames()) {
        ASSERT_TRUE(GetRuntimeProject()->OpenRuntimePage(page));
        for (const auto& element : GetControlManager().Elements()) {
            types.insert(element->GetKind());
            EXPECT_EQ(ValidateRecord(RecordOf(*element)), ValidationCode::Valid)
                << page.toStdString() << ' ' << testing::PrintToString(element->GetRect());
        }
    }
    EXPECT_EQ(types.size(), 18);
    EXPECT_THAT(GetChannelInfoManager().GetChannels(), testing::IsEmpty());
    EXPECT_THAT(GetUserManager().users, testing::IsEmpty());
    EXPECT_EQ(GetUserManager().superPassword, "");
}

TEST_F(Example, LeftAloneItsAlarmsComeAndGo)
{
    constexpr int kTicks = 10 * 60 * 5;

    std::uint64_t seen = 0;
    std::set<std::size_t> activeCounts;
    for (int tick = 0; tick < kTicks; ++tick) {
        RunProjectTick();
        GetAlarmRuntime().RefreshAlarmState(seen);
        activeCounts.insert(GetAlarmRuntime().GetActiveAlarms().size());
    }
    EXPECT_THAT(activeCounts, testing::ElementsAre(0, 1, 2));
    EXPECT_GT(GetAlarmRuntime().GetHistory().size(), 10);
}

} // namespace
} // namespace tessaro::runner
