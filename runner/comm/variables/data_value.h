#pragma once

#include "common/model/data_type.h"

#include <QByteArray>

#include <cstdint>
#include <utility>

namespace tessaro::runner {

/// A value on its way to the internal memory or to a PLC.
struct DataValue {
    DataTypeMask type = DataTypeMask::None;
    std::uint32_t number = 0; ///< a bit is on unless this is 0; a word is the low 16 bits
    QByteArray text;          ///< UTF-8
    std::uint16_t length = 0; ///< the bytes that the target holds; the text is cut or padded to it

    static DataValue Bit(bool on) { return {DataTypeMask::Bool, on}; }
    static DataValue Word(std::uint16_t word) { return {DataTypeMask::UnsignedWord, word}; }
    static DataValue Text(QByteArray utf8, std::uint16_t length)
    {
        return {DataTypeMask::Text, 0, std::move(utf8), length};
    }

    bool IsBit() const { return type == DataTypeMask::Bool; }
    bool IsWord() const { return type == DataTypeMask::Word || type == DataTypeMask::UnsignedWord; }
    bool IsDoubleWord() const
    {
        return type == DataTypeMask::DoubleWord || type == DataTypeMask::UnsignedDoubleWord;
    }
    bool IsText() const { return type == DataTypeMask::Text; }

    bool operator==(const DataValue&) const = default;
};

} // namespace tessaro::runner
