#pragma once

#include "common/model/data_type.h"
#include "editor/controls/choices.h"

namespace tessaro::editor {

/// The four numeric data types. Any other leaves it without a selection.
class CCtrlDataType : public ChoiceBox<DataTypeMask> {
public:
    CCtrlDataType();

    /// The first listed type while none is selected.
    DataTypeMask Value() const;
};

/// A list of rising numbers. One that it lacks is added when it is set, so that a value from a file
/// survives a dialog in which the user did not touch it.
class NumberComboBox : public QComboBox {
public:
    NumberComboBox(std::initializer_list<int> numbers, int whenEmpty);

    int Value() const;
    void SetValue(int number);

private:
    int m_whenEmpty;
};

/// Sizes in points.
class CCtrlFontSize : public NumberComboBox {
public:
    CCtrlFontSize();
};

/// The levels 1 to 9; 9 while none is selected.
class CCtrlUserLevel : public NumberComboBox {
public:
    CCtrlUserLevel();
};

/// Made from the project's page names and the one to select.
using CCtrlPageName = EditableComboBox;

} // namespace tessaro::editor
