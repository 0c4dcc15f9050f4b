#include "tests/runner/comm/rig.h"

namespace tessaro::runner {
namespace {

// These run on the channels' own threads, and are chiefly food for the sanitizers.
class Threads : public testing::TestWithParam<Link> {};

std::vector<Link> OneLinkForEachWire()
{
    std::vector<Link> links = AllLinks();
    std::erase_if(links, [](const Link& link) { return link.type != PlcType::Fatek; });
    return links;
}

INSTANTIATE_TEST_SUITE_P(All, Threads, testing::ValuesIn(OneLinkForEachWire()), LinkName);

TEST_P(Threads, PagesComeAndGoUnderTraffic)
{
    const Link::Area& words = GetParam().words;
    const std::unique_ptr<Peer> peer = GetParam().StartPeer();
    for (int i = 0; i < 8; ++i)
        words.Set(*peer, i, 100 + i);
    Rig rig(*peer, GetParam().type);
    rig.comm.StartChannelThreads();

    // Pages of every age, from none to several turns, are closed at whatever the terminal is doing.
    int valuesSeen = 0;
    for (int page = 0; page < 64 || valuesSeen < 5; ++page) {
        ASSERT_LT(page, 2000) << "Polling has stopped";
        rig.Monitor(words.Range(page % 8, 1), 0ms);
        const auto variable = rig.Variable(words.At(page % 8));
        if (page % 16 == 0)
            rig.Write(words.At(20), DataValue::Text(QByteArray::number(page), 4));

        const auto closing = std::chrono::steady_clock::now() + page % 8 * 7ms;
        while (std::chrono::steady_clock::now() < closing) {
            if (variable->TakeChanged()) {
                EXPECT_EQ(variable->Read16(), 100 + page % 8);
                ++valuesSeen;
            }
            std::ignore = rig.Status(); // as the status dialog does
            std::this_thread::sleep_for(100us);
        }
        rig.comm.RemoveMonitorTasks(MonitorScope::Page);
    }
}

TEST_P(Threads, ChannelsCloseInMidExchange)
{
    const std::unique_ptr<Peer> peer = GetParam().StartPeer();
    peer->HoldReplies(true);
    for (int round = 0; round < 5; ++round) {
        Rig rig(*peer, GetParam().type);
        rig.Monitor(GetParam().words.Range(0, 64));
        const auto variable = rig.Variable(GetParam().words.At(0));
        peer->TakeRequests();
        rig.comm.StartChannelThreads();
        ASSERT_TRUE(WaitUntil([&] { return peer->RequestCount() > 0; }));

        const std::jthread dribbler([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                peer->Send("0");
        });
        std::this_thread::sleep_for(round * 1ms);
        rig.comm.CloseChannels();
        EXPECT_FALSE(variable->TakeChanged());
    }
}

TEST(ThreadsOnTcp, ChannelsCloseWhileConnecting)
{
    const Link link = AllLinks().front();
    const std::unique_ptr<Peer> peer = link.StartPeer();
    peer->HoldReplies(true);
    for (int round = 0; round < 5; ++round) {
        Rig rig(*peer, link.type);
        rig.Monitor(link.words.Range(0, 1), 0ms);
        rig.TimeOutUntilFailed();
        rig.comm.TickChannels(10s);
    }
}

} // namespace
} // namespace tessaro::runner
