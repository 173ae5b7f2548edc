/* Starts a program with FIRSTFRAME_T0 set to the monotonic clock of this very
 * moment, so that the firstframe preload measures from the exec on.
 *   startat program [arguments...] */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: startat program [arguments...]\n");
        return 2;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char t0[32];
    snprintf(t0, sizeof t0, "%lld", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    setenv("FIRSTFRAME_T0", t0, 1);
    execvp(argv[1], argv + 1);
    perror(argv[1]);
    return 127;
}
