#include "common/base/local_time.h"

#include "common/base/numbers.h"

#include <algorithm>

namespace tessaro {

QString FormatLocalTime(const QDateTime& time)
{
    return time.toLocalTime().toString(u"yyyy.MM.dd HH:mm:ss");
}

std::optional<QDateTime> ParseLocalTime(QStringView text)
{
    const std::vector<std::int64_t> numbers = ScanNumbers(text, u".. ::");
    const auto isField = [](std::int64_t number) { return number >= 0 && number <= 9999; };
    if (numbers.size() != 6 || !std::all_of(numbers.begin(), numbers.end(), isField))
        return std::nullopt;

    const auto field = [&](int index) { return static_cast<int>(numbers[index]); };
    const QDate date(field(0), field(1), field(2));
    const QTime time(field(3), field(4), field(5));
    const QDateTime moment(date, time);
    if (!time.isValid() || !moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace tessaro
