#pragma once

// What every test includes: GoogleTest, and how it prints our types.

#include "platform/geometry.h"
#include "platform/strings.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}

namespace tessaro {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ')';
}

} // namespace tessaro
