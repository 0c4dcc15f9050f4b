#include "runner/comm/terminals/statistics.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

constexpr std::size_t kResultsKept = 50;

} // namespace

void TermCommStats::RecordRequest()
{
    Append(Result::Pending);
    m_unanswered = std::min(m_unanswered + 1, kMostUnanswered + 1);
}

void TermCommStats::RecordResult(Result result)
{
    if (!m_results.empty() && m_results.back() == Result::Pending)
        m_results.pop_back();
    Append(result);
    if (result != Result::Timeout)
        ResetUnanswered();
}

TerminalStatus TermCommStats::GetStatus() const
{
    const auto count = [this](Result result) {
        return static_cast<int>(std::ranges::count(m_results, result));
    };
    return {.ok = count(Result::Ok),
            .timeouts = count(Result::Timeout),
            .protocolErrors = count(Result::ProtocolError),
            .unanswered = m_unanswered};
}

void TermCommStats::Append(Result result)
{
    if (m_results.size() == kResultsKept)
        m_results.pop_front();
    m_results.push_back(result);
}

} // namespace tessaro::runner
