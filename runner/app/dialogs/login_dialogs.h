#pragma once

#include "common/model/users.h"
#include "runner/app/dialogs/form_dialog.h"

namespace tessaro::runner {

/// Makes one of the project's users the current one.
class CDlgLogin : public FormDialog {
public:
    CDlgLogin(QWidget* parent, UserManager& users);

private:
    bool Apply() override;

    UserManager& m_users;
    QLineEdit* m_name;
    QLineEdit* m_password;
};

/// Makes the super user the current one.
class CDlgAdminLogin : public FormDialog {
public:
    CDlgAdminLogin(QWidget* parent, UserManager& users);

private:
    bool Apply() override;

    UserManager& m_users;
    QLineEdit* m_password;
};

} // namespace tessaro::runner
