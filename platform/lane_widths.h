// Which wide forms of the hot loops run: four pixels a step (AVX2) and eight
// (AVX-512 with byte and word lanes), each where the processor has it. The
// rasterizer and the full-screen scaler read them from the platform's state
// once per call; tests turn them off to hold the narrower forms to the same
// pixels.
#pragma once

namespace platform {

struct LaneWidths {
#if defined(__x86_64__)
  bool wide = __builtin_cpu_supports("avx2");
  bool wider = __builtin_cpu_supports("avx512bw");
#else
  bool wide = false;
  bool wider = false;
#endif
};

}  // namespace platform
