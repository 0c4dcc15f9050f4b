#include "common/model/users.h"

#include "common/base/numbers.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tessaro {

bool UserManager::AddUserUnique(const UserInfo& user)
{
    const auto isNamesake = [&](const UserInfo& listed) { return listed.name == user.name; };
    if (std::any_of(users.begin(), users.end(), isNamesake))
        return false;
    users.push_back(user);
    return true;
}

UserManager& GetUserManager()
{
    static UserManager manager;
    return manager;
}

QString ScramblePassword(QStringView text)
{
    QString scrambled;
    for (const QChar c : text) {
        const int key = QRandomGenerator::global()->bounded(256);
        scrambled += QString::asprintf("%02x%02x", key, key ^ c.cell());
    }
    return scrambled;
}

QString UnscramblePassword(QStringView scrambled)
{
    if (scrambled.size() % 4 != 0)
        return {};
    QString text;
    for (qsizetype i = 0; i < scrambled.size(); i += 4)
        text += QChar(HexToInt(scrambled.sliced(i, 2)) ^ HexToInt(scrambled.sliced(i + 2, 2)));
    return text;
}

bool CanScramblePassword(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace tessaro
