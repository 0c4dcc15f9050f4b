#pragma once

#include "common/model/data_set.h"

namespace tessaro::editor {

/// Lets the user compose a PLC address, starting from the text, and offers the ranges of the data
/// set (by default the open page's) whose area can hold one of the types. OK replaces the text and
/// gives true. The address parses, but whether it may be used is for the caller to check.
bool PickAddressText(DataTypeMask types, QString& text, const DataSet* dataSet = nullptr);

} // namespace tessaro::editor
