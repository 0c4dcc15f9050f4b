#pragma once

#include "common/base/pattern.h"

namespace tessaro {

/// Decimal digits whose value fits the type. A larger number must not match: cut down to its low
/// bits it would name another, perfectly valid place in the PLC.
template <typename Number>
class PatternNumber : public Pattern {
public:
    Number Value() const { return LeadingNumber<Number>(GetMatchedText()); }

private:
    std::optional<qsizetype> Accept(QStringView text) override
    {
        PatternAtLeastOne<PatternDigit> digits;
        qsizetype length = 0;
        if (!digits.Match(text, length) || !ParseNumber<Number>(digits.GetMatchedText()))
            return std::nullopt;
        return length;
    }
};

/// The "1.2.D" with which a PLC address and a data block both begin.
struct RemoteAreaPattern {
    bool Match(QStringView text, qsizetype& position)
    {
        PatternConst point(u".");
        return MatchSequence(text, position, channel, point, terminal, point, area);
    }

    PatternNumber<int> channel;
    PatternNumber<int> terminal;
    PatternAtLeastOne<PatternAlpha> area;
};

} // namespace tessaro
