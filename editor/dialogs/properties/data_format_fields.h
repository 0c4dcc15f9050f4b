#pragma once

#include "common/model/elements/records.h"
#include "editor/controls/combo_boxes.h"
#include "editor/controls/form.h"
#include "editor/controls/number_edit.h"

class QCheckBox;

namespace tessaro::editor {

/// The rows of a numeric edit's data type and range. Like a form, it is only a handle to widgets
/// that the dialog owns.
class DataFormatFields {
public:
    DataFormatFields(Form form, const DataFormat& format);

    DataTypeMask Type() const { return m_type->Value(); }

    /// Writes the format, unless a limit is no number of the type: Runner would take its low bits,
    /// so it is refused. The limits are written only while the range is in force.
    bool ReadDataFormat(DataFormat& format) const;

private:
    void ShowRange(const DataFormat& format) const;
    void ResetRangeDefaults() const;

    CCtrlDataType* m_type;
    QCheckBox* m_limited;
    NumberEdit* m_minimum;
    NumberEdit* m_maximum;
};

/// Whether a range that is in force holds any value.
bool HasSoundRange(const DataFormat& format);

} // namespace tessaro::editor
