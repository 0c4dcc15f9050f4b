#include "tests/support/events.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessaro {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    return QTest::qWaitFor(condition, static_cast<int>(patience.count()));
}

void WithModalDialog(const std::function<void()>& open,
                     const std::function<void(QDialog&)>& operate)
{
    const QWidget* const outer = QApplication::activeModalWidget();
    bool opened = false;

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == outer)
            return;
        watch.stop();
        opened = true;
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        operate(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    watch.start(0);
    open();
    EXPECT_TRUE(opened) << "No dialog opened";
}

} // namespace tessaro
