#include "runner/app/dialogs/login_dialogs.h"

namespace tessaro::runner {
namespace {

// Both make the user the current one, if the password is right.

bool CheckUserLogin(UserManager& users, const QString& name, const QString& password)
{
    const auto user = std::ranges::find_if(users.users, [&](const UserInfo& listed) {
        return listed.name == name && listed.password == password;
    });
    if (user == users.users.end())
        return false;
    users.currentUser = *user;
    return true;
}

bool CheckAdminLogin(UserManager& users, const QString& password)
{
    if (password != users.superPassword)
        return false;
    users.currentUser = {.level = kSuperUserLevel, .name = u"超级用户"_s};
    return true;
}

} // namespace

CDlgLogin::CDlgLogin(QWidget* parent, UserManager& users)
    : FormDialog(parent, u"用户登录"_s, u"登  录"_s)
    , m_users(users)
    , m_name(AddLine(u"用户名:"_s))
    , m_password(AddLine(u"密码:"_s, QLineEdit::Password))
{
}

bool CDlgLogin::Apply()
{
    if (m_name->text().isEmpty())
        return Refuse(m_name, u"用户名不能为空！"_s);
    return CheckUserLogin(m_users, m_name->text(), m_password->text())
        || Refuse(m_password, u"用户名或密码错误！"_s, MessageIcon::Error);
}

CDlgAdminLogin::CDlgAdminLogin(QWidget* parent, UserManager& users)
    : FormDialog(parent, u"超级用户登录"_s, u"确  定"_s)
    , m_users(users)
    , m_password(AddLine(u"请输入密码："_s, QLineEdit::Password))
{
}

bool CDlgAdminLogin::Apply()
{
    // A project that was never given one must not hand out every right for an empty password.
    if (m_users.superPassword.isEmpty())
        return Refuse(m_password, u"本工程未设置超级用户密码，不能以超级用户登录。"_s);
    return CheckAdminLogin(m_users, m_password->text())
        || Refuse(m_password, u"管理员账号登录失败，密码错误！"_s);
}

} // namespace tessaro::runner
