// The test program: a headless application with every game window created
// once, as the game does, and the desktop replaced by fakes.
#include "tests/fixture.h"
#include "ui/forms.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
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
