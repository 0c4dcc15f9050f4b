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
    const QString name = currentText();
    if (name.isEmpty())
        return kNoPicture;
    const int loaded = m_pictures.LookupPictureIndex(name);
    return loaded != kUnknownPicture ? loaded : m_pictures.ReservePictureIndex(name);
}

void CCtrlPictureName::SetValue(int picture)
{
    const QString name = m_pictures.GetPictureName(picture);
    QStringList names = m_pictures.Names().CollectPictureNames();
    if (!name.isEmpty() && !names.contains(name))
        names << name;
    FillComboBox(*this, names, name);
}

} // namespace tessaro::editor
