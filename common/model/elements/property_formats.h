#pragma once

#include "common/base/numbers.h"
#include "common/base/split.h"
#include "common/model/elements/records.h"

// How each kind of value is spelt in a property, both ways. A parser gets the value that it is to
// replace, and never fails.

namespace tessaro {

// Fonts and pictures are held as indices and stored by what they stand for, and two numbers can
// share a property. These views tell them from plain numbers.

struct FontIndex {
    int& index;
};

struct PictureIndex {
    int& index;
};

template <typename Number>
struct NumberPair {
    Number& first;
    Number& second;
};

template <typename Number>
NumberPair(Number&, Number&) -> NumberPair<Number>;

template <typename Number>
concept NumberOrCode = std::same_as<Number, int> || std::is_enum_v<Number>;

QString FormatValue(NumberOrCode auto number)
{
    return QString::number(static_cast<std::uint32_t>(number));
}

template <NumberOrCode Number>
void ParseValue(const QString& text, Number& number)
{
    number = LeadingNumber<Number>(text);
}

template <typename Number>
QString FormatValue(NumberPair<Number> pair)
{
    return QString::number(pair.first) + u',' + QString::number(pair.second);
}

template <typename Number>
void ParseValue(const QString& text, NumberPair<Number> pair)
{
    const auto [first, second] = SplitAtChar(text, u',');
    pair.first = LeadingNumber<Number>(first);
    pair.second = LeadingNumber<Number>(second);
}

QString FormatValue(const QString& value);
void ParseValue(const QString& text, QString& value);

/// Only "1" is true.
QString FormatValue(bool flag);
void ParseValue(const QString& text, bool& flag);

QString FormatValue(Color color);
void ParseValue(const QString& text, Color& color);

/// Sides that are missing at the end stay.
QString FormatValue(const Rect& rect);
void ParseValue(const QString& text, Rect& rect);

/// What is no address leaves it unset.
QString FormatValue(const PlcAddress& address);
void ParseValue(const QString& text, PlcAddress& address);

/// Type, style, whether it is limited, and two fields whose meaning depends on the type.
QString FormatValue(const DataFormat& format);
void ParseValue(const QString& text, DataFormat& format);

/// The size in points, and whether it is bold.
QString FormatValue(FontIndex font);
void ParseValue(const QString& text, FontIndex font);

/// The name, which is kept even while there is no such picture.
QString FormatValue(PictureIndex picture);
void ParseValue(const QString& text, PictureIndex picture);

} // namespace tessaro
