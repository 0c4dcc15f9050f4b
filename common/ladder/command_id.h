#pragma once

namespace tessaro {

enum class LdCommandId {
    Invalid = 1000, ///< a line whose first word names no command
    SetBkColor,
    SetBarColor,
    SetTextColor,
    SetText,
    Show,
    Hide,
    SetPicture,
    GetX,
    SetX,
    GetY,
    SetY,
    GetWidth,
    SetWidth,
    GetHeight,
    SetHeight,
    Move = 1021,
    Add,
    Subt,
    Mult,
    Division,
    SetCoil = 1027,
    ResetCoil,
};

} // namespace tessaro
