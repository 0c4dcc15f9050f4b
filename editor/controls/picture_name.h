#pragma once

#include "common/visuals/pictures_manager.h"

#include <QComboBox>

namespace tessaro::editor {

/// The names of the system's and the project's pictures. Its value is an index of the cache.
/// A picture whose file is missing or damaged is shown and given back like any other, so that its
/// element keeps the name.
class CCtrlPictureName : public QComboBox {
public:
    explicit CCtrlPictureName(PicturesManager& pictures = GetPicturesManager());

    /// kNoPicture while nothing is selected.
    int Value() const;

    /// Also lists the pictures anew, as is needed after an import. kUnknownPicture selects nothing.
    void SetValue(int picture);

private:
    PicturesManager& m_pictures;
};

} // namespace tessaro::editor
