#pragma once

#include "common/visuals/pictures_manager.h"

namespace tessaro::editor {

/// Asks for a picture file, copies it into the project in place of any of that name, and gives its
/// index; a system picture is used where it lies. kUnknownPicture when the user cancels, and after
/// a failure, which is reported and leaves the project's pictures as they were.
int ImportPictureFile(PicturesManager& pictures);

} // namespace tessaro::editor
