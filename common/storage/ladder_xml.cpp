#include "common/storage/ladder_xml.h"

#include "common/base/numbers.h"
#include "common/base/xml_writer.h"
#include "platform/geometry.h"

#include <algorithm>
#include <span>

namespace tessaro {
namespace {

constexpr QStringView kStepTag = u"ladder_diagram_step";
constexpr QStringView kElementTag = u"ladder_diagram_element";
constexpr QStringView kTypeAttribute = u"type";
constexpr QStringView kPositionTag = u"pos";
constexpr QStringView kCountTag = u"count";
constexpr QStringView kExpressionTag = u"expression";

/// Horizontal lines that follow one another are stored as the first of them and their count.
struct Run {
    bool IsContinuedBy(const LdElement& next) const
    {
        return first && next.GetType() == LdElementType::HLine && next.row == first->row
            && next.column == first->column + count;
    }

    const LdElement* first = nullptr;
    int count = 1;
};

void WriteElement(const LdElement& element, int count, QString& file)
{
    file +=
        FormatStartTagWithIntAttr(kElementTag, kTypeAttribute, static_cast<int>(element.GetType()));
    file += FormatTextElement(kPositionTag, u"%1,%2"_s.arg(element.row).arg(element.column));
    if (element.GetType() == LdElementType::HLine)
        file += FormatUIntElement(kCountTag, count);
    if (const QString expression = element.GetExpression(); !expression.isEmpty())
        file += FormatTextElement(kExpressionTag, expression);
    file += FormatEndTag(kElementTag);
}

// A box can be laid over a vertical line, but no line put through a box. Such a line is therefore
// written ahead of its box, or the reader would drop it and so turn the step into another.
std::tuple<int, int, bool> WritingOrder(const LdStep& step, const LdElement& element)
{
    if (element.IsVLine()) {
        const auto across = FindOverlappingElements(step, {element.row, element.column, 0});
        if (!across.empty())
            return {element.row, across.front()->column, false};
    }
    return {element.row, element.column, true};
}

void WriteLadderStep(const LdStep& step, QString& file)
{
    std::vector<const LdElement*> elements;
    for (const auto& element : step.elements)
        elements.push_back(element.get());
    std::ranges::stable_sort(
        elements, {}, [&step](const LdElement* element) { return WritingOrder(step, *element); });

    Run run;
    const auto endRun = [&] {
        if (run.first)
            WriteElement(*run.first, run.count, file);
        run = {};
    };
    file += FormatStartTag(kStepTag);
    for (const LdElement* element : elements) {
        if (run.IsContinuedBy(*element)) {
            ++run.count;
            continue;
        }
        if (!element->IsVLine())
            endRun();
        if (element->GetType() == LdElementType::HLine)
            run.first = element;
        else
            WriteElement(*element, 1, file);
    }
    endRun();
    file += FormatEndTag(kStepTag);
}

// Numbers are saturated, never wrapped: what is far off the grid must not land on it.
int ReadNumber(QStringView text)
{
    return Saturate(LeadingNumber<std::int64_t>(text));
}

void ReadElement(const XmlElement& xml, LdStep& step)
{
    std::span<const XmlElement> unread = xml.children;
    const auto takeChild = [&unread](QStringView tag) -> const QString* {
        const auto child = std::ranges::find(unread, tag, &XmlElement::name);
        if (child == unread.end())
            return nullptr;
        unread = {std::next(child), unread.end()};
        return &child->text;
    };

    const QString* positionText = takeChild(kPositionTag);
    std::vector<std::int64_t> position = ScanNumbers(positionText ? *positionText : u""_s, u",");
    position.resize(2);
    const int row = Saturate(position[0]);
    const int column = Saturate(position[1]);

    const auto type = static_cast<LdElementType>(ReadNumber(xml.Attribute(kTypeAttribute)));
    if (type == LdElementType::HLine) {
        const QString* count = takeChild(kCountTag);
        const std::int64_t end = std::int64_t{column} + (count ? ReadNumber(*count) : 1);
        for (int at = std::max(column, 0); at < end && at < kLdColumns; ++at)
            PlaceLdElement(step, at, row, CreateLdElement(type));
    } else if (std::unique_ptr<LdElement> element = CreateLdElement(type)) {
        if (const QString* expression = takeChild(kExpressionTag))
            element->SetExpression(*expression);
        PlaceLdElement(step, column, row, std::move(element));
    }
}

} // namespace

void WriteLadderPages(const LdPage& script, QString& file)
{
    std::span<const LdStep> steps = script.steps;
    while (!steps.empty() && steps.back().elements.empty())
        steps = steps.first(steps.size() - 1);
    if (steps.empty())
        return;

    file += FormatStartTag(kLadderPageTag);
    for (const LdStep& step : steps)
        WriteLadderStep(step, file);
    file += FormatEndTag(kLadderPageTag);
}

void ReadLadderPages(const XmlElement& page, LdPage& script)
{
    for (const XmlElement& stepXml : page.children) {
        if (stepXml.name != kStepTag)
            continue;
        LdStep& step = script.steps.emplace_back();
        for (const XmlElement& elementXml : stepXml.children) {
            if (elementXml.name == kElementTag)
                ReadElement(elementXml, step);
        }
    }
}

} // namespace tessaro
