#include "common/model/users.h"
#include "editor/controls/dialog.h"
#include "editor/controls/list_ctrl_editor.h"
#include "editor/controls/refusal.h"
#include "editor/controls/report_list.h"
#include "editor/dialogs/settings/settings_dialogs.h"
#include "platform/message_box.h"

#include <QBoxLayout>

namespace tessaro::editor {
namespace {

constexpr int kRows = 10;
enum Column { NumberColumn, LevelColumn, NameColumn, PasswordColumn };

// The file keeps only the low byte of each character.
constexpr QStringView kUnstorablePassword = u"密码不能包含全角字符或其他 U+00FF 以上的字符！";

class CDlgSetupPassword : public CDlgBase {
public:
    explicit CDlgSetupPassword(UserManager& store);

private:
    void ShowUsers();
    bool Apply() override;
    bool ReadRow(int row, std::vector<UserInfo>& users);
    bool RefuseCell(int row, Column column, QStringView reason);
    void Store(std::vector<UserInfo> users);

    UserManager& m_store;
    ReportList* m_users = new ReportList(
        u"users", {{u"序号", 60}, {u"用户等级", 120}, {u"用户名称", 120}, {u"密码", 120}}, kRows);
    ListCtrlEditor& m_cells =
        ListCtrlEditor::Attach(*m_users,
                               {ListCtrlEditor::Cell::Fixed, ListCtrlEditor::Cell::UserLevel,
                                ListCtrlEditor::Cell::Text, ListCtrlEditor::Cell::Password});
    QLineEdit* m_superPassword;
};

CDlgSetupPassword::CDlgSetupPassword(UserManager& store)
    : CDlgBase(u"设置用户密码")
    , m_store(store)
{
    Body().addWidget(m_users, 1);
    m_superPassword = AddForm().Add<QLineEdit>(u"超级用户密码：", store.superPassword);
    m_superPassword->setEchoMode(QLineEdit::Password);
    SetButtonTexts(u"确  定", u"取  消");

    ShowUsers();
}

void CDlgSetupPassword::ShowUsers()
{
    const int shown = std::min(kRows, static_cast<int>(m_store.users.size()));
    std::vector<QStringList> rows(kRows);
    for (int row = 0; row < kRows; ++row)
        rows[row] << QString::number(row + 1);
    for (int row = 0; row < shown; ++row)
        rows[row] << QString::number(m_store.users[row].level) << m_store.users[row].name;
    m_users->SetRows(rows);
    for (int row = 0; row < shown; ++row)
        m_cells.SetPassword(row, PasswordColumn, m_store.users[row].password);
}

bool CDlgSetupPassword::Apply()
{
    if (!Require(m_superPassword, u"超级用户密码不能为空!"))
        return false;
    if (!CanScramblePassword(m_superPassword->text()))
        return Refuse(m_superPassword, kUnstorablePassword);

    std::vector<UserInfo> users;
    for (int row = 0; row < kRows; ++row) {
        if (!ReadRow(row, users))
            return false;
    }
    Store(std::move(users));
    return true;
}

// A row without a name is no user.
bool CDlgSetupPassword::ReadRow(int row, std::vector<UserInfo>& users)
{
    UserInfo user{.name = m_users->Text(row, NameColumn),
                  .password = m_cells.Password(row, PasswordColumn)};
    if (user.name.isEmpty())
        return true;

    const QString level = m_users->Text(row, LevelColumn);
    if (level.isEmpty())
        return RefuseCell(row, LevelColumn, u"用户等级不能为空！");
    if (!CanScramblePassword(user.password))
        return RefuseCell(row, PasswordColumn, kUnstorablePassword);
    if (level.toInt() != kSuperUserLevel)
        user.level = level.toInt();
    users.push_back(user);
    return true;
}

bool CDlgSetupPassword::RefuseCell(int row, Column column, QStringView reason)
{
    Refuse(m_users, u"第 %1 行，%2"_s.arg(QString::number(row + 1), reason));
    m_users->setCurrentCell(row, column);
    return false;
}

void CDlgSetupPassword::Store(std::vector<UserInfo> users)
{
    // A project file can hold more users than the table shows.
    if (std::ssize(m_store.users) > kRows)
        users.insert(users.end(), m_store.users.begin() + kRows, m_store.users.end());

    m_store.users.clear();
    for (const UserInfo& user : users) {
        if (!m_store.AddUserUnique(user))
            ShowWarning(u"用户名 \"%1\" 重复，将忽略此用户"_s.arg(user.name));
    }
    m_store.superPassword = m_superPassword->text();
}

} // namespace

bool EditUsers()
{
    return CDlgSetupPassword(GetUserManager()).Run();
}

} // namespace tessaro::editor
