#pragma once

#include "common/base/numbers.h"
#include "platform/strings.h"

namespace tessaro {

/// One piece of a hand-written parser. A parser runs its patterns in a fixed order over one
/// position; repetitions are greedy and nothing is ever given back.
class Pattern {
public:
    virtual ~Pattern() = default;

    /// Tests the text at the position, which may be its end. On success the position moves past
    /// the accepted piece, and the piece is remembered until the next match.
    bool Match(QStringView text, qsizetype& position);

    /// The piece that the last match accepted; empty when it failed.
    QStringView GetMatchedText() const { return m_matched; }

private:
    /// How many code units at the front of the text are accepted.
    virtual std::optional<qsizetype> Accept(QStringView text) = 0;

    QStringView m_matched;
};

/// Matches the patterns one after another, and stops at the first that fails.
template <typename... Patterns>
bool MatchSequence(QStringView text, qsizetype& position, Patterns&&... patterns)
{
    return (patterns.Match(text, position) && ...);
}

/// A literal, which must outlive the pattern.
class PatternConst : public Pattern {
public:
    explicit PatternConst(QStringView literal);

private:
    std::optional<qsizetype> Accept(QStringView text) override;

    QStringView m_literal;
};

/// One code unit of a set, which must outlive the pattern.
class PatternInString : public Pattern {
public:
    explicit PatternInString(QStringView set);

private:
    std::optional<qsizetype> Accept(QStringView text) override;

    QStringView m_set;
};

/// One code unit for which the predicate holds.
template <bool (*Predicate)(QChar)>
class PatternFunc_ : public Pattern {
    std::optional<qsizetype> Accept(QStringView text) override
    {
        if (text.isEmpty() || !Predicate(text.front()))
            return std::nullopt;
        return 1;
    }
};

inline bool IsLetter(QChar c)
{
    return c.isLetter();
}

inline bool IsBlank(QChar c)
{
    return c == u' ';
}

using PatternDigit = PatternFunc_<IsDecimalDigit>;
using PatternHex = PatternFunc_<IsHexDigit>;
using PatternAlpha = PatternFunc_<IsLetter>;
using PatternSpace = PatternFunc_<IsBlank>;

/// As many repetitions of a pattern as there are, and at least `Least`.
template <typename Repeated, int Least>
class PatternRepeat : public Pattern {
    std::optional<qsizetype> Accept(QStringView text) override
    {
        Repeated repeated;
        qsizetype position = 0;
        qsizetype count = 0;
        while (repeated.Match(text, position))
            ++count;
        if (count < Least)
            return std::nullopt;
        return position;
    }
};

template <typename Repeated>
using PatternZeroOrMore = PatternRepeat<Repeated, 0>;

template <typename Repeated>
using PatternAtLeastOne = PatternRepeat<Repeated, 1>;

using PatternMultSpace = PatternZeroOrMore<PatternSpace>;

/// Nothing, but only at the end of the text.
class PatternEndLine : public Pattern {
    std::optional<qsizetype> Accept(QStringView text) override;
};

} // namespace tessaro
