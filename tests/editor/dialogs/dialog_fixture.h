#pragma once

#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/sample/plain_session.h"
#include "tests/support/testing.h"

#include <map>

namespace tessaro::editor {

/// What the tests of all dialogs share. A message that a test did not take fails it.
class DialogFixture : public testing::Test {
protected:
    using Operate = std::function<void(DialogDriver&)>;

    /// How a refusal is shown: a warning under "提示" with the focus on the field, an error under
    /// "Error" that leaves the focus alone, or one that gives the field the focus, as an address
    /// that does not resolve does.
    enum class Shown { Warning, Error, ErrorAtField };

    /// What OK says to one text in one field.
    struct Refusal {
        QStringView field;
        QStringView typed;
        QStringView message;
        Shown shown = Shown::Warning;
    };

    ~DialogFixture() override;

    /// Presses OK, which must be refused with a warning and the focus on the field.
    void ExpectRefused(const DialogDriver& dialog, QStringView message, QStringView focus);

    /// Tries each on a dialog that is otherwise filled in well, and restores the field.
    void ExpectRefusals(const DialogDriver& dialog, const std::vector<Refusal>& refusals);

    /// What each file in the folder holds, by name: its bytes taken in pairs, as the UTF-16 of
    /// the project's files is, and "…" for an odd one at the end.
    std::map<QString, QString> Files() const;

    MessageLog log;
    ScratchFolder folder;
    PlainSession session;
};

} // namespace tessaro::editor
