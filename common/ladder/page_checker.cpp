#include "common/ladder/checker.h"
#include "common/visuals/control_manager.h"
#include "common/visuals/pictures_manager.h"

namespace tessaro {

LdCheckerForPage::LdCheckerForPage(const DataSet& pageDataSet)
    : LdChecker(pageDataSet)
{
}

bool LdCheckerForPage::CheckElementCommand(const QString& elementName, LdCommandId command) const
{
    const PControl* element = GetControlManager().FindByName(elementName);
    return element && IsCommandSupported(static_cast<ElementTypeCode>(element->GetKind()), command);
}

bool LdCheckerForPage::CheckPicture(const QString& pictureName) const
{
    return GetPicturesManager().Names().CollectPictureNames().contains(pictureName);
}

} // namespace tessaro
