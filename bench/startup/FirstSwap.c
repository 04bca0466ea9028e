// Preloaded into the game by startup.sh (LD_PRELOAD): after the first buffer swap, that is
// when the first drawn frame has been handed to the window system, writes the time on
// CLOCK_MONOTONIC in nanoseconds to the file named by FIRST_SWAP_FILE. Every swap goes on
// to SDL as usual. The game itself knows nothing of this.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*next)(SDL_Window*) = NULL;
  static int recorded = 0;
  if (!next) next = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (next) next(window);
  if (recorded) return;
  recorded = 1;
  const char* path = getenv("FIRST_SWAP_FILE");
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  FILE* f = path ? fopen(path, "w") : NULL;
  if (!f) return;
  fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  fclose(f);
}
