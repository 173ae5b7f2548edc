// Measures what the clip costs the game's start-up, in two ways:
//  - the real program, started in two game folders by turns (one without
//    ghv.avi, one with it), timed from its start to the first pixels it paints
//    in the middle of the screen;
//  - the reading of the clip alone, as the main window does it when it is made.
// Run it on an X display where nothing else is on screen, e.g.
//   xvfb-run -a -s "-screen 0 1280x800x24" build/firstpaint build/herbhustle assets/ghv.avi 15
#include "ui/video.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

QImage middle(QScreen* screen)
{
    const QRect r = screen->geometry();
    return screen->grabWindow(0, r.width() / 2 - 4, r.height() / 2 - 4, 8, 8).toImage();
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Milliseconds from starting the program in `folder` to its first paint.
double firstPaint(const QString& program, const QString& folder, QScreen* screen)
{
    const QImage empty = middle(screen);
    QProcess game;
    game.setWorkingDirectory(folder);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    game.start(program, {});
    double ms = -1;
    while (clock.elapsed() < 10000) {
        if (middle(screen) != empty) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500); // leave the two cores to the game and the X server
    }
    game.kill();
    game.waitForFinished();
    // Wait until the screen is empty again.
    QElapsedTimer settle;
    settle.start();
    while (middle(screen) != empty && settle.elapsed() < 3000)
        QThread::msleep(5);
    QThread::msleep(100);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: firstpaint <herbhustle> <ghv.avi> [pairs]\n");
        return 2;
    }
    const QString program = QFileInfo(args[1]).absoluteFilePath(), clipFile = args[2];
    const int pairs = args.size() > 3 ? args[3].toInt() : 15;

    // The clip alone: reading and checking it, as the main window does.
    QList<double> reads;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        const AviClip clip = AviClip::fromFile(clipFile);
        reads << t.nsecsElapsed() / 1e6;
        if (!clip.isValid()) {
            std::fprintf(stderr, "%s is not a clip we can play\n", qPrintable(clipFile));
            return 1;
        }
    }
    std::printf("reading the clip: median %.3f ms over %d reads\n", median(reads), int(reads.size()));

    // The real program, without and with the clip, by turns.
    QTemporaryDir without, with;
    if (!QFile::copy(clipFile, with.path() + QStringLiteral("/ghv.avi")))
        return 1;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Warms the caches, and finds out whether the program paints at all.
    if (firstPaint(program, without.path(), screen) < 0 || firstPaint(program, with.path(), screen) < 0) {
        std::fprintf(stderr, "%s painted nothing in the middle of the screen\n", qPrintable(program));
        return 1;
    }
    QList<double> a, b, diff;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so that neither always follows the other.
        double x, y;
        if (i % 2) {
            y = firstPaint(program, with.path(), screen);
            x = firstPaint(program, without.path(), screen);
        } else {
            x = firstPaint(program, without.path(), screen);
            y = firstPaint(program, with.path(), screen);
        }
        a << x;
        b << y;
        diff << y - x;
        std::printf("pair %2d: without %.1f ms, with %.1f ms\n", i + 1, x, y);
    }
    std::printf("first paint, median of %d: without the clip %.1f ms, with it %.1f ms; median difference %.1f ms\n",
                pairs, median(a), median(b), median(diff));
    return 0;
}
