#include "editor/dialogs/properties/picture_import.h"

#include "common/base/paths.h"
#include "editor/controls/refusal.h"
#include "platform/safe_file.h"

#include <QApplication>
#include <QFileDialog>

namespace tessaro::editor {
namespace {

QString AskForPictureFile()
{
    return QFileDialog::getOpenFileName(
        QApplication::activeWindow(), {}, {},
        u"BMP(*.bmp) PNG(*.png) JPG(*.jpg) (*.bmp *.jpg *.png);;All Files (*.*) (*)"_s, nullptr,
        QFileDialog::HideNameFilterDetails);
}

bool CheckPictureFile(const QString& path, const PicNameCache& names)
{
    if (!IsPictureFileName(path) || !Texture::Load(path))
        return RefuseWithError(u"无法加载此图片文件！");

    // The system's picture of that name would be shown in its place.
    const QString name = GetFileNamePart(path);
    const QString system = GetSystemPicturesDir();
    if (names.ResolvePath(name) == system + name && !IsSamePlace(GetDirPart(path), system))
        return RefuseWithError(u"图片名称与系统图片相同，请改名后再导入！");
    return true;
}

// A system picture is for every project to use where it lies; any other comes into the project.
bool BringIntoProject(const QString& path, PicNameCache& names)
{
    const QString from = GetDirPart(path);
    if (IsSamePlace(from, GetSystemPicturesDir()))
        return true;
    const QString folder = GetProjectPicturesDir(names.GetProjectFolder());
    if (!IsSamePlace(from, folder)
        && !(QDir().mkpath(folder) && CopyFileSafely(path, folder + GetFileNamePart(path))))
        return RefuseWithError(u"复制图片文件失败！");
    names.RebuildProject();
    return true;
}

} // namespace

int ImportPictureFile(PicturesManager& pictures)
{
    const QString path = AskForPictureFile();
    if (path.isEmpty() || !CheckPictureFile(path, pictures.Names())
        || !BringIntoProject(path, pictures.Names()))
        return kUnknownPicture;
    return pictures.ReloadPicture(GetFileNamePart(path));
}

} // namespace tessaro::editor
