#pragma once

#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/sample/plain_session.h"
#include "tests/support/testing.h"

namespace tessaro::editor {

/// What the tests of all dialogs share. A message that a test did not take fails it.
class DialogFixture : public testing::Test {
protected:
    using Operate = std::function<void(DialogDriver&)>;

    /// What OK says to one text in one field.
    struct Refusal {
        QStringView field;
        QStringView typed;
        QStringView message;
        bool isError = false; ///< under "Error" and with the focus left alone, not a warning
    };

    ~DialogFixture() override;

    /// Presses OK, which must be refused with a warning and the focus on the field.
    void ExpectRefused(const DialogDriver& dialog, QStringView message, QStringView focus);

    /// Tries each on a dialog that is otherwise filled in well, and restores the field.
    void ExpectRefusals(const DialogDriver& dialog, const std::vector<Refusal>& refusals);

    MessageLog log;
    ScratchFolder folder;
    PlainSession session;
};

} // namespace tessaro::editor
