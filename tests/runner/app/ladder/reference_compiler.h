#pragma once

#include "common/ladder/step.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace tessaro {

/// A second compiler of steps, written apart from the real one to judge which steps it takes. It
/// walks a step's elements into rows of connection points, with vertical lines as chains of
/// junctions that share a flag a row, merges lines that go on from one another, checks each point,
/// and then traces the rows into sequences that feed outputs and junctions. It refuses a step whose
/// junction feeds itself, a vertical line through a function box or down into one, and the merge of
/// lines that are not wired to each other. After a merge with a line on its right, the link before
/// the merged line is not carried across a gap within a row; a row that begins beyond the bus bar
/// has no gap, so the link is carried there, and the check then refuses it. A coil at the left edge
/// of a junction feeds it nothing. Each point keeps its own link to the right, also where merged
/// lines put two points of one chain in a row.
class ReferenceCompiler {
public:
    static bool Accepts(const LdStep& step)
    {
        if (step.elements.empty())
            return true;
        ReferenceCompiler compiler;
        return compiler.Build(step) && compiler.Check() && compiler.Convert();
    }

private:
    enum Kind { kBus, kSwitch, kUpper, kLower, kCoil, kFunction };
    enum class State { Start, Series, Gap, Junction, Output };

    struct Point {
        Kind kind;
        int column;
        int junction = -1;
        bool left = false;
        bool right = false;
        bool beyondGap = false;
    };

    struct Junction {
        int parent = -1;
        bool merged = false;
    };

    using Row = std::vector<Point>;

    int Root(int junction) const
    {
        while (m_junctions[junction].parent >= 0)
            junction = m_junctions[junction].parent;
        return junction;
    }

    static bool Right(int /*row*/, const Point& point) { return point.right; }

    static void SetRight(int /*row*/, Point& point, bool on) { point.right = on; }

    bool LeadsRight(int junction) const
    {
        const int root = Root(junction);
        return std::ranges::any_of(m_rows, [&](const Row& points) {
            return std::ranges::any_of(points, [&](const Point& point) {
                return point.junction >= 0 && Root(point.junction) == root && point.right;
            });
        });
    }

    void SetLeft(Point& point, bool on)
    {
        if (point.kind != kBus)
            point.left = on;
    }

    std::size_t Add(int row, const Point& point)
    {
        Row& points = m_rows[row];
        const auto before = [&](const Point& other) {
            if (point.kind == kLower)
                return other.column < point.column;
            if (point.kind == kUpper)
                return other.column < point.column
                    || (other.column == point.column && other.kind == kLower);
            return other.column <= point.column;
        };
        std::size_t at = 0;
        while (at < points.size() && before(points[at]))
            ++at;
        points.insert(points.begin() + at, point);
        return at;
    }

    void Link(int row, std::size_t at, bool connected)
    {
        SetLeft(m_rows[row][at], connected);
        if (at > 0)
            SetRight(row, m_rows[row][at - 1], connected);
    }

    std::optional<std::size_t> FindLower(int row, int column) const
    {
        for (std::size_t at = 0; at < m_rows[row].size(); ++at) {
            if (m_rows[row][at].kind == kLower && m_rows[row][at].column == column)
                return at;
        }
        return std::nullopt;
    }

    // Whether a vertical line from the row above comes down through the middle of a box.
    static bool Lands(const LdStep& step, const LdElement& box)
    {
        return std::ranges::any_of(step.elements, [&](const auto& element) {
            return element->IsVLine() && element->row + 1 == box.row
                && element->column == box.column + 1;
        });
    }

    bool Build(const LdStep& step)
    {
        std::vector<const LdElement*> elements;
        for (const auto& element : step.elements)
            elements.push_back(element.get());
        std::ranges::stable_sort(elements, {}, [](const LdElement* element) {
            return std::tuple(element->row, element->column, !element->IsVLine());
        });

        State state = State::Start;
        bool connected = false;
        bool mayStartRow = true;
        int busRow = -1;
        int junctionColumn = -1;
        int row = 0;
        int end = 0;
        for (const LdElement* element : elements) {
            if (element->row == row && element->column > end) {
                if (state == State::Series)
                    return false;
                state = State::Gap;
                connected = false;
                end = element->column;
            }
            if (element->row == row && element->column < end)
                return false; // through a function box
            if (element->GetType() == LdElementType::Function && Lands(step, *element))
                return false;
            row = element->row;
            const int column = element->column;
            end = column + element->GetWidth();
            if (!element->IsValid())
                return false;
            if (row == busRow) {
                if (state == State::Output)
                    return false;
            } else {
                if (!mayStartRow
                    || !(state == State::Start || state == State::Junction
                         || state == State::Output))
                    return false;
                mayStartRow = false;
                state = State::Start;
                Add(row, {kBus, 0, -1, true});
                busRow = row;
                connected = column == 0;
                junctionColumn = -1;
            }
            if (junctionColumn != column) {
                if (const auto lower = FindLower(row, column)) {
                    Link(row, *lower, connected);
                    junctionColumn = column;
                    state = State::Junction;
                    connected = true;
                }
            }

            const LdElementType type = element->GetType();
            if (type == LdElementType::VLine) {
                const int upper = static_cast<int>(m_junctions.size());
                m_junctions.push_back({});
                m_junctions.push_back({upper});
                const Point point{.kind = kUpper,
                                  .column = column,
                                  .junction = upper,
                                  .beyondGap = state == State::Gap};
                Link(row, Add(row, point), connected);
                Add(row + 1, {kLower, column, upper + 1});
                state = State::Junction;
                mayStartRow = true;
                connected = true;
                continue;
            }
            if (state == State::Gap)
                return false;
            if (type != LdElementType::HLine) {
                const Kind kind = type == LdElementType::Coil ? kCoil
                    : element->IsOutput()                     ? kFunction
                                                              : kSwitch;
                Link(row, Add(row, {kind, column}), connected);
                connected = true;
            }
            state = element->IsOutput() ? State::Output : State::Series;
            if (const auto lower = FindLower(row, end)) {
                Link(row, *lower, connected);
                state = State::Junction;
                connected = true;
            }
        }
        if (state != State::Junction && state != State::Output)
            return false;
        Merge();
        return true;
    }

    void Merge()
    {
        for (int row = 0; row + 1 < kLdRows; ++row) {
            Row& points = m_rows[row];
            for (std::size_t at = 0; at < points.size();) {
                Point& upper = points[at];
                std::optional<std::size_t> neighbour;
                if (upper.kind == kUpper) {
                    if (at > 0 && points[at - 1].kind == kLower && upper.left)
                        neighbour = at - 1;
                    else if (at + 1 < points.size() && points[at + 1].kind == kLower
                             && points[at + 1].left)
                        neighbour = at + 1;
                }
                const auto lower = neighbour ? FindLower(row + 1, upper.column) : std::nullopt;
                if (!lower) {
                    ++at;
                    continue;
                }
                Point& next = points[*neighbour];
                next.right = upper.right;
                m_junctions[m_rows[row + 1][*lower].junction].parent = next.junction;
                m_junctions[next.junction].merged = true;
                if (*neighbour > at && upper.beyondGap)
                    next.left = false;
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
    }

    bool Check() const
    {
        bool ended = false;
        for (int row = 0; row < kLdRows; ++row) {
            const Row& points = m_rows[row];
            if (points.empty()) {
                ended = true;
                continue;
            }
            if (ended)
                return false;
            for (std::size_t at = 0; at < points.size(); ++at) {
                const Point& point = points[at];
                const bool afterBus = at > 0 && points[at - 1].kind == kBus;
                const bool right = Right(row, point);
                switch (point.kind) {
                case kBus:
                case kSwitch:
                case kCoil:
                    if (!point.left)
                        return false;
                    break;
                case kFunction:
                    if (!point.left || right)
                        return false;
                    break;
                case kUpper:
                    if (!point.left || afterBus)
                        return false;
                    break;
                case kLower:
                    if ((point.left && afterBus)
                        || (right && at + 1 < points.size() && points[at + 1].kind == kLower)
                        || (!point.left && !right && !m_junctions[point.junction].merged)
                        || !LeadsRight(point.junction))
                        return false;
                }
            }
        }
        return true;
    }

    // Traces the sequences and refuses a junction that some of them lead back into.
    bool Convert() const
    {
        constexpr int kBusBar = -1;
        constexpr int kNoPower = -2;
        constexpr int kClosed = -3;
        std::vector<std::vector<int>> feeds(m_junctions.size()); // by the junction fed
        for (int row = 0; row < kLdRows; ++row) {
            int open = kClosed; // or where the open sequence starts
            for (const Point& point : m_rows[row]) {
                const bool right = Right(row, point);
                switch (point.kind) {
                case kBus:
                    if (open != kClosed)
                        return false;
                    if (right)
                        open = kBusBar;
                    break;
                case kSwitch:
                    if (point.left && open == kClosed)
                        return false;
                    if (!point.left)
                        open = kNoPower;
                    break;
                case kCoil:
                case kFunction:
                    if (open == kClosed)
                        return false;
                    open = kClosed;
                    break;
                default: {
                    const int root = Root(point.junction);
                    if (point.left) {
                        if (open >= 0)
                            feeds[root].push_back(open);
                        open = kClosed;
                    }
                    if (right)
                        open = root;
                }
                }
            }
        }

        // Depth first: a junction met again while it is being visited feeds itself.
        std::vector<int> mark(m_junctions.size()); // 1 being visited, 2 done
        const std::function<bool(int)> acyclic = [&](int junction) {
            if (mark[junction] != 0)
                return mark[junction] == 2;
            mark[junction] = 1;
            const bool fine = std::ranges::all_of(feeds[junction], acyclic);
            mark[junction] = 2;
            return fine;
        };
        for (std::size_t junction = 0; junction < m_junctions.size(); ++junction) {
            if (!acyclic(static_cast<int>(junction)))
                return false;
        }
        return true;
    }

    std::array<Row, kLdRows> m_rows;
    std::vector<Junction> m_junctions;
};

} // namespace tessaro
