/* A probe preloaded into an SDL program by bench/program-cost.sh: counts the
 * program's presents (SDL_UpdateWindowSurface and SDL_UpdateWindowSurfaceRects;
 * a present that sends nothing is not counted) and notes when the first one
 * and the latest one returned, in the file named by KELVARION_PRESENT_LOG,
 * as one line "presents first_ns last_ns first_cpu_ns" rewritten in place
 * after every present: times on CLOCK_REALTIME, and the CPU time the process
 * had spent by the first present. The program itself is not changed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef int (*UpdateFn)(void*);
typedef int (*UpdateRectsFn)(void*, const void*, int);

static UpdateFn real_update;
static UpdateRectsFn real_update_rects;
static int log_fd = -1;
static long long presents;
static long long first_ns;
static long long first_cpu_ns;

static long long Ns(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void OpenLog(void) {
  static int opened;
  if (opened) return;
  opened = 1;
  const char* path = getenv("KELVARION_PRESENT_LOG");
  if (path) log_fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

static void Count(void) {
  const long long now = Ns(CLOCK_REALTIME);
  if (presents++ == 0) {
    first_ns = now;
    first_cpu_ns = Ns(CLOCK_PROCESS_CPUTIME_ID);
  }
  if (log_fd >= 0) {
    char line[96];
    /* Fixed width, so each rewrite covers the previous line entirely. */
    const int n = snprintf(line, sizeof line, "%12lld %20lld %20lld %14lld\n", presents, first_ns, now, first_cpu_ns);
    if (n > 0) (void)pwrite(log_fd, line, (size_t)n, 0);
  }
}

/* POSIX's way to take a function from dlsym without a cast ISO C forbids. */
int SDL_UpdateWindowSurface(void* window) {
  OpenLog();
  if (!real_update) *(void**)(&real_update) = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const int result = real_update(window);
  Count();
  return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  OpenLog();
  if (!real_update_rects) *(void**)(&real_update_rects) = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const int result = real_update_rects(window, rects, count);
  Count();
  return result;
}
