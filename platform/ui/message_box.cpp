#include "platform/ui/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>

namespace tessaro {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Qt widens a box for its caption by 50 pixels only, but a title bar also holds the window's icon
/// and three buttons: "操作失败" above "无效的段。" came out as "操…".
constexpr int kTitleBarRoom = 130;

void MakeRoomForCaption(QMessageBox& box)
{
    auto* const grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

/// Qt takes Escape and the close box for No, which to "save the changes?" means losing them.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

private:
    bool NeedsAnswer() const { return standardButtons().testFlag(No); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!NeedsAnswer() || !event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (NeedsAnswer())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }
};

} // namespace

bool AskUser(const Message& message)
{
    const bool yesNo = message.buttons == MessageButtons::YesNo;
    const auto accept = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto refuse = yesNo ? QMessageBox::No : QMessageBox::Cancel;

    MessageBox box(ToQt(message.icon), message.caption, message.text, accept,
                   QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // texts quote names that come from files
    if (message.buttons != MessageButtons::Ok)
        box.addButton(refuse);
    box.setDefaultButton(message.secondButtonIsDefault ? refuse : accept);
    MakeRoomForCaption(box);
    return box.exec() == accept;
}

} // namespace tessaro
