// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamefiles.h"
#include "ui/forms.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A save cut short (a crash, a kill) may have left its temporary file in
    // the game folder; nothing reads those, so they go.
    removeSaveLeftovers();
    startWindows();
    return app.exec();
}
