#pragma once

#include <QLineEdit>

#include <cstdint>

namespace tessaro::editor {

/// A field for a whole number, to be read with Require or ReadNumber of refusal.h.
class NumberEdit : public QLineEdit {
public:
    /// Whether a minus can be typed. SetValue shows a negative number either way.
    enum class Sign : bool { None, Allowed };

    explicit NumberEdit(Sign sign = Sign::None);

    void SetValue(std::int64_t value);
};

/// A field that takes only digits, '-' and '.'.
class CDigitalEdit : public QLineEdit {
public:
    CDigitalEdit();
};

} // namespace tessaro::editor
