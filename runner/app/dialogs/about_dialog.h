#pragma once

#include <QDialog>

namespace tessaro::runner {

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

} // namespace tessaro::runner
