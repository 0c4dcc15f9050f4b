#pragma once

#include "common/ladder/script.h"

#include <string>
#include <vector>

namespace tessaro {

/// A step as rows of text, two characters a cell. The first is '|' where a vertical line leads down
/// from the cell's left edge. The second is
///
///     -        a horizontal line
///     a to p   a normally-open contact on @D0.0 to @D0.15; A to P a normally-closed one
///     ^  v     a rising and a falling edge
///     0 to 9   a coil on @D1.0 to @D1.9
///     [        a function box that counts @D2 up
using LadderDrawing = std::vector<std::string>;

inline std::unique_ptr<LdElement> MakeLdElement(LdElementType type, const QString& expression = {})
{
    std::unique_ptr<LdElement> element = CreateLdElement(type);
    element->SetExpression(expression);
    return element;
}

inline std::unique_ptr<LdElement> MakeLdElement(char symbol)
{
    using enum LdElementType;
    if (symbol >= 'a' && symbol <= 'p')
        return MakeLdElement(ACondition, u"@D0.%1"_s.arg(symbol - 'a'));
    if (symbol >= 'A' && symbol <= 'P')
        return MakeLdElement(BCondition, u"@D0.%1"_s.arg(symbol - 'A'));
    if (symbol >= '0' && symbol <= '9')
        return MakeLdElement(Coil, u"@D1.%1"_s.arg(symbol - '0'));
    switch (symbol) {
    case '-':
        return CreateLdElement(HLine);
    case '|':
        return CreateLdElement(VLine);
    case '^':
        return CreateLdElement(PositiveEdge);
    case 'v':
        return CreateLdElement(NegativeEdge);
    case '[':
        return MakeLdElement(Function, u"+ @D2 1 @D2"_s);
    default:
        return nullptr;
    }
}

inline LdStep DrawStep(const LadderDrawing& drawing)
{
    LdStep step;
    // Vertical lines first, since one can lie under a box but not be put through it.
    for (const int first : {0, 1}) {
        for (int row = 0; row < std::ssize(drawing); ++row) {
            for (int at = first; at < std::ssize(drawing[row]); at += 2)
                PlaceLdElement(step, at / 2, row, MakeLdElement(drawing[row][at]));
        }
    }
    return step;
}

/// A function box or a coil behind a normally-open contact.
inline LdStep MakeRung(const QString& condition, LdElementType outputType, const QString& output)
{
    LdStep step;
    PlaceLdElement(step, 0, 0, MakeLdElement(LdElementType::ACondition, condition));
    PlaceLdElement(step, 1, 0, MakeLdElement(outputType, output));
    return step;
}

} // namespace tessaro
