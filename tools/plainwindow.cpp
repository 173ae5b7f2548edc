// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt window: the yardstick for the game's start-up time and memory.
// With --clock its caption shows the time of day, new every second as the
// game's launcher does: the yardstick for the launcher's cost at rest.
// With --answer WIDTHxHEIGHT its button (Return) shows a second plain window
// of that size, whose own button puts it away again: the yardstick for the
// time from a click to the window that answers it. With --fresh as well, the
// second window gives back its native window each time it is put away and
// makes it anew when shown, as the game's windows do to keep their memory.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// A dialog that can give back its native window.
struct AnswerWindow : QDialog {
    using QWidget::destroy;
};

// A dialog with a line of text over one button, which has the keyboard.
void fill(QDialog& window, const QString& caption, const QString& text, QPushButton*& button)
{
    window.setWindowTitle(caption);
    auto* box = new QVBoxLayout(&window);
    box->addWidget(new QLabel(text));
    button = new QPushButton(QStringLiteral("OK"));
    box->addWidget(button);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog window;
    QPushButton* ok = nullptr;
    fill(window, QStringLiteral("plain"), QStringLiteral("A plain window"), ok);
    // Made only when asked for: the start-up yardstick stays one window.
    std::unique_ptr<AnswerWindow> answer;
    const QStringList args = app.arguments();
    const qsizetype sized = args.indexOf(QStringLiteral("--answer"));
    if (sized >= 0 && sized + 1 < args.size()) {
        answer = std::make_unique<AnswerWindow>();
        const bool fresh = args.contains(QStringLiteral("--fresh"));
        QPushButton* back = nullptr;
        fill(*answer, QStringLiteral("plain answer"), QStringLiteral("A second plain window"), back);
        const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args[sized + 1]);
        if (size.hasMatch())
            answer->resize(size.captured(1).toInt(), size.captured(2).toInt());
        // Shown as a dialog comes up in front of its player: raised, with the keyboard.
        QObject::connect(ok, &QPushButton::clicked, answer.get(), [&answer] {
            answer->show();
            answer->raise();
            answer->activateWindow();
        });
        QObject::connect(back, &QPushButton::clicked, answer.get(), [&answer, &window, fresh] {
            answer->hide();
            window.activateWindow();
            if (fresh)
                QTimer::singleShot(0, answer.get(), [&answer] {
                    if (!answer->isVisible())
                        answer->destroy();
                });
        });
    }
    window.show();
    if (answer)
        window.activateWindow();
    QTimer clock;
    if (args.contains(QStringLiteral("--clock"))) {
        QObject::connect(&clock, &QTimer::timeout, &window, [&window] {
            window.setWindowTitle(QStringLiteral("  ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
                                  + QStringLiteral(" Morning"));
        });
        clock.start(1000);
    }
    return app.exec();
}
