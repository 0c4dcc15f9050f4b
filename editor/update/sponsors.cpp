#include "editor/update/sponsors.h"

#include "common/base/numbers.h"
#include "platform/program_folder.h"
#include "platform/xml_reader.h"

#include <algorithm>

namespace tessaro::editor {
namespace {

SponsorInfo ReadSponsor(const XmlElement& entry)
{
    SponsorInfo sponsor{PlcType{LeadingNumber<std::uint16_t>(entry.Attribute(u"code"))}};
    for (const XmlElement& field : entry.children) {
        if (field.name == u"company")
            sponsor.company = field.text;
        else if (field.name == u"user")
            sponsor.user = field.text;
        else if (field.name == u"telephone")
            sponsor.telephone = field.text;
        else if (field.name == u"address")
            sponsor.address = field.text;
    }
    return sponsor;
}

} // namespace

SponsorList& GetSponsorList()
{
    static SponsorList sponsors;
    return sponsors;
}

QString GetSponsorFilePath()
{
    return GetProgramDir() + u"sponors.xml"_s; // installations have it under this spelling
}

void LoadSponsorList(SponsorList& sponsors)
{
    const std::optional<XmlElement> root = LoadXmlFile(GetSponsorFilePath(), u"sponsors");
    if (!root)
        return;
    for (const XmlElement& entry : root->children) {
        if (entry.name == u"termination")
            sponsors.push_back(ReadSponsor(entry));
    }
}

SponsorList FilterSponsorsByType(const SponsorList& sponsors, PlcType type)
{
    SponsorList matching;
    std::ranges::copy_if(sponsors, std::back_inserter(matching),
                         [type](const SponsorInfo& sponsor) { return sponsor.type == type; });
    return matching;
}

} // namespace tessaro::editor
