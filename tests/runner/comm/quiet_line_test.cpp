#include "runner/comm/terminals/quiet_line.h"
#include "tests/support/testing.h"

namespace tessaro::runner {
namespace {

using namespace std::chrono_literals;

// Modbus RTU at 9600 baud, 8N1: a read of five registers is 8 bytes out and 15 back, 24 ms on the
// line. The PLC answers 5 ms after the request, so each reply is whole 29 ms after its request.
struct HeldTerminal {
    static constexpr std::chrono::microseconds kGap{3647}; // 3.5 characters

    // An exchange whose reply is whole so long after the request began to be written, the
    // terminal having been held so long before it noted the request. Whether the reply is taken.
    bool Exchange(std::chrono::milliseconds after = 29ms, std::chrono::milliseconds held = 0ms)
    {
        const TurnClock::Clock::time_point writing = quiet.Now();
        clock.Pass(held);
        quiet.OnRequest(8, writing);
        clock.Pass(std::max(after - held, 0ms));
        quiet.OnHeard(writing + after); // as the bytes came, though the terminal was held
        const bool taken = quiet.AfterReply(15);
        if (!taken)
            quiet.AfterLoss(0ms);
        silence = quiet.QuietFrom() - quiet.Now();
        clock.Pass(2s);
        return taken;
    }

    void Exchanges(int count)
    {
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(Exchange());
    }

    TurnClock clock;
    QuietLine quiet{QuietLine::Need::Yes, 1042us, clock};
    TurnClock::Clock::duration silence{}; // after the last reply
};

// The terminal held for 10 ms between writing a request and noting it: a reply in the line's time
// seems to come too soon, but only because of the hold. It is not held against the line, which
// earns the gap with the others and keeps it. While the line has the gap such a reply is not
// taken, as it might be a copy; one that would come too soon without the hold still is a copy,
// even when it comes while the terminal is held.
TEST(QuietLine, ATerminalHeldAfterWritingARequestIsNotTakenForALineTooQuick)
{
    struct Case {
        const char* name;
        int before; // replies in the line's time
        std::chrono::milliseconds after;
        std::chrono::milliseconds held;
        bool taken;
        bool keepsTheGap;
    };
    const Case cases[] = {
        {"while the line proves itself", 15, 29ms, 10ms, true, true},
        {"once it has earned the gap", 30, 29ms, 10ms, false, true},
        {"a copy, once it has earned the gap", 30, 15ms, 10ms, false, false},
        {"a copy while the terminal is held longer", 30, 15ms, 30ms, false, false},
    };
    for (const Case& c : cases) {
        HeldTerminal terminal;
        terminal.Exchanges(c.before);
        EXPECT_EQ(terminal.Exchange(c.after, c.held), c.taken) << c.name;
        terminal.Exchanges(31 - c.before);
        EXPECT_EQ(terminal.silence == HeldTerminal::kGap, c.keepsTheGap) << c.name;
    }
}

} // namespace
} // namespace tessaro::runner
