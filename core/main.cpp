#include "ui/forms.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game ends when the launcher closes, not when the last window is hidden.
    app.setQuitOnLastWindowClosed(false);
    createwindows();
    showlauncher();
    return app.exec();
}
