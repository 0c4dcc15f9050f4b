#pragma once

#include "common/model/project.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/folders.h"
#include "tests/support/message_log.h"
#include "tests/support/testing.h"

namespace tessaro::editor {

/// An open project with an open page, for the settings dialogs to work on.
class SettingsFixture : public testing::Test {
protected:
    using Operate = std::function<void(DialogDriver&)>;

    /// What OK says to one text in one field.
    struct Refusal {
        QStringView field;
        QStringView typed;
        QStringView message;
        bool isError = false; ///< under "Error" and with the focus left alone, not a warning
    };

    SettingsFixture();
    ~SettingsFixture() override;

    /// Channel 1 on Ethernet with a Modbus terminal 1 and a Fatek terminal 2, and the serial
    /// channel 4 with a Delta terminal 1. Modbus has a sponsor.
    void AddPlant();

    CProject& Project();
    DataSet& PageData() { return Project().currentPage->GetDataSet(); }

    /// Afterwards the project and the stores hold only what the project file did.
    void SaveAndReopen();

    /// Presses OK, which must be refused with a warning and the focus on the field.
    void ExpectRefused(const DialogDriver& dialog, QStringView message, QStringView focus);

    /// Tries each on a dialog that is otherwise filled in well, and restores the field.
    void ExpectRefusals(const DialogDriver& dialog, std::initializer_list<Refusal> refusals);

    static DataBlock Block(QStringView range);
    static QStringList TreeTexts(const DialogDriver& dialog);
    static void ClickItem(const DialogDriver& dialog, QStringView text);

    MessageLog log;

private:
    void Open();

    ScratchFolder m_folder;
};

} // namespace tessaro::editor
