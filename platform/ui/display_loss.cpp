#include "platform/ui/display_loss.h"

#include <QGuiApplication>
#include <QThread>

#include <utility>

#include <xcb/xcb.h>

namespace tessaro {
namespace {

std::function<void()> lossHandler;
QtMessageHandler previousHandler = nullptr;

bool HasLostTheDisplay()
{
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return false;
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const server = x11 ? x11->connection() : nullptr;
    return server && xcb_connection_has_error(server) != 0;
}

// Qt warns before it calls exit(), whichever of its ways noticed the broken connection. The
// connection itself tells, so that nothing here depends on the warning's words.
void WatchForTheLoss(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && lossHandler && HasLostTheDisplay())
        std::exchange(lossHandler, nullptr)();
    previousHandler(type, context, message);
}

} // namespace

DisplayLoss::DisplayLoss(std::function<void()> handler)
{
    lossHandler = std::move(handler);
    previousHandler = qInstallMessageHandler(WatchForTheLoss);
}

DisplayLoss::~DisplayLoss()
{
    qInstallMessageHandler(previousHandler);
    lossHandler = nullptr;
}

} // namespace tessaro
