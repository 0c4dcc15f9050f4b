#pragma once

#include "runner/app/dialogs/form_dialog.h"
#include "runner/comm/variables/data_value.h"

namespace tessaro::runner {

/// What an edit element asks the operator for.
struct InputRequest {
    DataTypeMask type = DataTypeMask::Word;

    // The limits are taken as numbers of the type. The maximum itself is refused.
    bool checkRange = false;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;

    std::uint16_t textLength = 0; ///< the bytes of UTF-8 that a text may take
};

/// Asks for one value, and stays open until it is given one that fits or is cancelled.
class CDlgInputData : public FormDialog {
public:
    CDlgInputData(QWidget* parent, const InputRequest& request);

    /// Once the dialog was accepted.
    const DataValue& GetValue() const { return m_value; }

private:
    bool Apply() override;
    bool ApplyText();
    template <typename Number>
    bool ApplyNumber();

    InputRequest m_request;
    QLineEdit* m_line;
    DataValue m_value;
};

/// Runs the dialog over the active window; nothing when it is cancelled.
std::optional<DataValue> InputValue(const InputRequest& request);

} // namespace tessaro::runner
