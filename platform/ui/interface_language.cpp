#include "platform/ui/interface_language.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace tessaro {

void InstallChineseInterface()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    for (const QStringView face : {kElementFace, kInterfaceFace})
        QFont::insertSubstitution(face.toString(), u"WenQuanYi Micro Hei"_s);

    QFont font(kInterfaceFace.toString());
    font.setPixelSize(12); // 9 points at 96 dots per inch
    QApplication::setFont(font);
}

} // namespace tessaro
