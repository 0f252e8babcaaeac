/* Preloaded into the game by bench/settings-sweep.py: before each rename onto a file named data.txt it
 * copies the file about to take that name to SETTINGS_CAPTURE_DIR/N (N = 1, 2, ... in rename order), so
 * the sweep knows every whole state a save may leave, and can tell a kept state from a torn one. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*RenameFn)(const char*, const char*);

static int captures;

static void copyFile(const char* from, const char* to) {
  int in = open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  int out = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out >= 0) {
    char buf[65536];
    ssize_t n;
    while ((n = read(in, buf, sizeof buf)) > 0) {
      if (write(out, buf, (size_t)n) != n) break;
    }
    close(out);
  }
  close(in);
}

int rename(const char* from, const char* to) {
  static RenameFn real;
  if (!real) real = (RenameFn)dlsym(RTLD_NEXT, "rename");
  const char* dir = getenv("SETTINGS_CAPTURE_DIR");
  const char* base = strrchr(to, '/');
  base = base ? base + 1 : to;
  if (dir && strcmp(base, "data.txt") == 0) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%d", dir, ++captures);
    copyFile(from, path);
  }
  return real(from, to);
}
