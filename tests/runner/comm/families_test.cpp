#include "tests/runner/comm/rig.h"

namespace tessaro::runner {
namespace {

// Every family on every wire that it has, against its peer.
class Family : public testing::TestWithParam<Link> {
protected:
    // Two ranges whose replies differ in nothing but their values.
    void MonitorLookalikes()
    {
        for (const int offset : {0, 10}) {
            m_words.Set(*m_peer, offset, 1000 + offset);
            m_rig.Monitor(m_words.Range(offset, 1));
        }
        m_first = m_rig.Variable(m_words.At(0));
        m_second = m_rig.Variable(m_words.At(10));
    }

    void ExpectPollingToResume()
    {
        m_peer->HoldReplies(false);
        EXPECT_TRUE(m_rig.RunUntil([&] {
            EXPECT_THAT(m_first->Read16(), testing::AnyOf(0, 1000));
            EXPECT_THAT(m_second->Read16(), testing::AnyOf(0, 1010));
            return m_first->Read16() == 1000 && m_second->Read16() == 1010;
        }));
    }

    // Lets a reply through that the terminal no longer waits for.
    void SendUnwanted(const QByteArray& reply)
    {
        m_peer->Send(reply);
        m_rig.AwaitVerdict();
        EXPECT_FALSE(m_first->TakeChanged());
        EXPECT_FALSE(m_second->TakeChanged());
    }

    // The PLC sends its reply, and begins to send it again `delay` after its end. The copy comes
    // whole, as through an adapter that passes on only whole frames, just as the channel gives its
    // terminal a turn. Where replies do not name their requests, the line is not yet quiet enough
    // for the next request, and the copy answers nothing; where they do, it bears the wrong number.
    void ExpectACopyToBeThrownAway(std::chrono::milliseconds delay)
    {
        MonitorLookalikes();
        m_peer->HoldReplies(true);
        const QByteArray first = m_rig.Request().reply;
        m_peer->Send(first);
        m_rig.AwaitVerdict();
        constexpr std::chrono::microseconds kCharacter{1042}; // 7E1 at 9600 baud, as set
        const std::chrono::microseconds onTheLine =
            kCharacter * (GetParam().wire == Wire::Serial ? first.size() : 0);
        m_rig.comm.TickChannels(delay + std::chrono::floor<std::chrono::milliseconds>(onTheLine));
        const TerminalStatus before = m_rig.Status();
        m_peer->Send(first);
        EXPECT_TRUE(WaitUntil([&] { return m_rig.Status() != before; }));
        ExpectPollingToResume();
    }

    const Link::Area& m_words = GetParam().words;
    const std::unique_ptr<Peer> m_peer = GetParam().StartPeer();
    Rig m_rig{*m_peer, GetParam().type};
    std::unique_ptr<CacheVariate> m_first;
    std::unique_ptr<CacheVariate> m_second;
};

INSTANTIATE_TEST_SUITE_P(All, Family, testing::ValuesIn(AllLinks()), LinkName);

TEST_P(Family, WordsDoubleWordsAndTextsGoBothWays)
{
    const int memory[] = {0x8001, 0x5678, 0x1234, 0x4142, 0x4300};
    for (int i = 0; i < 5; ++i)
        m_words.Set(*m_peer, i, memory[i]);
    m_words.Set(*m_peer, 63, 63);
    m_rig.Monitor(m_words.Range(0, 64));
    m_rig.Exchange();
    EXPECT_EQ(m_rig.Variable(m_words.At(0))->Read16(), 0x8001);
    EXPECT_EQ(m_rig.Variable(m_words.At(1))->Read32(), 0x12345678);
    EXPECT_EQ(m_rig.Variable(m_words.At(3))->ReadBytes(3), "ABC");
    EXPECT_EQ(m_rig.Variable(m_words.At(63))->Read16(), 63);

    m_rig.Write(m_words.At(0), DataValue::Word(0xFFFE));
    m_rig.Write(m_words.At(1), DataValue{DataTypeMask::DoubleWord, 0x9ABCDEF0});
    m_rig.Write(m_words.At(3), DataValue::Text("x", 3));
    for (int i = 0; i < 4; ++i)
        m_rig.Exchange();
    const int text = GetParam().type == PlcType::OmronCj ? 0x0078 : 0x7800;
    const int written[] = {0xFFFE, 0xDEF0, 0x9ABC, text, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m_words.Get(*m_peer, i), written[i]) << i;
    EXPECT_EQ(m_rig.Variable(m_words.At(1))->Read32(), 0x9ABCDEF0);
    EXPECT_EQ(m_rig.Status(), (TerminalStatus{1, 1, 5}));
}

TEST_P(Family, BitsGoBothWays)
{
    // Sixteen bits that begin off a byte's boundary, or else those of one word.
    const std::optional<Link::Area>& bits = GetParam().bits;
    const auto address = [&](int bit) {
        return bits ? bits->At(bit) : m_words.At(0) + '.' + QString::number(bit);
    };
    const auto shown = [&] {
        int word = 0;
        for (int bit = 0; bit < 16; ++bit)
            word |= m_rig.Variable(address(bit), BitAccess::Yes)->ReadBit().value() << bit;
        return word;
    };
    const auto held = [&] {
        int word = bits ? 0 : m_words.Get(*m_peer, 0);
        for (int bit = 0; bits && bit < 16; ++bit)
            word |= bits->Get(*m_peer, bit) << bit;
        return word;
    };

    m_words.Set(*m_peer, 0, 0x8083);
    for (int bit = 0; bits && bit < 16; ++bit)
        bits->Set(*m_peer, bit, 0x8083 >> bit & 1);
    m_rig.Monitor(bits ? bits->Range(0, 16) : m_words.Range(0, 1));
    m_rig.Exchange();
    EXPECT_EQ(shown(), 0x8083);

    m_rig.Write(address(1), DataValue::Bit(false));
    m_rig.Write(address(10), DataValue::Bit(true));
    for (int i = 0; i < 3; ++i)
        m_rig.Exchange();
    EXPECT_EQ(held(), 0x8481);
    EXPECT_EQ(shown(), 0x8481);
}

TEST_P(Family, AReplyMayDribbleIn)
{
    MonitorLookalikes();
    m_peer->HoldReplies(true);
    for (const char byte : m_rig.Request().reply) {
        // The pause decides nothing; it only lets the bytes be fetched one by one.
        EXPECT_TRUE(m_rig.IsQuietFor(30ms));
        m_peer->Send(QByteArray(1, byte));
        std::this_thread::sleep_for(1ms);
    }
    m_rig.AwaitVerdict();
    EXPECT_EQ(m_first->Read16(), 1000);
    EXPECT_EQ(m_rig.Status(), (TerminalStatus{1, 1, 1}));
}

TEST_P(Family, AReplyASecondAfterItsTimeoutIsNotTakenForTheNext)
{
    MonitorLookalikes();
    m_peer->HoldReplies(true);
    const PeerRequest first = m_rig.Request();
    m_rig.comm.TickChannels(2s);
    for (int turn = 0; turn < 33; ++turn)
        m_rig.comm.TickChannels(30ms);
    SendUnwanted(first.reply);
    ExpectPollingToResume();
}

TEST_P(Family, ARepeatedReplyIsThrownAwayFiveMillisecondsLater)
{
    ExpectACopyToBeThrownAway(5ms);
}

TEST_P(Family, ARepeatedReplyIsThrownAwayFortyMillisecondsLater)
{
    ExpectACopyToBeThrownAway(40ms);
}

TEST_P(Family, RubbishDoesNotPushAReplyOnToTheNextRequest)
{
    MonitorLookalikes();
    m_peer->HoldReplies(true);
    const PeerRequest first = m_rig.Request();
    SendUnwanted("\x02:rubbish for every parser\x03\r\n");
    m_rig.comm.TickChannels(2970ms); // the first reply's timeout, and a second more
    SendUnwanted(first.reply);
    ExpectPollingToResume();
}

TEST_P(Family, PollingResumesWhenThePlcIsSwitchedOnAgain)
{
    MonitorLookalikes();
    m_peer->SwitchOff();
    m_rig.TimeOutUntilFailed();
    EXPECT_EQ(m_rig.Status(), (TerminalStatus{1, 1, 0, 4, 0, 4}));
    EXPECT_FALSE(m_first->TakeChanged());

    m_peer->SwitchOn();
    EXPECT_TRUE(m_rig.IsQuietFor(9999ms));
    ExpectPollingToResume();
}

} // namespace
} // namespace tessaro::runner
