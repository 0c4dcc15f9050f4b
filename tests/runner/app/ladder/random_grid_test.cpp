#include "common/ladder/circuit.h"
#include "tests/runner/app/ladder/ladder_fixture.h"
#include "tests/runner/app/ladder/reference_compiler.h"

#include <bitset>
#include <iostream>
#include <map>
#include <random>
#include <set>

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

// Whether each edge of a drawing gives power, or whether power reaches each: row by row from the
// left.
using EdgeStates = std::vector<bool>;

struct Flow {
    Outputs outputs;
    EdgeStates edgeInputs;
};

bool IsEdge(char symbol)
{
    return symbol == '^' || symbol == 'v';
}

// What a drawing means, worked out from its characters alone, with each edge giving power to its
// right or not as given. A point is the left edge of a cell.
Flow FloodFill(const LadderDrawing& drawing, Contacts contacts, const EdgeStates& edges)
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
        std::size_t edge = 0;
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
                } else if (IsEdge(symbol)) {
                    pass(edges[edge++], right);
                } else if (std::isdigit(symbol)) {
                    outputs.coils[symbol - '0'] = here;
                } else if (symbol == '[') {
                    outputs.boxes += here;
                }
            }
        }
    }
    Flow flow{outputs, {}};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kLdColumns; ++column) {
            if (IsEdge(drawing[row][2 * column + 1]))
                flow.edgeInputs.push_back(powered[row][column]);
        }
    }
    return flow;
}

// How a drawing's edges fire from scan to scan, judged from the drawing alone: each compares the
// power that reaches it with the power of the scan before. Where that power depends on what an edge
// passes, or where an edge's output makes no difference (so a scan may pass it over, and what it
// remembers is not known) until it does, the drawing gives no single answer.
class EdgeModel {
public:
    explicit EdgeModel(const LadderDrawing& drawing)
        : m_drawing(drawing)
    {
        for (const std::string& row : drawing) {
            for (int column = 0; column < kLdColumns; ++column) {
                if (IsEdge(row[2 * column + 1]))
                    m_rising.push_back(row[2 * column + 1] == '^');
            }
        }
        m_before.assign(m_rising.size(), false);
    }

    /// The outputs of the next scan; nothing once they cannot be told.
    std::optional<Outputs> Scan(Contacts contacts)
    {
        const std::size_t count = m_rising.size();
        const EdgeStates inputs =
            FloodFill(m_drawing, contacts, EdgeStates(count, true)).edgeInputs;
        if (inputs != FloodFill(m_drawing, contacts, EdgeStates(count, false)).edgeInputs)
            return std::nullopt;
        EdgeStates fire(count);
        for (std::size_t edge = 0; edge < count; ++edge) {
            const bool power = inputs[edge];
            if (power == m_rising[edge] && !m_before[edge])
                return std::nullopt;
            fire[edge] = power == m_rising[edge] && *m_before[edge] != power;
        }

        const Outputs outputs = FloodFill(m_drawing, contacts, fire).outputs;
        for (std::size_t edge = 0; edge < count; ++edge) {
            EdgeStates flipped = fire;
            flipped[edge] = !flipped[edge];
            if (m_before[edge] != inputs[edge]
                && FloodFill(m_drawing, contacts, flipped).outputs == outputs)
                m_before[edge].reset();
            else
                m_before[edge] = inputs[edge];
        }
        return outputs;
    }

private:
    const LadderDrawing& m_drawing;
    std::vector<bool> m_rising;
    std::vector<std::optional<bool>> m_before; ///< the power that reached each edge last time
};

// Whether an edge lies on a branch between junctions that feed one another, as the step compiles.
bool HasEdgeInRing(const LdStep& step)
{
    const std::vector<LdBranch> branches = CompileLdCircuit(step).value().branches;
    const auto reaches = [&branches](int from, int to) {
        std::set<int> reached{from};
        for (std::vector<int> pending{from}; !pending.empty();) {
            const int junction = pending.back();
            pending.pop_back();
            for (const LdBranch& branch : branches) {
                if (branch.from == junction && !branch.output && reached.insert(branch.to).second)
                    pending.push_back(branch.to);
            }
        }
        return reached.contains(to);
    };
    return std::ranges::any_of(branches, [&](const LdBranch& branch) {
        return !branch.output && branch.from != LdBranch::kBusBar && reaches(branch.to, branch.from)
            && std::ranges::any_of(branch.switches,
                                   [](const LdElement* element) { return !element->IsContact(); });
    });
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
int StepsToTry(int byDefault)
{
    const QByteArray steps = qgetenv("TESSARO_RANDOM_STEPS");
    return steps.isEmpty() ? byDefault : steps.toInt();
}

class RandomSteps : public LadderRun {
protected:
    static constexpr int kWalk = 1500;
    static constexpr int kScans = 4;
    static constexpr int kDraws = 32; // of contacts for a scan, until the drawing tells its outputs

    // Walks from the seed, each step the last valid one with a few cells changed; when asked, only
    // through steps that have an edge in a ring and whose drawing tells the outputs of every scan.
    // Each valid step scans as its drawing means.
    void Walk(LadderDrawing valid, bool inRings)
    {
        const int rows = static_cast<int>(valid.size());
        for (int attempt = 0; attempt < kWalk; ++attempt) {
            const LadderDrawing drawing = Mutate(valid, m_random);
            LdStep drawn = DrawStep(drawing);
            const bool accepted = ValidateLdStep(drawn, m_checker);
            ASSERT_EQ(accepted, ReferenceCompiler::Accepts(drawn))
                << testing::PrintToString(drawing);
            ++m_tried[rows][accepted];
            if (!accepted)
                continue;
            const bool ring = HasEdgeInRing(drawn);
            ++m_deepest[Depth(drawing)];

            LdRunScript script = Compile(std::move(drawn)).value();
            EdgeModel edges(drawing);
            int scan = 0;
            for (; scan < kScans; ++scan) {
                Contacts contacts;
                std::optional<Outputs> expected;
                for (int draw = 0; draw < kDraws && !expected; ++draw) {
                    contacts = Contacts(m_random() | m_random());
                    expected = edges.Scan(contacts);
                }
                for (int bit = 0; bit < kContacts; ++bit)
                    SetBit(0, bit, contacts[bit]);
                SetWord(1, 0);
                SetWord(2, 0);
                script.RunLadderScan();
                if (!expected)
                    break; // the drawing gives no single answer, and the scan need only end

                Outputs outputs{.boxes = Word(2)};
                for (int bit = 0; bit < kCoils; ++bit)
                    outputs.coils[bit] = Bit(1, bit);
                ASSERT_EQ(outputs, *expected) << testing::PrintToString(drawing) << " in scan "
                                              << scan << " with " << contacts;
            }
            if (HasEdges(drawing) && scan == kScans)
                ++m_judged[ring];
            if (!inRings || (ring && scan == kScans))
                valid = drawing;
        }
    }

    const LdCheckerForPage m_checker{m_dataSet};
    std::mt19937 m_random{1};
    std::map<int, std::array<int, 2>> m_tried; // by rows: refused, accepted
    std::map<int, int> m_deepest;              // accepted, by the rows in use
    std::array<int, 2> m_judged{}; // with edges, in every scan: with no edge in a ring, with one
};

TEST_F(RandomSteps, EveryStepIsAcceptedAsTheReferenceDoesAndScansAsItsDrawingMeans)
{
    for (int walk = 0; walk < StepsToTry(30000) / kWalk; ++walk) {
        const int rows = 3 + walk % (kMostRows - 2);
        LadderDrawing seed(rows, std::string(2 * kLdColumns, ' '));
        seed[0] = " a - - - - - 0";
        ASSERT_NO_FATAL_FAILURE(Walk(seed, false));
    }
    for (const auto& [rows, counts] : m_tried) {
        std::cout << "of " << rows << " rows: " << counts[1] << " accepted, " << counts[0]
                  << " refused; accepted using " << rows << " rows: " << m_deepest[rows] << '\n';
        EXPECT_GT(counts[1], counts[0] / 20) << "too few valid steps of " << rows << " rows";
    }
    EXPECT_GT(m_deepest[kMostRows - 2], 0) << "no step reached far down";
    std::cout << "steps with edges judged in all " << kScans << " scans: " << m_judged[0] << '\n';
}

// Rings of junctions are rare among steps drawn by chance, so these walks start from steps that
// have an edge in one.
TEST_F(RandomSteps, EdgesInRingsFireAsTheirDrawingsMean)
{
    const LadderDrawing kSeeds[] = {
        {" - H|- -|     ", "     h|v 0    ", " - h -        "},
        {" - H|- - - -| ", " h|  - h|v - 1", "   - - h      "},
        {" H -|- -|1    ", "     ^|h      ", " i - - 0      "},
    };
    const int steps = StepsToTry(12000);
    for (int walk = 0; walk < steps / kWalk; ++walk) {
        LadderDrawing seed = kSeeds[walk % std::size(kSeeds)];
        const auto rows = 3 + walk / std::size(kSeeds) % (kMostRows - 2);
        seed.resize(rows, std::string(2 * kLdColumns, ' '));
        ASSERT_NO_FATAL_FAILURE(Walk(seed, true));
    }
    std::cout << "steps with an edge in a ring judged in all " << kScans
              << " scans: " << m_judged[1] << '\n';
    EXPECT_GT(m_judged[1], steps / 20) << "too few steps with an edge in a ring judged";
}

} // namespace
} // namespace tessaro::runner
