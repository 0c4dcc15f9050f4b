#include "editor/controls/dialog.h"
#include "editor/controls/number_edit.h"
#include "editor/controls/refusal.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

namespace tessaro::editor {
namespace {

using testing::ElementsAre;

struct SampleDialog : CDlgBase {
    SampleDialog()
        : CDlgBase(u"样例")
    {
        nameField = AddForm().Add<QLineEdit>(u"名：", u"甲"_s);
        limitField = AddGroup(u"组").Add<NumberEdit>(u"很长的标签：");
    }

    bool Apply() override { return Require(limitField, u"不能为空！", limit); }

    QLineEdit* nameField;
    NumberEdit* limitField;
    std::int16_t limit = 7;
};

TEST(Dialog, StartsAtItsFirstFieldAndAlignsFieldsAcrossGroups)
{
    SampleDialog dialog;
    const DialogDriver driver(dialog);
    EXPECT_EQ(dialog.nameField->mapTo(&dialog, QPoint()).x(),
              dialog.limitField->mapTo(&dialog, QPoint()).x());
    for (const char16_t* name : {u"名", u"很长的标签", u"确定", u"取消", u"名"}) {
        EXPECT_TRUE(driver.HasFocus(name)) << QStringView(name).toString().toStdString();
        driver.Press(Qt::Key_Tab);
    }
}

TEST(Dialog, EnterAppliesAndEscapeDoesNot)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SampleDialog dialog;
        bool accepted = false;
        DriveDialog([&] { accepted = dialog.Run(); },
                    [&](DialogDriver& driver) {
                        driver.Type(u"很长的标签", u"-1x2.3");
                        driver.Press(key);
                        EXPECT_FALSE(dialog.isVisible());
                    });
        EXPECT_EQ(accepted, key == Qt::Key_Return);
        EXPECT_EQ(dialog.limit, accepted ? 123 : 7);
    }
}

TEST(Dialog, ARequiredNumberMustFitItsField)
{
    MessageLog log;
    SampleDialog dialog;
    const DialogDriver driver(dialog);
    const QString outOfRange = u"请输入 -32768 到 32767 之间的整数！"_s;
    const std::pair<QStringView, QString> refusals[] = {
        {u"", u"不能为空！"_s}, {u"32768", outOfRange}, {u"18446744073709551617", outOfRange}};
    for (const auto& [typed, text] : refusals) {
        driver.Type(u"很长的标签", typed);
        EXPECT_FALSE(driver.Ok());
        EXPECT_THAT(log.Take(), ElementsAre(Message{text, u"提示"_s, MessageIcon::Warning}));
        EXPECT_TRUE(driver.HasFocus(u"很长的标签"));
        EXPECT_EQ(dialog.limit, 7);
    }

    // A minus cannot be typed here, but a file can hold one.
    dialog.limitField->SetValue(-32768);
    EXPECT_TRUE(driver.Ok());
    EXPECT_EQ(dialog.limit, -32768);
}

} // namespace
} // namespace tessaro::editor
