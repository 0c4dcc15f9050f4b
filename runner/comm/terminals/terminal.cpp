#include "runner/comm/terminals/terminal.h"

#include <algorithm>
#include <functional>

namespace tessaro::runner {
namespace {

using std::chrono::milliseconds;
using Result = TermCommStats::Result;

constexpr milliseconds kReplyTimeout{2000};
constexpr milliseconds kReconnectPeriod{10000};
constexpr int kMostSends = 3;

} // namespace

RnTerm::RnTerm(const NodeInfo& info, std::unique_ptr<Protocol> protocol,
               std::shared_ptr<AsyIODevice> device, HearsReplies hearsReplies,
               std::chrono::microseconds characterTime, const TurnClock& clock,
               std::function<void()> onExchangeEnded)
    : m_id(info.id)
    , m_station(info.station)
    , m_protocol(std::move(protocol))
    , m_device(std::move(device))
    , m_hearsReplies(hearsReplies)
    , m_onExchangeEnded(std::move(onExchangeEnded))
    , m_quiet(QuietLine::Need{m_protocol && !m_protocol->NumbersItsRequests()}, characterTime,
              clock)
{
    if (hearsReplies == HearsReplies::Yes)
        m_device->SetListener([this] { TerminalReceive(); });
}

TerminalStatus RnTerm::GetStatus() const
{
    const std::lock_guard lock(m_mutex);
    TerminalStatus status = m_stats.GetStatus();
    status.terminal = m_id;
    return status;
}

std::optional<TurnClock::Clock::time_point> RnTerm::QuietFrom() const
{
    const std::lock_guard lock(m_mutex);
    if (m_exchange || m_reconnect)
        return std::nullopt;
    return m_quiet.QuietFrom();
}

TaskMonitorData* RnTerm::AddMonitorTask(const DataBlock& range)
{
    if (!m_protocol)
        return nullptr;
    const std::lock_guard lock(m_mutex);
    const TaskTarget whole{m_station, range.area, range.start, range.count};
    std::vector<TaskTarget> parts = m_protocol->SplitRead(whole);
    if (parts.empty())
        return nullptr;
    m_monitorTasks.push_back(std::make_unique<TaskMonitorData>(
        std::move(parts), m_protocol->NewBlock(whole), milliseconds(range.elapse)));
    return m_monitorTasks.back().get();
}

// A request that is out stays outstanding, so that its reply is not left for the next one.
void RnTerm::RemoveMonitorTask(const TaskMonitorData& task)
{
    const std::lock_guard lock(m_mutex);
    if (m_exchange && m_exchange->reader == &task)
        m_exchange->reader = nullptr;
    std::erase_if(m_monitorTasks, [&](const auto& owned) { return owned.get() == &task; });
}

void RnTerm::ReadBack(TaskMonitorData& task)
{
    const std::lock_guard lock(m_mutex);
    task.ReadBack();
}

void RnTerm::AddWriteTask(const PlcAddress& address, const DataValue& value)
{
    const std::lock_guard lock(m_mutex);
    const TaskTarget target{m_station, address.area, address.address, WriteCount(value),
                            address.bit};
    if (m_protocol && m_protocol->CanWrite(target, value))
        m_waitingWrites.Add({target, value});
}

bool RnTerm::HasWritesLeft() const
{
    const std::lock_guard lock(m_mutex);
    return m_write || !m_waitingWrites.IsEmpty();
}

void RnTerm::Tick(milliseconds elapsed)
{
    const std::lock_guard lock(m_mutex);
    for (const auto& task : m_monitorTasks)
        task->Elapse(elapsed);

    if (m_reconnect) {
        TickReconnect(elapsed);
        return;
    }
    if (m_exchange && (m_exchange->busy += elapsed) >= kReplyTimeout)
        TerminalTimeout();
    if (!m_exchange && !m_reconnect && m_quiet.IsQuiet())
        StartNextExchange();
}

void RnTerm::TickReconnect(milliseconds elapsed)
{
    std::future<bool>& attempt = m_reconnect->attempt;
    bool reconnected = false;
    if (!attempt.valid() && (m_reconnect->elapsed += elapsed) >= kReconnectPeriod) {
        m_reconnect->elapsed = {};

        // The port is the listener's, whose request may be on its way out.
        if (m_hearsReplies == HearsReplies::Yes)
            attempt = m_device->Reopen();
        else
            reconnected = true;
    }
    if (attempt.valid() && attempt.wait_for(milliseconds(0)) == std::future_status::ready)
        reconnected = attempt.get();
    if (reconnected) {
        m_reconnect.reset();
        m_stats.ResetUnanswered();
    }
}

void RnTerm::TerminalTimeout()
{
    if (m_exchange->reader)
        m_exchange->reader->OnTimeout();
    m_exchange.reset();
    m_quiet.AfterLoss({});
    m_stats.RecordResult(Result::Timeout);
    if (m_stats.GetStatus().HasFailed())
        m_reconnect = TaskReconnect{};
}

// An overdue read goes before a write, but never two in a row: neither kind can starve the other.
void RnTerm::StartNextExchange()
{
    const bool writeWaits = HasWriteTask();
    TaskMonitorData* reader = nullptr;
    if (!(writeWaits && m_lastWasRead))
        reader =
            NextMonitorTask(writeWaits ? &TaskMonitorData::IsOverdue : &TaskMonitorData::IsDue);

    if (reader)
        StartRead(*reader, writeWaits);
    else if (writeWaits)
        StartWrite();
}

bool RnTerm::HasWriteTask()
{
    if (!m_write || m_write->sends == kMostSends)
        m_write = m_waitingWrites.TakeOldest();
    return m_write.has_value();
}

TaskMonitorData* RnTerm::NextMonitorTask(bool (TaskMonitorData::*isReady)() const)
{
    for (std::size_t i = 0; i < m_monitorTasks.size(); ++i) {
        const std::size_t index = (m_nextMonitorTask + i) % m_monitorTasks.size();
        if (TaskMonitorData& task = *m_monitorTasks[index]; std::invoke(isReady, task)) {
            m_nextMonitorTask = index + 1;
            return &task;
        }
    }
    return nullptr;
}

void RnTerm::StartRead(TaskMonitorData& task, bool aheadOfWrites)
{
    const TaskTarget& target = task.GetNextPart();
    task.OnRequest(aheadOfWrites);
    Send(m_protocol->BuildRead(target), {.target = target, .reader = &task});
}

void RnTerm::StartWrite()
{
    ++m_write->sends;
    Send(m_protocol->BuildWrite(m_write->target, m_write->value),
         {.target = m_write->target, .isWrite = true});
}

void RnTerm::Send(const QByteArray& frame, Exchange exchange)
{
    if (m_hearsReplies == HearsReplies::Yes)
        m_device->FlushDeviceInput();

    const TurnClock::Clock::time_point writing = m_quiet.Now();
    // The values that answer a deaf terminal's read could only end up in the listener's blocks.
    if (m_hearsReplies == HearsReplies::Yes || exchange.isWrite)
        m_device->Write(frame);

    m_quiet.OnRequest(frame.size(), writing);
    m_stats.RecordRequest();
    m_errorCounted = false;
    m_lastWasRead = !exchange.isWrite;
    m_exchange = std::move(exchange);
}

void RnTerm::TerminalReceive()
{
    // Taken first, so that neither a clock moved on once the bytes have come nor the lock, which a
    // request being sent holds, can make them heard later.
    const TurnClock::Clock::time_point now = m_quiet.Now();
    const std::lock_guard lock(m_mutex);
    const QByteArray bytes = m_device->Read();
    if (bytes.isEmpty())
        return;
    m_quiet.OnHeard(now);
    if (m_reconnect)
        return;
    if (!m_exchange) {
        // One error, in however many pieces the unwanted bytes come.
        if (!std::exchange(m_errorCounted, true))
            m_stats.RecordResult(Result::ProtocolError);
        return;
    }

    QByteArray& received = m_exchange->received;
    if (received.size() + bytes.size() >= kReceiveCapacity)
        received.clear();
    received += bytes;

    const Reply reply = m_exchange->isWrite
        ? Reply{m_protocol->ParseWrite(received, m_exchange->target)}
        : m_protocol->ParseRead(received, m_exchange->target);
    if (reply.verdict == Verdict::Incomplete)
        return;
    if (reply.verdict != Verdict::Garbled && !AnswersTheRequest(received)) {
        received.clear();
        return;
    }
    Finish(reply);
    m_onExchangeEnded();
}

// A whole frame that comes sooner than the line could have carried the reply answers an earlier
// request, and so does a copy of it that comes later, in the time a reply could take.
bool RnTerm::AnswersTheRequest(const QByteArray& frame)
{
    std::vector<QByteArray>& early = m_exchange->early;
    if (std::ranges::find(early, frame) != early.end())
        return false;
    if (m_quiet.AfterReply(frame.size()))
        return true;
    early.push_back(frame);
    return false;
}

void RnTerm::Finish(const Reply& reply)
{
    const bool ok = reply.verdict == Verdict::Complete;
    if (reply.verdict == Verdict::Garbled)
        m_quiet.AfterLoss(kReplyTimeout - m_exchange->busy);
    if (ok && m_exchange->isWrite)
        m_write.reset();

    if (TaskMonitorData* reader = m_exchange->reader; reader && ok)
        reader->OnData(reply.data);
    else if (reader)
        reader->OnError();

    m_stats.RecordResult(ok ? Result::Ok : Result::ProtocolError);
    m_errorCounted = !ok;
    m_exchange.reset();
}

} // namespace tessaro::runner
