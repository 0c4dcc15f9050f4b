#pragma once

#include "common/ladder/step.h"

#include <vector>

namespace tessaro {

/// A ladder script. Each page has one, and the project one more for the background.
class LdPage {
public:
    LdPage() = default;
    LdPage(const LdPage&) = delete;
    LdPage& operator=(const LdPage&) = delete;
    virtual ~LdPage() = default;

    /// Replaces the steps by those of the other script, which is left with none.
    virtual void TakeFrom(LdPage& other);

    std::vector<LdStep> steps;          ///< in the order in which they run
    const LdChecker* checker = nullptr; ///< set by the script's owner, and not owned
};

/// Validates each element and tests whether the step compiles. An empty step is valid. The step's
/// own flag is left to the caller.
bool ValidateLdStep(LdStep& step, const LdChecker& checker);

/// Sets the flag of every step, and tells whether all are valid. A script without a checker is not
/// valid, and its flags stay as they were.
bool ValidateLdPage(LdPage& script);

} // namespace tessaro
