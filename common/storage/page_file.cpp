#include "common/storage/page_file.h"

#include "common/base/numbers.h"
#include "common/base/xml_writer.h"
#include "common/model/app_environment.h"
#include "common/model/elements/property_list.h"
#include "common/storage/data_set_xml.h"
#include "common/storage/ladder_xml.h"
#include "common/visuals/control_manager.h"
#include "platform/safe_file.h"

namespace tessaro {
namespace {

constexpr QStringView kRootTag = u"Page";
constexpr QStringView kBackColor = u"background_color";
constexpr QStringView kControlTag = u"Control";
constexpr QStringView kId = u"id";

constexpr Color kBackColorWhenAbsent{0xFFFFFF};

std::optional<QString> GetPagePath(const CProject& project, const IPage& page)
{
    if (!project.IsValidPageName(page.GetName()))
        return std::nullopt;
    return project.GetFolder() + page.GetName();
}

QString FormatControlElement(const PropertyList& list)
{
    QString control = FormatStartTagWithIntAttr(kControlTag, kId, static_cast<int>(list.type));
    for (const Property& property : list.properties)
        control += FormatTextElement(property.name, property.value);
    return control + FormatSectionEndTag(kControlTag);
}

PropertyList ReadControlProperties(const XmlElement& control)
{
    PropertyList list{.type = LeadingNumber<ElementTypeCode>(control.Attribute(kId))};
    list.properties.reserve(control.children.size());
    for (const XmlElement& child : control.children)
        list.properties.push_back({child.name, child.text});
    return list;
}

void ReadControl(const XmlElement& control, ControlManager& elements)
{
    const auto& createElement = GetAppEnvironment().elementFactory;
    if (!createElement)
        return; // a program that shows no elements
    const PropertyList list = ReadControlProperties(control);
    if (std::unique_ptr<PControl> element = createElement(list.type)) {
        LoadProperties(RecordOf(*element), list);
        elements.Add(std::move(element));
    }
}

} // namespace

bool SavePageFile(const CProject& project, const IPage& page, const ControlManager& elements,
                  const LdPage& script)
{
    const std::optional<QString> path = GetPagePath(project, page);
    if (!path)
        return false;

    QString file;
    WriteXmlDeclaration(file);
    file += FormatStartTagWithIntAttr(kRootTag, kBackColor,
                                      static_cast<int>(page.GetBackColor().value));
    WriteDataSets(file, page.GetDataSet());
    for (const auto& element : elements.Elements())
        file += FormatControlElement(SaveProperties(RecordOf(*element)));
    WriteLadderPages(script, file);
    file += FormatEndTag(kRootTag);
    return SaveUtf16File(*path, file);
}

bool LoadPageFile(const CProject& project, IPage& page, ControlManager& elements, LdPage& script)
{
    const std::optional<QString> path = GetPagePath(project, page);
    const std::optional<XmlElement> root = path ? LoadXmlFile(*path, kRootTag) : std::nullopt;
    if (!root)
        return false;

    const QString backColor = root->Attribute(kBackColor);
    page.SetBackColor(backColor.isEmpty() ? kBackColorWhenAbsent
                                          : Color{LeadingNumber<std::uint32_t>(backColor)});
    for (const XmlElement& child : root->children) {
        if (child.name == kDataSetTag)
            ReadDataSet(child, page.GetDataSet());
        else if (child.name == kControlTag)
            ReadControl(child, elements);
        else if (child.name == kLadderPageTag)
            ReadLadderPages(child, script);
    }
    return true;
}

} // namespace tessaro
