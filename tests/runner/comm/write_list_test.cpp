#include "runner/comm/terminals/write_list.h"
#include "tests/support/testing.h"

namespace tessaro::runner {
namespace {

// "D1" writes 1 to the word D; the lower-case letters are bits, all of one word.
QString Queued(const QString& writes)
{
    WriteList list;
    for (const QString& write : writes.split(' ')) {
        const int place = write[0].unicode();
        const int number = write[1].digitValue();
        if (write[0].isLower())
            list.Add({{1, "W", 0, 1, place}, DataValue::Bit(number)});
        else
            list.Add({{1, "W", place, 1, -1}, DataValue::Word(number)});
    }

    QStringList waiting;
    while (const std::optional<TaskWriteData> write = list.TakeOldest()) {
        const int place = write->value.IsBit() ? write->target.bit : write->target.start;
        waiting << QChar(place) + QString::number(write->value.number);
    }
    return waiting.join(' ');
}

TEST(WriteList, IsBoundedForEachPlaceAndKeepsWhatMatters)
{
    const std::pair<QString, QString> kCases[] = {
        {"a1 b1 a1 b1 a1", "a1 b1"},
        {"a1 a0", "a1 a0"},
        {"a0 a0 a1 a0 a0", "a0 a1 a0"},
        {"a1 a0 a1 a0 a1 a0", "a1 a0"},
        {"a1 a0 a1 a0 a1", "a1 a0 a1"},
        {"D1 D2 D3 D4", "D1 D4"},
        {"D1 D2 D1", "D1"},
        {"D1 D2 E5 D3 a1", "D1 E5 D3 a1"},
    };
    for (const auto& [writes, waiting] : kCases)
        EXPECT_EQ(Queued(writes), waiting) << writes.toStdString();
}

} // namespace
} // namespace tessaro::runner
