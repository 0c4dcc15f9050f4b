#include "runner/app/alarms/alarm_runtime.h"
#include "tests/runner/app/running_project.h"
#include "tests/support/folders.h"

namespace tessaro::runner {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QDateTime kTime({2013, 9, 22}, {8, 5, 3});

QByteArray Utf16(QStringView text)
{
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}

QStringList MessagesOf(const auto& entries)
{
    QStringList messages;
    for (const HistoryAlarmInfo& entry : entries)
        messages << entry.message;
    return messages;
}

TEST(AlarmHistory, KeepsTheLatestAndSavesAtEveryTwentyFirst)
{
    const ScratchFolder folder;
    AlarmHistory history(folder.Path("history"), 2);
    const auto append = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            history.AppendAlarmHistory({kTime, u"报警%1"_s.arg(i)});
    };
    const QByteArray saved = Utf16(u"2013.09.22 08:05:03@报警20\n2013.09.22 08:05:03@报警21\n");

    append(1, 20);
    EXPECT_FALSE(QFile::exists(folder.Path("history")));
    append(21, 41);
    EXPECT_EQ(folder.Read("history"), saved);

    const FileSizeLimit fullDisk(10);
    append(42, 42);
    EXPECT_EQ(folder.Read("history"), saved);
}

TEST(AlarmHistory, NoLineCostsTheEntriesAfterIt)
{
    const ScratchFolder folder;
    const QString overlong(5000, u'长');
    folder.Write("history",
                 Utf16(u"2013.13.22 08:05:03@no such month\n"
                       "rubbish\n"
                       "2013.09.22 08:05:03@%1\n"
                       "2013.9.22 8:5:3\n"
                       "2013.09.22 08:05:03@a@b\n"
                       "2013.09.22 08:05:03@cut sho"_s.arg(overlong)));

    AlarmHistory history(folder.Path("history"), 100);
    history.AppendAlarmHistory({kTime, "two\r\nlines"});
    history.AppendAlarmHistory({kTime, "last"});
    history.Save();

    const AlarmHistory loaded(folder.Path("history"), 100);
    EXPECT_THAT(MessagesOf(loaded.GetEntries()),
                ElementsAre(overlong, "", "a@b", "two lines", "last"));
    EXPECT_EQ(loaded.GetEntries().front().time, kTime);
    EXPECT_THAT(AlarmHistory(folder.Path("history"), 0).GetEntries(), IsEmpty());
}

class Alarms : public RunningProject {
protected:
    /// Its messages are the name followed by the number of the bit.
    static void AddSource(QStringView address, const QString& name)
    {
        AlarmSource source{ParseAddress(address).value()};
        for (int bit = 0; bit < AlarmSource::kBits; ++bit)
            source.messages << name + QString::number(bit);
        GetAlarmSettings().sources.push_back(source);
    }

    static QStringList Listed(const P_Table& table)
    {
        QStringList messages;
        for (const TableRow& row : table.info.rows)
            messages << row.at(1).text;
        return messages;
    }
};

TEST_F(Alarms, EachKeepsItsMessagePastASourceThatCannotBeBound)
{
    AddSource(u"1.1.D0", "unbound");
    AddSource(u"@D1", "b");
    Start();

    SetWord(1, 0x8001);
    std::uint64_t seen = 0;
    EXPECT_TRUE(GetAlarmRuntime().RefreshAlarmState(seen));
    EXPECT_THAT(MessagesOf(GetAlarmRuntime().GetActiveAlarms()), ElementsAre("b0", "b15"));
}

TEST_F(Alarms, ListsFollowEveryChangeAndTheHistoryOnlyRaises)
{
    AddSource(u"@D0", "a");
    AddSource(u"@D1", "b");
    m_page.Add<ElementInfo_AlarmList>({0, 0, 400, 200});
    m_page.Add<ElementInfo_AlarmHistory>({0, 200, 400, 400});
    Start();
    const P_Table& active = Shown<ElementInfo_AlarmList>(0).visual;
    const P_Table& history = Shown<ElementInfo_AlarmHistory>(1).visual;

    SetWord(1, 0b10);
    Frame();
    SetWord(0, 0b101);
    Frame();
    EXPECT_THAT(Listed(active), ElementsAre("b1", "a2", "a0"));
    const std::vector<HistoryAlarmInfo> before = GetAlarmRuntime().GetActiveAlarms();

    SetWord(0, 0b100);
    Frame();
    EXPECT_THAT(Listed(active), ElementsAre("b1", "a2"));
    EXPECT_THAT(Listed(history), ElementsAre("a2", "a0", "b1"));
    EXPECT_THAT(GetAlarmRuntime().GetActiveAlarms(), ElementsAre(before[1], before[2]));
}

TEST_F(Alarms, NoneIsRaisedWhileNoListIsShown)
{
    AddSource(u"@D0", "a");
    Start();

    SetWord(0, 1);
    Frame();
    EXPECT_THAT(GetAlarmRuntime().GetHistory(), IsEmpty());
}

TEST_F(Alarms, ListIsDraggedByItsRowsAndStaysThereUntilTheAlarmsChange)
{
    AddSource(u"@D0", "a");
    m_page.Add<ElementInfo_AlarmList>({0, 200, 400, 400});
    SetWord(0, 0x3FF);
    Start();
    const P_Table& table = Shown<ElementInfo_AlarmList>(0).visual;
    const auto drag = [&](int from, int to) {
        Press({50, from});
        Release({50, to});
        return table.GetScrollPosition();
    };

    EXPECT_EQ(drag(228, 100), 0) << "the header";
    EXPECT_EQ(drag(390, 190), 10 * 28 - 172);
    EXPECT_EQ(drag(300, 308), 100);

    SetWord(5, 1);
    Frame();
    EXPECT_EQ(table.GetScrollPosition(), 100);
    SetWord(0, 0x7FF);
    Frame();
    EXPECT_EQ(table.GetScrollPosition(), 0);
}

TEST_F(Alarms, MessageWithALineBreakIsShownOnOneLineAsItIsAfterARestart)
{
    GetAlarmSettings().sources = {
        {ParseAddress(u"@D0").value(), {u"缺水\r\n请加水"_s, u"过载\n停机"_s}}};
    m_page.Add<ElementInfo_AlarmList>({0, 0, 400, 200});
    m_page.Add<ElementInfo_AlarmHistory>({0, 200, 400, 400});
    const auto history = [] { return Listed(Shown<ElementInfo_AlarmHistory>(1).visual).mid(0, 2); };
    const QStringList newestFirst = {u"过载 停机"_s, u"缺水 请加水"_s};
    Start();

    SetWord(0, 0b11);
    Frame();
    EXPECT_EQ(Listed(Shown<ElementInfo_AlarmList>(0).visual), newestFirst);
    EXPECT_EQ(history(), newestFirst);

    SetWord(0, 0);
    CloseRuntimeProject();
    Start();
    EXPECT_EQ(history(), newestFirst);
}

} // namespace
} // namespace tessaro::runner
