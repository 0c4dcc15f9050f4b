#pragma once

#include "common/model/data_set.h"
#include "platform/xml_reader.h"

namespace tessaro {

inline constexpr QStringView kDataSetTag = u"data_set";

/// Appends one `data_set` element for each block.
void WriteDataSets(QString& file, const DataSet& dataSet);

/// Appends the block of one element, unless it names no range.
void ReadDataSet(const XmlElement& element, DataSet& dataSet);

} // namespace tessaro
