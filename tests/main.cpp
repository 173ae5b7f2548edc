// SPDX-License-Identifier: GPL-3.0-or-later
// The test program: a headless application with every game window created
// once, as the game does, and the desktop replaced by fakes.
#include "tests/fixture.h"
#include "ui/forms.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The offscreen platform says it cannot size or raise a window each time a
// window is first shown; that means nothing here and would bury what does.
QtMessageHandler qtDefault = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support ")))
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
