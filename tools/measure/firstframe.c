/* A tiny preload for tools/measure.sh: it notes when a program sends its first
 * painted frame to the X server, and can end the program a set time later.
 *
 *   FIRSTFRAME_T0      CLOCK_MONOTONIC nanoseconds taken just before the program started
 *   FIRSTFRAME_OUT     file that receives the milliseconds from T0 to the first frame
 *                      (0 without T0: the file then only tells that a frame came)
 *   FIRSTFRAME_LINGER  milliseconds to run on after the first frame before _exit(0);
 *                      unset means run on
 *   FIRSTFRAME_LOG     file that receives a line for every key press or release,
 *                      button press or release read from the X server and for
 *                      every frame sent, each with the monotonic clock in ns:
 *                        in <ns> <key|button> <press|release> <detail> <window>
 *                        frame <ns> <window> <x> <y> <width> <height>
 *                      (tools/measure.sh times the answer to a click with it)
 *
 * A frame reaches the X server as a put-image (plain or shared memory) or a copy
 * from the backing pixmap; whichever comes first marks the frame. An input event
 * reaches the program when Qt's reader takes it from the connection. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static atomic_int seen;
static int logfd = -2; /* -2: not opened yet, -1: no log */

static long long nanoseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

/* One line a write: lines from the reader thread and the painting thread never mix. */
static void logline(const char *line, int length)
{
    if (logfd == -2) {
        const char *path = getenv("FIRSTFRAME_LOG");
        logfd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }
    if (logfd >= 0 && length > 0 && write(logfd, line, (size_t)length) < 0)
        logfd = -1;
}

static void logframe(uint32_t window, int x, int y, int width, int height)
{
    if (logfd == -1)
        return;
    char line[96];
    logline(line, snprintf(line, sizeof line, "frame %lld %u %d %d %d %d\n", nanoseconds(), window, x, y, width, height));
}

static uint32_t word(const uint8_t *at)
{
    uint32_t w;
    memcpy(&w, at, sizeof w);
    return w;
}

/* Key and button presses and releases, core or XInput 2, as they are read. */
static void *logevent(void *event)
{
    if (!event || logfd == -1)
        return event;
    const uint8_t *e = event;
    int type = e[0] & 0x7f;
    uint32_t detail, window;
    if (type >= 2 && type <= 5) {                       /* KeyPress .. ButtonRelease */
        detail = e[1];
        window = word(e + 12);
    } else if (type == 35) {                            /* GenericEvent: XI_KeyPress .. XI_ButtonRelease */
        uint16_t xi;
        memcpy(&xi, e + 8, sizeof xi);
        if (xi < 2 || xi > 5)
            return event;
        type = xi;
        detail = word(e + 16);
        window = word(e + 24);
    } else {
        return event;
    }
    char line[96];
    logline(line, snprintf(line, sizeof line, "in %lld %s %s %u %u\n", nanoseconds(), type <= 3 ? "key" : "button",
                           type % 2 == 0 ? "press" : "release", detail, window));
    return event;
}

static void *linger(void *arg)
{
    long ms = (long)(intptr_t)arg;
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
    _exit(0);
    return NULL;
}

static void firstframe(void)
{
    if (atomic_exchange(&seen, 1))
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *t0 = getenv("FIRSTFRAME_T0");
    const char *out = getenv("FIRSTFRAME_OUT");
    if (out) {
        /* Without a start stamp the file only tells that a frame came. */
        long long ns = t0 ? (long long)now.tv_sec * 1000000000LL + now.tv_nsec - atoll(t0) : 0;
        FILE *f = fopen(out, "w");
        if (f) {
            fprintf(f, "%.3f\n", ns / 1e6);
            fclose(f);
        }
    }
    const char *ms = getenv("FIRSTFRAME_LINGER");
    if (ms) {
        pthread_t thread;
        pthread_create(&thread, NULL, linger, (void *)(intptr_t)atol(ms));
        pthread_detach(thread);
    }
}

/* The real function: Qt's X plugin loads the xcb libraries privately, so they
 * are looked up by library, not only in the global scope. */
static void *realfunction(const char *library, const char *name)
{
    void *f = dlsym(RTLD_NEXT, name);
    if (!f) {
        void *lib = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (!lib)
            lib = dlopen(library, RTLD_LAZY);
        f = lib ? dlsym(lib, name) : NULL;
    }
    if (!f) {
        fprintf(stderr, "firstframe: no %s in %s\n", name, library);
        abort();
    }
    return f;
}

/* Each hook marks the frame, then calls the real function with the same arguments. */
#define HOOK(library, ret, name, params, args, where)                        \
    ret name params                                                          \
    {                                                                        \
        static ret (*real) params;                                           \
        if (!real)                                                           \
            *(void **)&real = realfunction(library, #name);                  \
        firstframe();                                                        \
        logframe where;                                                      \
        return real args;                                                    \
    }

/* Each reader notes the input events it hands to Qt. */
#define READER(name, params, args)                                           \
    void *name params                                                        \
    {                                                                        \
        static void *(*real) params;                                         \
        if (!real)                                                           \
            *(void **)&real = realfunction("libxcb.so.1", #name);            \
        return logevent(real args);                                          \
    }

typedef struct { unsigned int sequence; } cookie;
typedef void conn;

HOOK("libxcb.so.1", cookie, xcb_put_image,
     (conn *c, uint8_t f, uint32_t d, uint32_t g, uint16_t w, uint16_t h, int16_t x, int16_t y,
      uint8_t lp, uint8_t dp, uint32_t len, const uint8_t *data),
     (c, f, d, g, w, h, x, y, lp, dp, len, data), (d, x, y, w, h))
HOOK("libxcb-shm.so.0", cookie, xcb_shm_put_image,
     (conn *c, uint32_t d, uint32_t g, uint16_t tw, uint16_t th, uint16_t sx, uint16_t sy,
      uint16_t sw, uint16_t sh, int16_t dx, int16_t dy, uint8_t dp, uint8_t f, uint8_t se,
      uint32_t seg, uint32_t off),
     (c, d, g, tw, th, sx, sy, sw, sh, dx, dy, dp, f, se, seg, off), (d, dx, dy, sw, sh))
HOOK("libxcb.so.1", cookie, xcb_copy_area,
     (conn *c, uint32_t s, uint32_t d, uint32_t g, int16_t sx, int16_t sy, int16_t dx, int16_t dy,
      uint16_t w, uint16_t h),
     (c, s, d, g, sx, sy, dx, dy, w, h), (d, dx, dy, w, h))
READER(xcb_wait_for_event, (conn *c), (c))
READER(xcb_poll_for_event, (conn *c), (c))
READER(xcb_poll_for_queued_event, (conn *c), (c))
