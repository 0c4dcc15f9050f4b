#pragma once

#include "common/visuals/pictures_manager.h"
#include "common/visuals/visual.h"

namespace tessaro {

/// Files carry these numbers. With any other, nothing is drawn.
enum class PictureMode { Centered = 0, Stretched = 1, Tiled = 2 };

struct PictureInfo : VisualRecord<PictureInfo, 128, 128> {
    int picture = kUnknownPicture;
    PictureMode mode = PictureMode::Stretched;
};

/// One picture, or the default picture in place of one that is not valid.
class P_Picture final : public Visual<P_Picture, PictureInfo, VisualKind::Picture> {
public:
    void Paint(CCanvas& canvas) const;
    Rect PaintedRect(CCanvas& canvas) const;
};

} // namespace tessaro
