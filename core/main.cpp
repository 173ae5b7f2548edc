// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamefiles.h"
#include "ui/forms.h"
#include <QApplication>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // The game decodes its pictures each time a window shows them and lets
    // them go when the window is put away. A block this large or larger is
    // taken from the system and given back when freed. Left to itself the C
    // library raises that limit to the largest block freed so far (the
    // backdrop's picture, over two megabytes): every picture after it would
    // then stay in the program's memory once let go.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication app(argc, argv);
    // A save cut short (a crash, a kill) may have left its temporary file in
    // the game folder; nothing reads those, so they go.
    removeSaveLeftovers();
    startWindows();
    return app.exec();
}
