#pragma once

#include "common/model/data_set.h"

namespace tessaro::editor {

/// The dialog for one block. On OK it gives the edited block, which lies within the memory of an
/// existing terminal.
std::optional<DataBlock> EditDataBlock(const DataBlock& block);

} // namespace tessaro::editor
