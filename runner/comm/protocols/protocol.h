#pragma once

#include "common/model/plc_family.h"
#include "runner/comm/variables/cache_block.h"
#include "runner/comm/variables/data_value.h"

#include <memory>
#include <vector>

namespace tessaro::runner {

/// What one request is about.
struct TaskTarget {
    int station = 0;
    QString area;
    int start = 0;
    int count = 0; ///< bits of a bit area, words of a word area
    int bit = 0;   ///< of a bit that is written into a word

    bool operator==(const TaskTarget&) const = default;
};

/// How many bits or words a write of the value covers.
int WriteCount(const DataValue& value);

enum class Verdict {
    Complete,
    Incomplete, ///< more bytes are needed
    Refused,    ///< the PLC has answered with an error
    Garbled,    ///< not the answer to this request, which may therefore still come
};

struct Reply {
    Verdict verdict;
    QByteArray data; ///< of a complete read, as its block stores it
};

/// No reply is this long.
inline constexpr int kReceiveCapacity = 1024;

/// A PLC family's language: targets become frames, and received bytes a verdict. It knows neither
/// device nor time, and remembers at most the number of its last request.
class Protocol {
public:
    virtual ~Protocol() = default;

    /// The requests that read a range, whose data follow each other in its block. None for a range
    /// that the family does not have or that cannot be asked for.
    std::vector<TaskTarget> SplitRead(const TaskTarget& range) const;

    /// Whether the family has the target, and the value suits it and fits in one frame.
    bool CanWrite(const TaskTarget& target, const DataValue& value) const;

    // All that follows takes only ranges and targets that those two have accepted.

    virtual std::shared_ptr<CacheVariateBlock> NewBlock(const TaskTarget& range) const;

    /// The bytes that a read of the target yields.
    virtual int DataSize(const TaskTarget& target) const;

    virtual QByteArray BuildRead(const TaskTarget& target) = 0;
    virtual QByteArray BuildWrite(const TaskTarget& target, const DataValue& value) = 0;

    // These judge everything received since the last request was built.
    virtual Reply ParseRead(const QByteArray& received, const TaskTarget& target) const = 0;
    virtual Verdict ParseWrite(const QByteArray& received, const TaskTarget& target) const = 0;

    /// Whether a reply names its request, and so cannot be taken for that of another.
    bool NumbersItsRequests() const { return m_traits.numbersRequests; }

protected:
    /// The limits are what one frame can carry.
    struct Traits {
        int mostBitsRead = 0;
        int mostWordsRead = 0;
        int mostWordsWritten = 0;
        bool splitsLongReads = false;
        bool numbersRequests = false;
        bool sendsStation = true;
    };

    Protocol(PlcType type, const Traits& traits);

    bool IsBitArea(const TaskTarget& target) const;
    virtual bool CanAddress(const TaskTarget& target) const;

private:
    TerminationHelper m_family;
    Traits m_traits;
};

} // namespace tessaro::runner
