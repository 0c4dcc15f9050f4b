#pragma once

#include "platform/strings.h"

#include <vector>

namespace tessaro {

// A user may operate an element whose level is not below the user's own.
inline constexpr int kSuperUserLevel = 0;
inline constexpr int kLowestUserLevel = 9;

struct UserInfo {
    int level = kLowestUserLevel;
    QString name = u"普通用户"_s;
    QString password;

    bool operator==(const UserInfo&) const = default;
};

struct UserManager {
    /// False, and nothing is added, when a user of exactly that name is listed.
    bool AddUserUnique(const UserInfo& user);

    UserInfo currentUser; ///< who is logged in to Runner; outlives the project
    std::vector<UserInfo> users;
    QString superPassword;
};

/// The users of the open project.
UserManager& GetUserManager();

/// Hides a password from a glance at the project file, and no more than that: each character
/// becomes four hexadecimal digits, a random byte and the character's low byte XORed with it.
QString ScramblePassword(QStringView text);

/// Empty for a text whose length is not a multiple of four.
QString UnscramblePassword(QStringView scrambled);

/// Whether a password survives scrambling, which keeps only characters up to U+00FF.
bool CanScramblePassword(QStringView text);

} // namespace tessaro
