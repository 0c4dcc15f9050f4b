#pragma once

#include "editor/controls/dialog.h"

namespace tessaro::editor {

class CAboutDlg final : public CDlgBase {
public:
    CAboutDlg();
};

} // namespace tessaro::editor
