#pragma once

#include "platform/strings.h"

#include <QComboBox>
#include <QLineEdit>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

// The steps of a dialog's OK. Each says whether it passed, so that they chain with &&.

namespace tessaro::editor {

/// Shows a warning under "提示", then gives the field the focus. Always false.
bool Refuse(QWidget* field, QStringView message);

/// Shows an error under "Error" and leaves the focus alone: for what was entered in full but does
/// not resolve. Always false.
bool RefuseWithError(QStringView message);

/// The same for an address that does not resolve, which then gets the focus, as a field does.
bool RefuseWithError(QWidget* field, QStringView message);

/// Refuses a field without a text.
bool Require(QLineEdit* field, QStringView whenEmpty);
bool Require(QComboBox* field, QStringView whenEmpty);

/// The field's whole number. Anything else, and a number outside the limits, is refused with a
/// message that names them.
std::optional<std::int64_t> ReadNumber(QLineEdit* field, std::int64_t least, std::int64_t most);

/// The same, stored only when it lies within the limits: by default those of its type.
template <std::integral Number>
bool StoreNumber(QLineEdit* field, Number& target,
                 std::type_identity_t<Number> least = std::numeric_limits<Number>::min(),
                 std::type_identity_t<Number> most = std::numeric_limits<Number>::max())
{
    const std::optional<std::int64_t> number = ReadNumber(field, least, most);
    if (number)
        target = static_cast<Number>(*number);
    return number.has_value();
}

/// A number that is required and then stored.
template <std::integral Number>
bool Require(QLineEdit* field, QStringView whenEmpty, Number& target,
             std::type_identity_t<Number> least = std::numeric_limits<Number>::min(),
             std::type_identity_t<Number> most = std::numeric_limits<Number>::max())
{
    return Require(field, whenEmpty) && StoreNumber(field, target, least, most);
}

} // namespace tessaro::editor
