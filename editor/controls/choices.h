#pragma once

#include "platform/strings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tessaro::editor {

/// Replaces the entries and selects the one with this very text, or none.
void FillComboBox(QComboBox& box, const QStringList& texts, const QString& selected);

/// Texts, and the value that each stands for.
template <typename T>
using Choices = std::vector<std::pair<QString, T>>;

/// One choice for each value, with the text that the function gives it.
template <typename Values, typename Name>
auto NameChoices(const Values& values, Name name)
{
    Choices<typename Values::value_type> choices;
    for (const auto& value : values)
        choices.emplace_back(name(value), value);
    return choices;
}

/// A drop-down list of values. It starts without a selection.
template <typename T>
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(Choices<T> choices)
        : m_choices(std::move(choices))
    {
        for (const auto& choice : m_choices)
            addItem(choice.first);
        setCurrentIndex(-1);
    }

    std::optional<T> Value() const
    {
        if (currentIndex() < 0)
            return std::nullopt;
        return m_choices[currentIndex()].second;
    }

    /// False, and no selection, for a value that is not listed.
    bool SetValue(T value)
    {
        const auto found = std::ranges::find(m_choices, value, &std::pair<QString, T>::second);
        const bool listed = found != m_choices.end();
        setCurrentIndex(listed ? static_cast<int>(found - m_choices.begin()) : -1);
        return listed;
    }

    /// Selects the value, which is listed last for the purpose when it is not listed yet: what a
    /// file holds is then shown and kept as it is. Without a name, its entry shows its number.
    void ShowValue(T value, const QString& name = {})
    {
        if (SetValue(value))
            return;
        m_choices.emplace_back(
            name.isEmpty() ? u"其他值 %1"_s.arg(static_cast<std::int64_t>(value)) : name, value);
        addItem(m_choices.back().first);
        SetValue(value);
    }

private:
    Choices<T> m_choices;
};

/// A row of radio buttons that stands for one value. None is checked for a value not listed.
template <typename T>
class RadioGroup : public QWidget {
public:
    explicit RadioGroup(const Choices<T>& choices)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins({});
        for (const auto& [text, value] : choices) {
            m_buttons.emplace_back(new QRadioButton(text), value);
            row->addWidget(m_buttons.back().first);
        }
        row->addStretch();
    }

    std::optional<T> Value() const
    {
        for (const auto& [button, value] : m_buttons) {
            if (button->isChecked())
                return value;
        }
        return std::nullopt;
    }

    void SetValue(T checked)
    {
        for (const auto& [button, value] : m_buttons) {
            button->setAutoExclusive(false); // or the checked button could not be cleared
            button->setChecked(value == checked);
            button->setAutoExclusive(true);
        }
    }

private:
    std::vector<std::pair<QRadioButton*, T>> m_buttons;
};

/// A list of texts that also takes any other, exactly as it is given or typed.
class EditableComboBox : public QComboBox {
public:
    explicit EditableComboBox(const QStringList& texts, const QString& selected = {});

    QString Value() const { return currentText(); }
};

} // namespace tessaro::editor
