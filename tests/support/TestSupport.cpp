#include "TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace testsupport {

QString sourceDir() { return QStringLiteral(TOLMAR_SOURCE_DIR); }

void whenShown(QWidget* dialog, std::function<void()> action)
{
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, action, timer] {
        if (!dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(10);
}

void onNextModal(std::function<void()> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (!QApplication::activeModalWidget()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(10);
}

}  // namespace testsupport
