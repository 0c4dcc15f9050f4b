#include "common/model/users.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "tests/editor/dialogs/settings/settings_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

// The file keeps the low byte of each character alone.
constexpr QStringView kUnstorable = u"密码不能包含全角字符或其他 U+00FF 以上的字符！";

// Whatever the dialog tells the accessibility tree.
void CollectAccessibleTexts(QAccessibleInterface* node, QStringList& texts)
{
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help})
        texts << node->text(kind);
    for (int child = 0; child < node->childCount(); ++child)
        CollectAccessibleTexts(node->child(child), texts);
}

// Whether the tree or the table's model, in any role, holds the text.
bool Reveals(QDialog& dialog, const QString& secret)
{
    QStringList texts;
    CollectAccessibleTexts(QAccessible::queryAccessibleInterface(&dialog), texts);
    const QAbstractItemModel& model = *dialog.findChild<QAbstractItemView*>()->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            for (int role = 0; role < Qt::UserRole + 16; ++role)
                texts << model.index(row, column).data(role).toString();
        }
    }
    return std::ranges::any_of(texts, [&](const QString& text) { return text.contains(secret); });
}

class UsersDialog : public SettingsFixture {
protected:
    static void TypeUser(const DialogDriver& dialog, int row, const QStringList& cells)
    {
        for (int column = 1; column <= cells.size(); ++column) {
            if (!cells[column - 1].isEmpty())
                dialog.EditCell(u"users", row, column, cells[column - 1]);
        }
    }

    UserManager& store = GetUserManager();
};

TEST_F(UsersDialog, NamedRowsReachTheFileAndADuplicateIsDropped)
{
    DriveDialog([] { EXPECT_TRUE(EditUsers()); },
                [&](DialogDriver& dialog) {
                    dialog.Type(u"超级用户密码", u"rôot");
                    TypeUser(dialog, 0, {u"1"_s, {}, u"nameless"_s});
                    TypeUser(dialog, 2, {u"3"_s, u"班长"_s, u"a,b"_s});
                    TypeUser(dialog, 3, {u"5"_s, u"班长"_s});
                    TypeUser(dialog, 9, {u"9"_s, u"学徒"_s, u"still in its editor"_s});
                    EXPECT_TRUE(dialog.Ok());
                });
    EXPECT_THAT(log.TakeTexts(), ElementsAre(u"用户名 \"班长\" 重复，将忽略此用户"));

    SaveAndReopen();
    EXPECT_EQ(store.superPassword, u"rôot"_s);
    EXPECT_THAT(store.users,
                ElementsAre(UserInfo{3, u"班长"_s, u"a,b"_s},
                            UserInfo{9, u"学徒"_s, u"still in its editor"_s}));
}

TEST_F(UsersDialog, RefusalsAndCancelChangeNothing)
{
    store.users = {{2, u"甲"_s, u"one"_s}};
    store.superPassword = u"root"_s;
    DriveDialog([] { EXPECT_FALSE(EditUsers()); },
                [&](DialogDriver& dialog) {
                    ExpectRefusals(dialog,
                                   {{u"超级用户密码", u"", u"超级用户密码不能为空!"},
                                    {u"超级用户密码", u"ＡＢＣ", kUnstorable},
                                    {u"超级用户密码", u"5€", kUnstorable}});
                    TypeUser(dialog, 1, {{}, u"乙"_s, u"Ā"_s});
                    ExpectRefused(dialog, u"第 2 行，用户等级不能为空！", u"users");
                    TypeUser(dialog, 1, {u"4"_s});
                    ExpectRefused(dialog, u"第 2 行，"_s + kUnstorable.toString(), u"users");
                    dialog.Cancel();
                });
    EXPECT_THAT(store.users, ElementsAre(UserInfo{2, u"甲"_s, u"one"_s}));
    EXPECT_EQ(store.superPassword, u"root"_s);
}

TEST_F(UsersDialog, UsersBeyondTheTableAreKept)
{
    for (int number = 1; number <= 12; ++number)
        store.users.push_back({number % 9 + 1, u"用户%1"_s.arg(number), QString::number(number)});
    store.superPassword = u"root"_s;
    const std::vector<UserInfo> before = store.users;
    DriveDialog(EditUsers, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Rows(u"users").size(), 10);
        for (int column = 0; column < 4; ++column)
            dialog.ClickCell(u"users", 4, column);
        EXPECT_TRUE(dialog.Ok());
    });
    EXPECT_EQ(store.users, before);
}

TEST_F(UsersDialog, APasswordCanNeitherBeSeenNorCopied)
{
    std::vector<QImage> pictures;
    for (const QString& password : {u"abcd"_s, u"WXYZ"_s}) {
        store.users = {{1, u"甲"_s, password}};
        store.superPassword = password;
        DriveDialog(EditUsers, [&](DialogDriver& dialog) {
            pictures.push_back(dialog.Dialog().grab().toImage());
            EXPECT_FALSE(Reveals(dialog.Dialog(), password));
            dialog.ClickCell(u"users", 0, 3);
            EXPECT_EQ(dynamic_cast<QLineEdit&>(*dialog.Dialog().focusWidget()).echoMode(),
                      QLineEdit::Password);
            dialog.Press(Qt::Key_Escape);
            QTest::keySequence(&dialog.Find(u"users"), QKeySequence::Copy);
            EXPECT_NE(QGuiApplication::clipboard()->text(), password);

            dialog.EditCell(u"users", 1, 3, u"secret");
            EXPECT_FALSE(Reveals(dialog.Dialog(), u"secret"_s));
            TypeUser(dialog, 1, {u"2"_s, u"乙"_s});
            EXPECT_FALSE(Reveals(dialog.Dialog(), u"secret"_s)) << "after its editor closed";
            EXPECT_TRUE(dialog.Ok());
        });
        EXPECT_THAT(store.users,
                    ElementsAre(UserInfo{1, u"甲"_s, password}, UserInfo{2, u"乙"_s, u"secret"_s}));
    }
    EXPECT_TRUE(pictures.at(0) == pictures.at(1));
}

} // namespace
} // namespace tessaro::editor
