#include "runner/app/dialogs/login_dialogs.h"

namespace tessaro::runner {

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

    const auto user = std::ranges::find_if(m_users.users, [this](const UserInfo& listed) {
        return listed.name == m_name->text() && listed.password == m_password->text();
    });
    if (user == m_users.users.end())
        return Refuse(m_password, u"用户名或密码错误！"_s, MessageIcon::Error);

    m_users.currentUser = *user;
    return true;
}

CDlgAdminLogin::CDlgAdminLogin(QWidget* parent, UserManager& users)
    : FormDialog(parent, u"超级用户登录"_s, u"确  定"_s)
    , m_users(users)
    , m_password(AddLine(u"请输入密码："_s, QLineEdit::Password))
{
}

bool CDlgAdminLogin::Apply()
{
    if (m_password->text() != m_users.superPassword)
        return Refuse(m_password, u"管理员账号登录失败，密码错误！"_s);

    m_users.currentUser = {.level = kSuperUserLevel, .name = u"超级用户"_s};
    return true;
}

} // namespace tessaro::runner
