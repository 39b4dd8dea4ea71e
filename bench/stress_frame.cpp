// Draws one frame of the stress scene and saves it as a PNG, to be compared
// by eye with the reference drawer's frame.
//   kelvarion_stress_frame OUT.png
#include <cstdio>
#include <exception>

#include "bench/stress_scene.h"
#include "platform/headless.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  try {
    platform::headless::Install();
    platform::Graphics(1024, 768, 0, 60, 0);
    const bench::StressScene scene(bench::StressSceneFolder());
    scene.DrawFrame();
    if (!platform::headless::SavePng(platform::headless::Screen(), argv[1])) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("saved %s\n", argv[1]);
  return 0;
}
