/* Preloaded into the raw SDL program by side_by_side.py: says when its first frame
   was presented, on the monotonic clock, so its start-up can be timed to that frame
   rather than to its exit. The program itself is left as it is. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    static int said;
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (!said) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(stderr, "first frame at %ld.%06ld s\n", (long)now.tv_sec, now.tv_nsec / 1000);
        said = 1;
    }
}
