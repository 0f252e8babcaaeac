/* A whole-process probe of frame pacing: preloaded into the game, it notes the moment each
 * SDL_RenderPresent returns and, at exit, writes the gaps between presented frames longer than
 * PRESENT_GAPS_MS (default 34) and the longest gap after the first frame, to PRESENT_GAPS_OUT (default
 * stderr). Build and run with bench/present-gaps.sh. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*PresentFn)(void*);

#define MAX_FRAMES (1 << 20)
static double stamps[MAX_FRAMES];
static long frames;

static double nowMs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void SDL_RenderPresent(void* renderer) {
  static PresentFn real;
  if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (frames < MAX_FRAMES) stamps[frames++] = nowMs();
}

__attribute__((destructor)) static void report(void) {
  const char* out = getenv("PRESENT_GAPS_OUT");
  const char* lim = getenv("PRESENT_GAPS_MS");
  double limit = lim ? atof(lim) : 34.0;
  if (frames == 0) return; /* a helper process (xvfb-run, Xvfb), not the game */
  FILE* f = out ? fopen(out, "a") : stderr;
  if (!f) return;
  double longest = 0, at = 0;
  /* The first gap is the window's first frame, which waits for the window to map. */
  for (long i = 2; i < frames; ++i) {
    double gap = stamps[i] - stamps[i - 1];
    if (gap > longest) longest = gap, at = stamps[i - 1] - stamps[0];
    if (gap > limit)
      fprintf(f, "gap %.1f ms after frame %ld at %.0f ms\n", gap, i - 1, stamps[i - 1] - stamps[0]);
  }
  fprintf(f, "frames %ld longest %.1f ms at %.0f ms\n", frames, longest, at);
  if (out) fclose(f);
}
