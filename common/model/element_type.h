#pragma once

namespace tessaro {

/// The type of a page element: the `id` of its `Control` in a page file.
enum class ElementTypeCode : int {
    None = 0x1000, ///< the editor's pointer tool
    Label = 0x2001,
    Panel = 0x3002,
    EditNumeric = 0x5003,
    EditString = 0x6003,
    ButtonMaintain = 0x7004,
    ButtonSetValue = 0x8004,
    Picture = 0x9006,
    MultiPicture = 0xA006,
    Alarm = 0xB007,
    ButtonGotoPage = 0xC004,
    AlarmList = 0xD008,
    AlarmHistory = 0xE008,
    ButtonMPicture = 0xF004,
    ButtonNormallyOpen = 0x10004,
    ButtonNormallyClosed = 0x11004,
    InstrBoard = 0x12009,
    ProgBar = 0x1300A,
    SlideBar = 0x1400B,
    Scale = 0x1500C,
};

} // namespace tessaro
