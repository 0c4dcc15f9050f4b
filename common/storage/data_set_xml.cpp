#include "common/storage/data_set_xml.h"

#include "common/base/numbers.h"
#include "common/base/xml_writer.h"

namespace tessaro {
namespace {

constexpr QStringView kRangeTag = u"term_address";
constexpr QStringView kElapseTag = u"elapse";

} // namespace

void WriteDataSets(QString& file, const DataSet& dataSet)
{
    for (const DataBlock& block : dataSet) {
        file += FormatStartTag(kDataSetTag);
        file += FormatTextElement(kRangeTag, FormatDataBlockRange(block));
        file += FormatUIntElement(kElapseTag, block.elapse);
        file += FormatEndTag(kDataSetTag);
    }
}

void ReadDataSet(const XmlElement& element, DataSet& dataSet)
{
    DataBlock block;
    std::uint16_t elapse = block.elapse;
    for (const XmlElement& child : element.children) {
        if (child.name == kRangeTag)
            block = ParseDataBlockRange(child.text).value_or(block);
        else if (child.name == kElapseTag)
            elapse = LeadingNumber<std::uint16_t>(child.text);
    }
    block.elapse = elapse;
    if (!block.area.isEmpty() && block.count != 0)
        dataSet.push_back(std::move(block));
}

} // namespace tessaro
