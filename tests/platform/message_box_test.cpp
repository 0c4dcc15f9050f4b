#include "platform/ui/message_box.h"
#include "tests/support/events.h"
#include "tests/support/testing.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace tessaro {
namespace {

TEST(MessageBox, TheRealBoxSpeaksChineseAndEnterTakesTheDefault)
{
    const MessageHandler previous = SetMessageHandler(AskUser);
    for (const bool secondIsDefault : {false, true}) {
        const Message question{"<b>继续？", "提示", MessageIcon::Question, MessageButtons::YesNo,
                               secondIsDefault};
        WithModalDialog([&] { EXPECT_EQ(ShowMessage(question), !secondIsDefault); },
                        [](QDialog& dialog) {
                            auto& box = dynamic_cast<QMessageBox&>(dialog);
                            EXPECT_EQ(box.textFormat(), Qt::PlainText);
                            EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
                            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
                        });
    }
    SetMessageHandler(previous);
}

TEST(MessageBox, DismissingAQuestionIsNotTakenForNo)
{
    const MessageHandler previous = SetMessageHandler(AskUser);
    WithModalDialog([] { EXPECT_TRUE(AskYesNo(u"是否保存？")); },
                    [](QDialog& box) {
                        QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
                        EXPECT_FALSE(box.close());
                        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
                    });
    WithModalDialog([] { EXPECT_FALSE(ShowMessage({.buttons = MessageButtons::OkCancel})); },
                    [](QDialog& box) { EXPECT_TRUE(box.close()); });
    SetMessageHandler(previous);
}

TEST(MessageBox, AShortMessageLeavesItsCaptionRoomBesideTheTitleBarButtons)
{
    const MessageHandler previous = SetMessageHandler(AskUser);
    WithModalDialog([] { ShowError(u"无效的段。", u"操作失败"); },
                    [](QDialog& box) {
                        QFont title = box.font();
                        title.setBold(true);
                        const int caption = QFontMetrics(title).horizontalAdvance(u"操作失败"_s);
                        constexpr int kIconAndThreeButtons = 4 * 24;
                        EXPECT_GE(box.width(), caption + kIconAndThreeButtons);
                    });
    SetMessageHandler(previous);
}

TEST(MessageBox, WithoutAHandlerNoQuestionIsTakenForYes)
{
    const MessageHandler previous = SetMessageHandler({});
    EXPECT_FALSE(AskYesNo(u"是否继续打开？"));
    EXPECT_FALSE(ShowMessage({.text = u"提示"_s}));
    SetMessageHandler(previous);
}

} // namespace
} // namespace tessaro
