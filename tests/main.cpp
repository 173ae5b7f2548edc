// The test program: a headless application with every game window created
// once, as the game does, and the desktop replaced by fakes.
#include "tests/fixture.h"
#include "ui/forms.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The offscreen platform says this each time a fixed-size window is first
// shown; it means nothing for the tests and would bury what does.
QtMessageHandler qtDefault = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()"))
        return;
    qtDefault(type, context, message);
}
} // namespace

int main(int argc, char* argv[])
{
    qtDefault = qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    createwindows();
    installFakes();
    return RUN_ALL_TESTS();
}
