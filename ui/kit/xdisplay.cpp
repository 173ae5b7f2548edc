// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/xdisplay.h"
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <xcb/xcb.h>
#include <X11/Xatom.h> // after Qt: Xlib defines names Qt uses
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Display* xdisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A visual whose pixels are QImage::Format_RGB32's, byte for byte.
bool likeRGB32(Display* display, const Visual* visual, int depth)
{
    if (depth != 24 || visual->c_class != TrueColor || visual->red_mask != 0xff0000 || visual->green_mask != 0xff00
        || visual->blue_mask != 0xff)
        return false;
    if (ImageByteOrder(display) != (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst))
        return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || (formats[i].depth == 24 && formats[i].bits_per_pixel == 32);
    if (formats)
        XFree(formats);
    return found;
}

// An empty caption goes to the display as it is, in both properties. Qt puts
// the program's name in the title bar instead: it never leaves a title empty.
void writeEmptyCaption(Display* display, QWidget* window)
{
    static const unsigned char nothing[1] = {0};
    const Window target = Window(window->winId());
    XChangeProperty(display, target, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, nothing, 0);
    XChangeProperty(display, target, XA_WM_NAME, XA_STRING, 8, PropModeReplace, nothing, 0);
}

// Qt writes a window's caption anew whenever it makes the window's native
// window (a window put away lets go of its own, and showing it again makes
// one): each showing of a window with an empty caption writes it empty again,
// before the desktop puts the window up.
class EmptyCaptionKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            Display* display = xdisplay();
            if (display && window->isWindow() && window->windowTitle().isEmpty()
                && window->testAttribute(Qt::WA_WState_Created)) {
                writeEmptyCaption(display, window);
                XFlush(display);
            }
        }
        return false;
    }
};

void keepCaptionEmpty(QWidget* window)
{
    static EmptyCaptionKeeper* keeper = new EmptyCaptionKeeper(qGuiApp);
    window->installEventFilter(keeper); // once: installing it again changes nothing
}

// The events the game asked the display for on the window's native window:
// read once for each native window (a question to the display waits for its
// answer, a wake-up of its own).
long heardEvents(Display* display, QWidget* window)
{
    const WId id = window->winId();
    if (window->property("herbHeardFor").toULongLong() != id) {
        XWindowAttributes attributes;
        const long heard = XGetWindowAttributes(display, Window(id), &attributes) ? attributes.your_event_mask : 0;
        window->setProperty("herbHeardFor", QVariant::fromValue<qulonglong>(id));
        window->setProperty("herbHeard", QVariant::fromValue<qlonglong>(heard));
    }
    return long(window->property("herbHeard").toLongLong());
}

// The picture scaled into a new pixmap of the display a strip at a time: the
// game never holds the whole window's pixels.
Pixmap scaledOnDisplay(Display* display, Window target, Visual* visual, QSize size, const QImage& picture)
{
    const int width = size.width(), height = size.height();
    const Pixmap pixmap = XCreatePixmap(display, target, unsigned(width), unsigned(height), 24);
    const GC gc = XCreateGC(display, pixmap, 0, nullptr);
    constexpr int kStripRows = 32;
    QImage strip(width, kStripRows, QImage::Format_RGB32);
    for (int top = 0; top < height; top += kStripRows) {
        const int rows = std::min(kStripRows, height - top);
        {
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(0, -top, width, height), picture);
        }
        XImage* image = XCreateImage(display, visual, 24, ZPixmap, 0, reinterpret_cast<char*>(strip.bits()),
                                     unsigned(width), unsigned(rows), 32, int(strip.bytesPerLine()));
        if (!image)
            break;
        XPutImage(display, pixmap, gc, image, 0, 0, 0, top, unsigned(width), unsigned(rows));
        image->data = nullptr; // the strip's own; XDestroyImage would free it
        XDestroyImage(image);
    }
    XFreeGC(display, gc);
    return pixmap;
}

} // namespace

void showCaption(QWidget* window, const QString& caption)
{
    if (window->windowTitle() == caption)
        return;
    Display* display = xdisplay();
    if (!display || !window->testAttribute(Qt::WA_WState_Created)) {
        // No display, or no native window yet: it takes the caption when it is made.
        window->setWindowTitle(caption);
        if (display && caption.isEmpty())
            keepCaptionEmpty(window);
        return;
    }
    // The display tells every client that asked for it of each change to the
    // window's properties, the caption's two among them: the game would wake
    // twice a change (the event's reader, then the game) to hear of its own
    // caption. For the caption's requests the window does not ask, and asks
    // again right after; the desktop's own changes to the window's state are
    // heard as before, since they come before or after.
    const Window target = Window(window->winId());
    const long heard = heardEvents(display, window);
    if (heard)
        XSelectInput(display, target, heard & ~PropertyChangeMask);
    window->setWindowTitle(caption);
    if (caption.isEmpty()) {
        keepCaptionEmpty(window);
        writeEmptyCaption(display, window);
    }
    if (heard)
        XSelectInput(display, target, heard);
    // Qt sends one of the two properties at once and leaves the other waiting
    // in Xlib's queue until its next request: all of it goes now, together.
    XFlush(display);
}

bool displayKeepsPictures()
{
    Display* display = xdisplay();
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    return likeRGB32(display, DefaultVisual(display, screen), DefaultDepth(display, screen));
}

DisplayPicture::~DisplayPicture()
{
    if (Display* display = xdisplay(); display && pixmap)
        XFreePixmap(display, Pixmap(pixmap));
}

bool DisplayPicture::showOn(QWidget* window)
{
    Display* display = xdisplay();
    if (!display || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const Window target = Window(window->winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, target, &attributes) || !likeRGB32(display, attributes.visual, attributes.depth))
        return false;
    const QSize wanted(attributes.width, attributes.height);
    if (wanted.isEmpty())
        return false;
    if (!pixmap || wanted != size) {
        const QImage image = picture();
        if (image.isNull())
            return false;
        if (pixmap)
            XFreePixmap(display, Pixmap(pixmap));
        pixmap = scaledOnDisplay(display, target, attributes.visual, wanted, image);
        size = wanted;
        scaled += 1;
    }
    XSetWindowBackgroundPixmap(display, target, Pixmap(pixmap));
    XClearWindow(display, target);
    XFlush(display);
    return true;
}

namespace {

// The program's top-level window of an X window, if any.
QWindow* windowOf(quint32 id)
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && quint32(w->winId()) == id)
            return w;
    return nullptr;
}

quint32 read32(const void* event, int offset)
{
    quint32 value;
    std::memcpy(&value, static_cast<const char*>(event) + offset, sizeof value);
    return value;
}

// Reads the events of the display before Qt handles them: Qt drops a click on
// a window that a modal window blocks before anybody sees it.
class ReachWatcher : public QAbstractNativeEventFilter {
public:
    explicit ReachWatcher(std::function<void(QWindow*, bool)> reached) : reached(std::move(reached))
    {
        Display* display = xdisplay();
        int event = 0, error = 0;
        if (!XQueryExtension(display, "XInputExtension", &xinput, &event, &error))
            xinput = -1;
        protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_BUTTON_PRESS:
        case XCB_KEY_PRESS: // the window: bytes 12..15
            tell(read32(event, 12), false);
            break;
        case XCB_GE_GENERIC: { // XInput 2, as Qt reads the pointer: a press or a touch
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            constexpr quint16 kButtonPress = 4, kKeyPress = 2, kTouchBegin = 18;
            if (generic->extension == xinput
                && (generic->event_type == kButtonPress || generic->event_type == kKeyPress
                    || generic->event_type == kTouchBegin))
                tell(read32(event, 24), false); // the event window
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (client->format == 32 && client->type == protocols && client->data.data32[0] == takeFocus)
                tell(client->window, true);
            break;
        }
        default:
            break;
        }
        return false; // Qt goes on as ever
    }

private:
    void tell(quint32 id, bool activation)
    {
        if (QWindow* window = windowOf(id))
            reached(window, activation);
    }
    std::function<void(QWindow*, bool)> reached;
    int xinput = -1;
    unsigned long protocols = 0, takeFocus = 0;
};

} // namespace

void watchPlayerReach(std::function<void(QWindow* window, bool activation)> reached)
{
    if (!xdisplay())
        return;
    static ReachWatcher* watcher = nullptr;
    delete watcher;
    watcher = new ReachWatcher(std::move(reached));
    qGuiApp->installNativeEventFilter(watcher);
}
