#include "common/visuals/pictures_manager.h"
#include "editor/ladder/element_dialog.h"
#include "tests/editor/ladder/script_window.h"
#include "tests/support/events.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>

namespace tessaro::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList Offered(const DialogDriver& dialog)
{
    const auto* list = dialog.Dialog().findChild<QListWidget*>();
    QStringList words;
    for (int row = 0; list->isVisible() && row < list->count(); ++row)
        words << list->item(row)->text();
    return words;
}

class FunctionDialog : public PageWithElements {
protected:
    void Edit(const std::function<void(DialogDriver&)>& operate)
    {
        DriveDialog([&] { EditLdElement(function, {400, 100}); }, operate);
    }

    LdElement function{LdElementType::Function};
};

TEST_F(FunctionDialog, OffersTheCommandsThatContainWhatIsTyped)
{
    Edit([](DialogDriver& dialog) {
        EXPECT_THAT(Offered(dialog), IsEmpty());
        dialog.Press(Qt::Key_Down);
        EXPECT_EQ(Offered(dialog).size(), 22);

        const std::pair<QStringView, QString> cases[] = {
            {u"set",
             u"SetBkColor SetBarColor SetTextColor SetText SetX SetY SetWidth SetHeight "
             u"SetCoil ResetCoil SetPicture"_s},
            {u"move", u"Move"_s},
            {u"+", {}},
            {u"nothing", {}},
        };
        for (const auto& [typed, offered] : cases) {
            dialog.Type(u"expression", typed);
            EXPECT_EQ(Offered(dialog).join(u' '), offered);
        }
    });
}

TEST_F(FunctionDialog, CompletesACommandAnElementAndAColour)
{
    AddElement(ElementTypeCode::Panel, u"面板"_s);
    AddElement(ElementTypeCode::Label, u"标题"_s);
    Edit([](DialogDriver& dialog) {
        TypeOn(dialog, u"color");
        dialog.Press(Qt::Key_Down);
        EXPECT_TRUE(dialog.Text(u"help").startsWith(u"SetBkColor: "));
        dialog.Press(Qt::Key_Return);
        EXPECT_THAT(Offered(dialog), IsEmpty());

        TypeOn(dialog, u" ");
        EXPECT_THAT(Offered(dialog), ElementsAre(u"标题"_s, u"面板"_s));
        auto& list = dialog.Find<QListWidget>(u"words");
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(1)).center());

        TypeOn(dialog, u" ");
        QWidget& colors = dialog.Find(u"colors");
        QTest::mouseClick(&colors, Qt::LeftButton, {}, {2, 2});
        QTest::mouseClick(&colors, Qt::LeftButton, {}, {6 + 2 * 30 + 12, 18});
        EXPECT_FALSE(colors.isVisible());
        dialog.Press(Qt::Key_Return);
    });
    EXPECT_EQ(function.GetExpression(), u"SetBkColor 面板 0x150088"_s);
}

TEST_F(FunctionDialog, CompletesWhatAnInputMethodCommits)
{
    AddElement(ElementTypeCode::Label, u"电机状态"_s);
    function.SetExpression(u"SetText x 运行"_s);
    Edit([](DialogDriver& dialog) {
        auto& edit = dialog.Find<QLineEdit>(u"expression");
        edit.setSelection(8, 1);
        QInputMethodEvent composing(u"dian ji"_s, {});
        QApplication::sendEvent(&edit, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(u"电机"_s);
        QApplication::sendEvent(&edit, &commit);

        dialog.Press(Qt::Key_Down);
        dialog.Press(Qt::Key_Return);
        EXPECT_EQ(edit.text(), u"SetText 电机状态 运行"_s);
        EXPECT_EQ(edit.cursorPosition(), 12);
    });
    EXPECT_EQ(function.GetExpression(), u"SetText x 运行"_s) << "The dialog was cancelled";
}

TEST_F(FunctionDialog, KeepsItsChoicesWithinItself)
{
    Edit([](DialogDriver& dialog) {
        const QString longName(60, u'长');
        dialog.Type(u"expression", u"SetPicture %1 "_s.arg(longName));
        EXPECT_EQ(Offered(dialog), GetPicturesManager().Names().CollectPictureNames());
        EXPECT_TRUE(dialog.Dialog().rect().contains(dialog.Find(u"words").geometry()));

        dialog.Type(u"expression", u"SetBarColor %1 "_s.arg(longName));
        EXPECT_TRUE(dialog.Dialog().rect().contains(dialog.Find(u"colors").geometry()));
    });
}

TEST_F(FunctionDialog, MakesRoomForItsChoicesOnlyWhileTheyAreShown)
{
    Edit([](DialogDriver& dialog) {
        const QWidget& edit = dialog.Find(u"expression");
        const QWidget& help = dialog.Find(u"help");
        const auto gap = [&] { return help.y() - edit.geometry().bottom(); };
        const int bare = gap();
        EXPECT_LT(bare, 20);

        TypeOn(dialog, u"set");
        const QWidget& words = dialog.Find(u"words");
        EXPECT_TRUE(WaitUntil([&] { return help.y() > words.geometry().bottom(); }));
        EXPECT_TRUE(dialog.Dialog().rect().contains(words.geometry()));

        dialog.Type(u"expression", u"+");
        EXPECT_TRUE(WaitUntil([&] { return gap() == bare; }));
    });
}

TEST_F(FunctionDialog, EscapeDismissesTheChoicesBeforeTheDialog)
{
    Edit([](DialogDriver& dialog) {
        TypeOn(dialog, u"get");
        dialog.Press(Qt::Key_Left);
        EXPECT_THAT(Offered(dialog), IsEmpty());

        dialog.Press(Qt::Key_Down);
        EXPECT_TRUE(dialog.HasFocus(u"words"));
        dialog.Press(Qt::Key_Escape);
        EXPECT_THAT(Offered(dialog), IsEmpty());
        EXPECT_TRUE(dialog.HasFocus(u"expression"));

        dialog.Press(Qt::Key_Escape);
        EXPECT_FALSE(dialog.Dialog().isVisible());
    });
}

TEST(ElementDialog, OpensBelowThePointButOnTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    LdElement coil(LdElementType::Coil);
    DriveDialog(
        [&] {
            EditLdElement(coil, {400, 100});
        },
        [](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Dialog().windowTitle(), u"线圈参数"_s);
            EXPECT_EQ(dialog.Dialog().pos(), QPoint(400 - dialog.Dialog().width() / 2, 110));
        });

    LdElement function(LdElementType::Function);
    for (const QPoint corner : {screen.topLeft(), screen.bottomRight()}) {
        DriveDialog([&] { EditLdElement(function, corner); },
                    [&](DialogDriver& dialog) {
                        const QDialog& window = dialog.Dialog();
                        EXPECT_TRUE(screen.contains(QRect(window.pos(), window.size())));
                    });
    }
}

} // namespace
} // namespace tessaro::editor
