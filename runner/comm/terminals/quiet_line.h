#pragma once

#include <chrono>
#include <optional>

namespace tessaro::runner {

/// Keeps a request off a line that is still talking.
///
/// Most protocols do not say which request a reply answers, so a reply that comes late, or twice,
/// would be taken for that of the next request. Instead of judging such a reply, the terminal sends
/// the next request only onto a line that has fallen quiet: what arrives before then answers
/// nothing and is thrown away. Silence is counted in whole turns, because the bytes heard in a turn
/// may have come at its very end; so at least one whole turn passes between a reply and the next
/// request.
class QuietLine {
public:
    /// `frameGap` is the least silence between two frames. Without it, as for a protocol whose
    /// replies name their requests, the line is always quiet enough.
    explicit QuietLine(std::optional<std::chrono::microseconds> frameGap);

    void OnHeard() { m_heard = true; }

    /// One turn has passed.
    void Elapse(std::chrono::milliseconds elapsed);

    /// A whole reply has come, good or bad.
    void AfterReply();

    /// A reply has not come, or is garbled: it may still be on its way, in full or in part, and
    /// would have been waited for this much longer.
    void AfterLoss(std::chrono::milliseconds owedFor);

    bool IsQuiet() const;

private:
    const std::optional<std::chrono::microseconds> m_frameGap;
    std::chrono::microseconds m_needed{};  // of silence
    std::chrono::microseconds m_longest{}; // wait
    std::chrono::microseconds m_silent{};
    std::chrono::microseconds m_waited{};
    bool m_heard = false; // in this turn
};

} // namespace tessaro::runner
