#include <QApplication>
#include <QTimer>
#include <QWidget>

// The least that a Qt window costs which shows something new ten times a second: it has its whole
// area painted again, in its plain background, at every tick.

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("idle window"));
    window.resize(1920, 1200);
    window.show();

    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    ticks.start(100);
    return QApplication::exec();
}
