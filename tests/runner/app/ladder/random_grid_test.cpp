#include "tests/runner/app/ladder/ladder_fixture.h"

#include <bitset>
#include <random>

namespace tessaro::runner {
namespace {

constexpr int kRows = 5;
constexpr int kContacts = 16;
constexpr int kCoils = 10;

using Contacts = std::bitset<kContacts>;
using Coils = std::bitset<kCoils>;

// What a drawing means, worked out from its characters alone. A point is the left edge of a cell.
Coils FloodFill(const LadderDrawing& drawing, Contacts contacts)
{
    bool powered[kRows + 1][kLdColumns + 1] = {};
    Coils coils;
    for (bool spreading = true; std::exchange(spreading, false);) {
        const auto pass = [&spreading](bool from, bool& to) {
            spreading |= from && !to;
            to |= from;
        };
        for (int row = 0; row < kRows; ++row) {
            pass(true, powered[row][0]);
            for (int column = 0; column < kLdColumns; ++column) {
                bool& here = powered[row][column];
                bool& right = powered[row][column + 1];
                bool& below = powered[row + 1][column];
                if (drawing[row][2 * column] == '|') {
                    pass(here, below);
                    pass(below, here);
                }
                const char symbol = drawing[row][2 * column + 1];
                if (symbol == '-') {
                    pass(here, right);
                    pass(right, here);
                } else if (std::isalpha(symbol)) {
                    const bool on = contacts[std::tolower(symbol) - 'a'];
                    pass(here && on == (symbol >= 'a'), right);
                } else if (std::isdigit(symbol)) {
                    coils[symbol - '0'] = here;
                }
            }
        }
    }
    return coils;
}

// Few grids drawn by pure chance are valid, so each is the last valid one with a few cells changed.
LadderDrawing Mutate(LadderDrawing drawing, std::mt19937& random)
{
    const auto redraw = [&](int row, int column) {
        const char contact = static_cast<char>((random() % 3 ? 'a' : 'A') + random() % kContacts);
        const char symbols[] = {' ', ' ', '-', '-', contact, contact, '0'};
        drawing[row][2 * column + 1] = symbols[random() % std::size(symbols)];
    };
    for (int changes = 1 + random() % 3; changes > 0; --changes) {
        const int row = random() % kRows;
        const int column = random() % kLdColumns;
        if (column == 0 || row == kRows - 1 || random() % 2) {
            redraw(row, column);
            continue;
        }
        char& edge = drawing[row][2 * column];
        edge = edge == '|' ? ' ' : '|';
        if (random() % 2)
            redraw(row + 1, column - random() % 2);
    }

    int coils = 0; // each gets a bit of its own
    for (std::string& row : drawing) {
        for (char& symbol : row) {
            if (std::isdigit(symbol))
                symbol = coils < kCoils ? static_cast<char>('0' + coils++) : ' ';
        }
    }
    return drawing;
}

TEST_F(LadderRun, EveryAcceptedStepDoesWhatItsDrawingMeans)
{
    constexpr int kWalks = 20;
    constexpr int kAttempts = 1500;
    constexpr int kScans = 8;

    std::mt19937 random(1);
    int branched = 0;
    for (int walk = 0; walk < kWalks; ++walk) {
        LadderDrawing valid(kRows, std::string(2 * kLdColumns, ' '));
        valid[0] = " a - - - - - 0";
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const LadderDrawing drawing = Mutate(valid, random);
            std::optional<LdRunScript> script = Compile(DrawStep(drawing));
            if (!script)
                continue;
            valid = drawing;
            branched += drawing[1].find('|') != std::string::npos;

            for (int scan = 0; scan < kScans; ++scan) {
                const Contacts contacts(random() | random());
                for (int bit = 0; bit < kContacts; ++bit)
                    SetBit(0, bit, contacts[bit]);
                SetWord(1, 0);
                script->RunLadderScan();

                Coils coils;
                for (int bit = 0; bit < kCoils; ++bit)
                    coils[bit] = Bit(1, bit);
                ASSERT_EQ(coils, FloodFill(drawing, contacts))
                    << testing::PrintToString(drawing) << " with " << contacts;
            }
        }
    }
    EXPECT_GT(branched, 1000) << "too few steps of three rows or more to tell anything";
}

} // namespace
} // namespace tessaro::runner
