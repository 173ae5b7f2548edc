// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt window: the yardstick for the game's start-up time and memory.
// With --clock its caption shows the time of day, new every second as the
// game's launcher does: the yardstick for the launcher's cost at rest.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("plain"));
    auto* box = new QVBoxLayout(&window);
    box->addWidget(new QLabel(QStringLiteral("A plain window")));
    box->addWidget(new QPushButton(QStringLiteral("OK")));
    window.show();
    QTimer clock;
    if (app.arguments().contains(QStringLiteral("--clock"))) {
        QObject::connect(&clock, &QTimer::timeout, &window, [&window] {
            window.setWindowTitle(QStringLiteral("  ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
                                  + QStringLiteral(" Morning"));
        });
        clock.start(1000);
    }
    return app.exec();
}
