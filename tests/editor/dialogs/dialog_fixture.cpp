#include "tests/editor/dialogs/dialog_fixture.h"

#include <QDir>

namespace tessaro::editor {

DialogFixture::~DialogFixture()
{
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

void DialogFixture::ExpectRefused(const DialogDriver& dialog, QStringView message,
                                  QStringView focus)
{
    EXPECT_FALSE(dialog.Ok());
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(Message{message.toString(), u"提示"_s, MessageIcon::Warning}));
    EXPECT_TRUE(dialog.HasFocus(focus)) << message.toString().toStdString();
}

void DialogFixture::ExpectRefusals(const DialogDriver& dialog, const std::vector<Refusal>& refusals)
{
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(u"%1=%2"_s.arg(refusal.field, refusal.typed).toStdString());
        const QString good = dialog.Text(refusal.field);
        dialog.Type(refusal.field, refusal.typed);
        if (refusal.shown == Shown::Warning) {
            ExpectRefused(dialog, refusal.message, refusal.field);
        } else {
            EXPECT_FALSE(dialog.Ok());
            EXPECT_THAT(log.Take(),
                        testing::ElementsAre(
                            Message{refusal.message.toString(), u"Error"_s, MessageIcon::Error}));
            EXPECT_EQ(dialog.HasFocus(refusal.field), refusal.shown == Shown::ErrorAtField);
        }
        dialog.Type(refusal.field, good);
    }
}

std::map<QString, QString> DialogFixture::Files() const
{
    std::map<QString, QString> files;
    for (const QString& name : QDir(folder.Path()).entryList(QDir::Files)) {
        const QByteArray bytes = folder.Read(name);
        files[name] =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2)
            + QString(bytes.size() % 2, u'…');
    }
    return files;
}

} // namespace tessaro::editor
