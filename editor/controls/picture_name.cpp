#include "editor/controls/picture_name.h"

#include "editor/controls/choices.h"

namespace tessaro::editor {
namespace {

constexpr int kNameWidth = 14; // characters; a long name must not widen the dialog

} // namespace

CCtrlPictureName::CCtrlPictureName(PicturesManager& pictures)
    : m_pictures(pictures)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kNameWidth);
    SetValue(kUnknownPicture);
}

int CCtrlPictureName::Value() const
{
    return currentText().isEmpty() ? kNoPicture : m_pictures.LookupPictureIndex(currentText());
}

void CCtrlPictureName::SetValue(int picture)
{
    FillComboBox(*this, m_pictures.Names().CollectPictureNames(),
                 m_pictures.GetPictureName(picture));
}

} // namespace tessaro::editor
