#include "tests/runner/app/ladder/ladder_fixture.h"
#include "tests/runner/app/ladder/reference_compiler.h"

#include <bitset>
#include <iostream>
#include <map>
#include <random>

namespace tessaro::runner {
namespace {

constexpr int kMostRows = 8;
constexpr int kContacts = 16;
constexpr int kCoils = 10;

using Contacts = std::bitset<kContacts>;
using Coils = std::bitset<kCoils>;

struct Outputs {
    Coils coils;
    int boxes = 0; // that have power

    bool operator==(const Outputs&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outputs& outputs)
    {
        return out << outputs.coils << " and " << outputs.boxes << " boxes";
    }
};

// What a drawing means, worked out from its characters alone. A point is the left edge of a cell.
// Edges are taken as in the first scan after a compile: a rising one passes power, a falling one
// does not.
Outputs FloodFill(const LadderDrawing& drawing, Contacts contacts)
{
    const int rows = static_cast<int>(drawing.size());
    bool powered[kMostRows + 1][kLdColumns + 1] = {};
    Outputs outputs;
    for (bool spreading = true; std::exchange(spreading, false);) {
        const auto pass = [&spreading](bool from, bool& to) {
            spreading |= from && !to;
            to |= from;
        };
        outputs = {};
        for (int row = 0; row < rows; ++row) {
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
                } else if (std::isalpha(symbol) && symbol != 'v') {
                    const bool on = contacts[std::tolower(symbol) - 'a'];
                    pass(here && on == (symbol >= 'a'), right);
                } else if (symbol == '^') {
                    pass(here, right);
                } else if (std::isdigit(symbol)) {
                    outputs.coils[symbol - '0'] = here;
                } else if (symbol == '[') {
                    outputs.boxes += here;
                }
            }
        }
    }
    return outputs;
}

// The rows down to the last that holds something.
int Depth(const LadderDrawing& drawing)
{
    const auto last = std::ranges::find_if(drawing.rbegin(), drawing.rend(), [](const auto& row) {
        return row.find_first_not_of(' ') != std::string::npos;
    });
    return static_cast<int>(drawing.rend() - last);
}

// Few grids drawn by pure chance are valid, so each is the last valid one with a few cells changed.
LadderDrawing Mutate(LadderDrawing drawing, std::mt19937& random)
{
    const int rows = static_cast<int>(drawing.size());
    const auto redraw = [&](int row, int column) {
        const char contact = static_cast<char>((random() % 3 ? 'a' : 'A') + random() % kContacts);
        const char symbols[] = {' ',     ' ',     ' ', '-', '-', '-', contact,
                                contact, contact, '0', '0', '^', 'v', '['};
        drawing[row][2 * column + 1] = symbols[random() % std::size(symbols)];
    };
    // Rows below the first empty one would only make the step invalid.
    const int reach = std::min(rows, Depth(drawing) + 1);
    for (int changes = 1 + random() % 3; changes > 0; --changes) {
        const int row = random() % reach;
        const int column = random() % kLdColumns;
        if (column == 0 || row == rows - 1 || random() % 2) {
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
        for (int column = 0; column < kLdColumns; ++column) {
            char& symbol = row[2 * column + 1];
            if (std::isdigit(symbol))
                symbol = coils < kCoils ? static_cast<char>('0' + coils++) : ' ';
            if (symbol == '[' && column + 1 < kLdColumns)
                row[2 * column + 3] = ' ';
            else if (symbol == '[')
                symbol = ' ';
        }
    }
    return drawing;
}

bool HasEdges(const LadderDrawing& drawing)
{
    return std::ranges::any_of(drawing, [](const std::string& row) {
        return row.find_first_of("^v") != std::string::npos;
    });
}

// Set the environment's TESSARO_RANDOM_STEPS to try more steps than the default.
int StepsToTry()
{
    const QByteArray steps = qgetenv("TESSARO_RANDOM_STEPS");
    return steps.isEmpty() ? 30000 : steps.toInt();
}

TEST_F(LadderRun, EveryStepIsAcceptedAsTheReferenceDoesAndScansAsItsDrawingMeans)
{
    constexpr int kWalk = 1500;
    constexpr int kScans = 4;

    const LdCheckerForPage checker(m_dataSet);
    std::mt19937 random(1);
    std::map<int, std::array<int, 2>> tried; // by rows: refused, accepted
    std::map<int, int> deepest;              // accepted, by the rows in use
    for (int step = 0; step < StepsToTry();) {
        const int rows = 3 + (step / kWalk) % (kMostRows - 2);
        LadderDrawing valid(rows, std::string(2 * kLdColumns, ' '));
        valid[0] = " a - - - - - 0";
        for (int attempt = 0; attempt < kWalk; ++attempt, ++step) {
            const LadderDrawing drawing = Mutate(valid, random);
            LdStep drawn = DrawStep(drawing);
            const bool accepted = ValidateLdStep(drawn, checker);
            ASSERT_EQ(accepted, ReferenceCompiler::Accepts(drawn))
                << testing::PrintToString(drawing);
            ++tried[rows][accepted];
            if (!accepted)
                continue;
            valid = drawing;
            ++deepest[Depth(drawing)];

            LdRunScript script = Compile(std::move(drawn)).value();
            for (int scan = 0; scan < (HasEdges(drawing) ? 1 : kScans); ++scan) {
                const Contacts contacts(random() | random());
                for (int bit = 0; bit < kContacts; ++bit)
                    SetBit(0, bit, contacts[bit]);
                SetWord(1, 0);
                SetWord(2, 0);
                script.RunLadderScan();

                Outputs outputs{.boxes = Word(2)};
                for (int bit = 0; bit < kCoils; ++bit)
                    outputs.coils[bit] = Bit(1, bit);
                ASSERT_EQ(outputs, FloodFill(drawing, contacts))
                    << testing::PrintToString(drawing) << " with " << contacts;
            }
        }
    }
    for (const auto& [rows, counts] : tried) {
        std::cout << "of " << rows << " rows: " << counts[1] << " accepted, " << counts[0]
                  << " refused; accepted using " << rows << " rows: " << deepest[rows] << '\n';
        EXPECT_GT(counts[1], counts[0] / 20) << "too few valid steps of " << rows << " rows";
    }
    EXPECT_GT(deepest[kMostRows - 2], 0) << "no step reached far down";
}

} // namespace
} // namespace tessaro::runner
