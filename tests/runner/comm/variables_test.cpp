#include "runner/comm/communication.h"
#include "runner/comm/variables/cache_block.h"
#include "runner/comm/variables/system_variables.h"
#include "tests/support/testing.h"

#include <climits>

namespace tessaro::runner {
namespace {

std::shared_ptr<CacheVariateBlock> Block(const char* hex, ByteOrder order, int bitOffset = 0)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    auto block = std::make_shared<CacheVariateBlock>(bytes.size(), order, bitOffset);
    block->StoreBlockData(bytes);
    return block;
}

TEST(CacheBlock, EachFamilyHasItsOrderOfBytesAndBits)
{
    const struct {
        ByteOrder order;
        std::uint16_t word;
        std::uint32_t doubleWord;
        QByteArray text;
        std::vector<int> bitsOn;
    } kCases[] = {
        {ByteOrder::HighFirst, 0x0102, 0x83040102, "\x01\x02\x83", {0, 9}},
        {ByteOrder::HighFirstBitsByValue, 0x0102, 0x83040102, "\x01\x02\x83", {1, 8}},
        {ByteOrder::LowFirst, 0x0201, 0x04830201, "\x02\x01\x04", {0, 9}},
    };
    for (const auto& [order, word, doubleWord, text, bitsOn] : kCases) {
        const auto block = Block("FFFF 0102 8304", order);
        const auto variable = CreateCacheVariateRef(block, 1, -1, BitAccess::No);
        EXPECT_EQ(variable->Read16(), word);
        EXPECT_EQ(variable->Read32(), doubleWord);
        EXPECT_EQ(variable->ReadBytes(3), text);

        std::vector<int> found;
        for (int bit = 0; bit < 16; ++bit) {
            if (CreateCacheVariateRef(block, 1, bit, BitAccess::Yes)->ReadBit().value())
                found.push_back(bit);
        }
        EXPECT_EQ(found, bitsOn);
    }
}

TEST(CacheBlock, NothingIsReadOrStoredOutsideIt)
{
    const auto block = Block("41424344", ByteOrder::HighFirst);
    block->StoreBlockData("abcdef");
    block->StoreBlockData("A");
    EXPECT_EQ(block->ReadBytes(0, 4), "Abcd");
    for (const int length : {5, -1, INT_MAX})
        EXPECT_FALSE(block->ReadBytes(0, length));
    EXPECT_FALSE(block->Read16(3));
    EXPECT_FALSE(block->Read16(-1));
    EXPECT_FALSE(block->Read32(2));
    EXPECT_FALSE(block->ReadBit(4, 0));

    // Swapping the last pair, or passing the start's offset, would leave the block.
    EXPECT_FALSE(Block("414243", ByteOrder::LowFirst)->ReadBytes(0, 3));
    EXPECT_EQ(Block("80", ByteOrder::LowFirst, 3)->ReadBit(0, 4), true);
    EXPECT_FALSE(Block("80", ByteOrder::LowFirst, 3)->ReadBit(0, 5));
}

TEST(CacheBlock, TheFirstReplyAndEveryDifferentOneFlagAllItsVariables)
{
    const auto block = std::make_shared<CacheVariateBlock>(4, ByteOrder::HighFirst);
    const auto early = CreateCacheVariateRef(block, 0, -1, BitAccess::No);
    EXPECT_FALSE(early->TakeChanged());

    block->StoreBlockData(QByteArray(4, '\0'));
    const auto late = CreateCacheVariateRef(block, 1, -1, BitAccess::No);
    EXPECT_TRUE(early->TakeChanged());
    EXPECT_TRUE(late->TakeChanged());

    block->StoreBlockData(QByteArray(4, '\0'));
    EXPECT_FALSE(early->TakeChanged());

    block->StoreBlockData(QByteArray::fromHex("00000001"));
    EXPECT_TRUE(early->TakeChanged());
    EXPECT_TRUE(late->TakeChanged());
    EXPECT_FALSE(late->TakeChanged());
}

class LocalValues : public testing::Test {
protected:
    std::unique_ptr<CacheVariate> Variable(QStringView address, BitAccess bitAccess = BitAccess::No)
    {
        return m_comm.CreateVariable(ParseAddress(address).value(), bitAccess, MonitorScope::Page);
    }
    void Write(QStringView address, const DataValue& value)
    {
        m_comm.WriteVariable(ParseAddress(address).value(), value);
    }

    Communication m_comm;
};

TEST_F(LocalValues, TheInternalMemoryHoldsBitsWordsAndDoubleWords)
{
    Write(u"@D5.12", DataValue::Bit(true));
    Write(u"@D5.0", DataValue::Bit(true));
    EXPECT_EQ(Variable(u"@D5")->Read16(), 0x0110);
    Write(u"@D5.0", DataValue::Bit(false));
    EXPECT_EQ(Variable(u"@D5")->Read16(), 0x0010);
    EXPECT_EQ(Variable(u"@D5.12", BitAccess::Yes)->ReadBit(), true);
    EXPECT_EQ(Variable(u"@D5.4", BitAccess::Yes)->ReadBit(), false);
    EXPECT_FALSE(Variable(u"@D5", BitAccess::Yes)->ReadBit());

    Write(u"@D1998", DataValue{DataTypeMask::DoubleWord, 0x12345678});
    Write(u"@D1999", {DataTypeMask::Word, 0xFFFFFFFE});
    m_comm.CloseChannels();
    EXPECT_EQ(Variable(u"@D1998")->Read32(), 0x1234FFFE);
    EXPECT_FALSE(Variable(u"@D1999")->Read32());
    EXPECT_FALSE(Variable(u"@D32773")->Read16());
}

TEST_F(LocalValues, OnlyAWriteThatFitsFlagsTheVariables)
{
    const auto variable = Variable(u"@D0");
    EXPECT_TRUE(variable->TakeChanged());

    Write(u"@D1999", DataValue{DataTypeMask::DoubleWord, 1});
    Write(u"@D2000", DataValue::Word(1));
    Write(u"@D32768", DataValue::Word(1));
    Write(u"@D0.16", DataValue::Bit(true));
    Write(u"@D0", DataValue::Bit(true));
    Write(u"@D0", DataValue::Text("AB", 2));
    Write(u"@second", DataValue::Word(1));
    Write(u"1.1.D0", DataValue::Word(1));
    EXPECT_FALSE(variable->TakeChanged());
    EXPECT_EQ(variable->Read16(), 0);

    Write(u"@D7", DataValue::Word(1));
    EXPECT_TRUE(variable->TakeChanged());
}

TEST_F(LocalValues, SystemVariablesGoByName)
{
    const auto blink = Variable(u"@sec_0.1", BitAccess::Yes);
    m_comm.TickSystemVariables();
    EXPECT_EQ(blink->ReadBit(), true);
    EXPECT_FALSE(m_comm.CreateVariable({.area = "century"}, BitAccess::No, MonitorScope::Page));
}

TEST(SystemVariables, TheFlagsPulse)
{
    const std::pair<QStringView, std::string> kPatterns[] = {
        {u"sec_0.1", "#.#.#.#.#.#.#.#.#.#.#."},     {u"sec_0.5", "#....#....#....#....#."},
        {u"sec_0.5_off", "#.........#.........#."}, {u"sec_0.5_on", ".....#.........#......"},
        {u"sec_1", "#.........#.........#."},       {u"sec_1_off", "#...................#."},
        {u"sec_1_on", "..........#..........."},
    };
    for (const auto& [name, pattern] : kPatterns) {
        SystemVariableStore store;
        const auto flag = store.CreateSystemVariable(name);
        std::string seen;
        while (seen.size() < pattern.size()) {
            store.Tick({});
            seen += flag->ReadBit().value() ? '#' : '.';
        }
        EXPECT_EQ(seen, pattern) << name.toString().toStdString();
    }
}

TEST(SystemVariables, TheClockIsTakenOverOnTheSixthTick)
{
    const QDateTime sunday({2013, 9, 22}, {8, 5, 3});
    SystemVariableStore store;
    const auto year = store.CreateSystemVariable(u"year");
    EXPECT_TRUE(year->TakeChanged());
    for (int tick = 0; tick < 5; ++tick)
        store.Tick(sunday);
    EXPECT_FALSE(year->TakeChanged());
    EXPECT_EQ(year->Read16(), 0);

    store.Tick(sunday);
    EXPECT_TRUE(year->TakeChanged());
    std::vector<std::uint32_t> fields;
    for (const auto* name : {u"year", u"month", u"day", u"hour", u"minute", u"second", u"week"})
        fields.push_back(store.CreateSystemVariable(name)->Read32().value());
    EXPECT_THAT(fields, testing::ElementsAre(2013, 9, 22, 8, 5, 3, 7));
}

} // namespace
} // namespace tessaro::runner
