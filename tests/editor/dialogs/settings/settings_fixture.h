#pragma once

#include "tests/editor/dialogs/dialog_fixture.h"

namespace tessaro::editor {

/// An open project with an open page, for the settings dialogs to work on.
class SettingsFixture : public DialogFixture {
protected:
    SettingsFixture();
    ~SettingsFixture() override;

    /// Channel 1 on Ethernet with a Modbus terminal 1 and a Fatek terminal 2, and the serial
    /// channel 4 with a Delta terminal 1. Modbus has a sponsor.
    void AddPlant();

    CProject& Project() { return session.Project(); }
    DataSet& PageData() { return Project().currentPage->GetDataSet(); }

    /// Afterwards the project and the stores hold only what the project file did.
    void SaveAndReopen();

    static DataBlock Block(QStringView range);
    static QStringList TreeTexts(const DialogDriver& dialog);
    static void ClickItem(const DialogDriver& dialog, QStringView text);
};

} // namespace tessaro::editor
