#include "runner/app/dialogs/input_dialog.h"
#include "runner/app/dialogs/login_dialogs.h"
#include "runner/app/dialogs/status_dialogs.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

#include <variant>

namespace tessaro::runner {
namespace {

using enum DataTypeMask;
using testing::ElementsAre;
using testing::IsEmpty;

struct InputCase {
    InputRequest request;
    QStringView typed;
    std::variant<DataValue, QStringView> outcome; ///< the value, or the refusal
};

const InputRequest kPercent{Word, true, 0, 100};
const InputRequest kSixBytes{.type = Text, .textLength = 6};
constexpr QStringView kNoWord = u"请输入 -32768 ~ 32767 之间的整数！";

const InputCase kInputs[] = {
    {kPercent, u"0", DataValue{Word, 0}},
    {kPercent, u" 99 ", DataValue{Word, 99}},
    {kPercent, u"100", u"数据不在许可范围内: 0 ~ 100 !"},
    {kPercent, u"-1", u"数据不在许可范围内: 0 ~ 100 !"},
    {kPercent, u"65541", u"请输入 0 ~ 100 之间的整数！"}, // whose low half is in range
    {kPercent, u"abc", u"请输入 0 ~ 100 之间的整数！"},
    {{Word}, u"", u"输入数据不能为空！"},
    {{Word}, u"abc", kNoWord},
    {{Word}, u"1.5", kNoWord},
    {{Word}, u"-32768", DataValue{Word, 0x8000}},
    {{UnsignedWord}, u"70000", u"请输入 0 ~ 65535 之间的整数！"},
    {{UnsignedWord, true, 10, 50000}, u"40000", DataValue{UnsignedWord, 40000}},
    {{DoubleWord, true, -5, 5}, u"-5", DataValue{DoubleWord, 0xFFFF'FFFB}},
    {{UnsignedDoubleWord}, u"-1", u"请输入 0 ~ 4294967295 之间的整数！"},
    {{UnsignedDoubleWord, true, 1, -1},
     u"3000000000",
     DataValue{UnsignedDoubleWord, 3'000'000'000}},
    {{UnsignedDoubleWord, true, 1, -1}, u"0", u"数据不在许可范围内: 1 ~ 4294967295 !"},
    {kSixBytes, u"水泵", DataValue::Text("\xE6\xB0\xB4\xE6\xB3\xB5", 6)},
    {kSixBytes, u"水泵1", u"文字长度超过最大长度 6 字节（一个汉字占 3 字节）！"},
    {kSixBytes, u"", DataValue::Text("", 6)},
};

TEST(InputDialog, TakesOnlyWhatFitsAndOtherwiseStaysOpen)
{
    for (const auto& [request, typed, outcome] : kInputs) {
        SCOPED_TRACE(typed.toString().toStdString());
        MessageLog messages;
        CDlgInputData dialog(nullptr, request);
        const DialogDriver driver(dialog);
        driver.Type(u"输入数据", typed);
        driver.Click(u"确定");

        if (const auto* value = std::get_if<DataValue>(&outcome)) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.GetValue(), *value);
        } else {
            EXPECT_THAT(messages.TakeTexts(), ElementsAre(std::get<QStringView>(outcome)));
            EXPECT_TRUE(dialog.isVisible());
        }
    }
}

TEST(LoginDialog, WantsOneUsersNameAndThatUsersPassword)
{
    MessageLog messages;
    UserManager users{.users = {{2, "wang", "Abc"}, {5, "li", "x"}}};
    CDlgLogin dialog(nullptr, users);
    const DialogDriver driver(dialog);
    const auto logIn = [&](QStringView name, QStringView password) {
        driver.Type(u"用户名", name);
        driver.Type(u"密码", password);
        driver.Click(u"登录");
        return messages.TakeTexts();
    };

    EXPECT_THAT(logIn(u"", u"x"), ElementsAre(u"用户名不能为空！"_s));
    for (const QStringView password : {u"abc", u"x", u""})
        EXPECT_THAT(logIn(u"wang", password), ElementsAre(u"用户名或密码错误！"_s));
    EXPECT_EQ(users.currentUser, UserInfo());
    EXPECT_EQ(driver.Find<QLineEdit>(u"密码").echoMode(), QLineEdit::Password);

    EXPECT_THAT(logIn(u"li", u"x"), IsEmpty());
    EXPECT_EQ(users.currentUser, users.users[1]);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(LoginDialog, SuperUserHasAPasswordOfItsOwn)
{
    MessageLog messages;
    UserManager users;
    CDlgAdminLogin dialog(nullptr, users);
    const DialogDriver driver(dialog);

    driver.Click(u"确定");
    EXPECT_THAT(messages.TakeTexts(),
                ElementsAre(u"本工程未设置超级用户密码，不能以超级用户登录。"_s));
    EXPECT_EQ(users.currentUser, UserInfo());

    users.superPassword = u"secret"_s;

    driver.Click(u"确定");
    EXPECT_THAT(messages.TakeTexts(), ElementsAre(u"管理员账号登录失败，密码错误！"_s));
    EXPECT_EQ(users.currentUser, UserInfo());
    EXPECT_EQ(driver.Find<QLineEdit>(u"请输入密码").echoMode(), QLineEdit::Password);

    driver.Type(u"请输入密码", u"secret");
    driver.Click(u"确定");
    EXPECT_EQ(users.currentUser, (UserInfo{0, u"超级用户"_s}));
}

TEST(StatusDialogs, ResultsAreSharesOfTheirSum)
{
    CDlgCommStatus dialog(nullptr, [] {
        return std::vector<TerminalStatus>{{1, 2, 4, 1, 1}, {3, 1}};
    });
    EXPECT_THAT(DialogDriver(dialog).Rows(u"report"),
                ElementsAre("1|1.2|66%|16%|16%", "2|3.1|0%|0%|0%"));
}

TEST(StatusDialogs, OnlyTheTerminalsReturnEndsTheSystemMessage)
{
    ChannelInfoManager channels;
    ChannelInfo& channel = channels.AddChannel(std::make_unique<ChannelInfoEthernet>());
    channel.name = u"以太网"_s;
    channel.AddTerminal(std::make_unique<NodeInfoEthernet>()).name = u"泵房"_s;
    CDlgSystemInfo dialog(nullptr);
    const auto report = [&](int unanswered) {
        dialog.ShowFailedTerminals({{.unanswered = unanswered}}, channels);
        return dialog.isVisible();
    };

    EXPECT_FALSE(report(3));
    ASSERT_TRUE(report(4));
    const DialogDriver driver(dialog);
    EXPECT_THAT(driver.Rows(u"report"),
                ElementsAre(u"1|通讯错误，发生在 { \"以太网\" } -> { \"泵房\" } 上."_s));
    driver.Press(Qt::Key_Escape);
    driver.Press(Qt::Key_Return);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(report(0));
}

} // namespace
} // namespace tessaro::runner
