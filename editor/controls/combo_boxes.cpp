#include "editor/controls/combo_boxes.h"

#include "common/model/users.h"

#include <array>

namespace tessaro::editor {
namespace {

constexpr std::array kNumericTypes = {DataTypeMask::Word, DataTypeMask::UnsignedWord,
                                      DataTypeMask::DoubleWord, DataTypeMask::UnsignedDoubleWord};

} // namespace

CCtrlDataType::CCtrlDataType()
    : ChoiceBox(NameChoices(kNumericTypes, DataTypeName))
{
}

DataTypeMask CCtrlDataType::Value() const
{
    return ChoiceBox::Value().value_or(kNumericTypes.front());
}

NumberComboBox::NumberComboBox(std::initializer_list<int> numbers, int whenEmpty)
    : m_whenEmpty(whenEmpty)
{
    for (const int number : numbers)
        addItem(QString::number(number));
    setMaxVisibleItems(count());
    setCurrentIndex(-1);
}

int NumberComboBox::Value() const
{
    return currentIndex() < 0 ? m_whenEmpty : currentText().toInt();
}

void NumberComboBox::SetValue(int number)
{
    int index = 0;
    while (index < count() && itemText(index).toInt() < number)
        ++index;
    if (const QString text = QString::number(number); itemText(index) != text)
        insertItem(index, text);
    setCurrentIndex(index);
}

CCtrlFontSize::CCtrlFontSize()
    : NumberComboBox({8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}, 0)
{
}

CCtrlUserLevel::CCtrlUserLevel()
    : NumberComboBox({1, 2, 3, 4, 5, 6, 7, 8, 9}, kLowestUserLevel)
{
}

} // namespace tessaro::editor
