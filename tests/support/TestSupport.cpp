#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <QTimer>
#include <QWidget>

namespace testsupport {

QString sourceDir() { return QStringLiteral(TOLMAR_SOURCE_DIR); }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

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
