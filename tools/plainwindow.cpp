// A plain Qt window: the yardstick for the game's start-up time and memory.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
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
    return app.exec();
}
