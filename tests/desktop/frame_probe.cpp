// The desktop tests' probe program: draws the frame described in
// probe_frame.h, presents it, says "ready", then reports the input it gets
// on stdout, one line each ("hit 65", "click 1", "down 37", "up 37"), until
// Escape is held at the end of a frame. A click also draws the mark over the
// frame, and F reports the frames presented so far ("frames 120").
// FRAME_PROBE_DEPTH, if set and not 0, asks Graphics for the full screen;
// FRAME_PROBE_REFUSED_REQUEST, if set, makes the window's X connection send a
// request the server refuses once the frame is on screen. Before "ready" it
// reports its clock ("millisecs 123").
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "tests/desktop/probe_frame.h"
#include "tests/desktop/refused_request.h"

namespace {

using platform::PackArgb;

void FillBlock(const probe::Block& block) {
  // A block on the frame's edge runs past it.
  const int left = block.x == 0 ? -8 : block.x;
  const int right = block.x + block.width == probe::kFrameWidth ? probe::kFrameWidth + 8 : block.x + block.width - 1;
  const int top = block.y == 0 ? -8 : block.y;
  const int bottom =
      block.y + block.height == probe::kFrameHeight ? probe::kFrameHeight + 8 : block.y + block.height - 1;
  platform::SetColor(block.colour.r, block.colour.g, block.colour.b);
  for (int y = top; y <= bottom; ++y)
    platform::DrawLine(static_cast<float>(left), static_cast<float>(y), static_cast<float>(right),
                       static_cast<float>(y));
}

// The four-square picture as a PNG file, registered as a built-in file.
void RegisterPicture() {
  constexpr int side = probe::kPictureSide;
  constexpr int half = side / 2;
  std::vector<std::uint32_t> texels(side * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const probe::Colour c = probe::kPictureSquares[(y < half ? 0 : 2) + (x < half ? 0 : 1)];
      texels[static_cast<std::size_t>(y) * side + x] =
          PackArgb(255, static_cast<unsigned>(c.r), static_cast<unsigned>(c.g), static_cast<unsigned>(c.b));
    }
  }
  static const std::vector<std::uint8_t> png = platform::EncodePng(texels.data(), side, side);
  platform::IncbinAdd("probe/squares.png", png.data(), png.size());
}

void DrawProbeFrame() {
  platform::SetClsColor(probe::kBackground.r, probe::kBackground.g, probe::kBackground.b);
  platform::Cls();
  for (const probe::Block& block : probe::kBlocks) FillBlock(block);
  platform::SetColor(255, 255, 255);
  RegisterPicture();
  const platform::Image picture = platform::LoadImage("incbin::probe/squares.png");
  platform::DrawImage(picture, probe::kPictureX, probe::kPictureY);
  platform::DrawText("FRAME PROBE", 468, 300);
}

void Say(const char* what, int code) {
  std::printf("%s %d\n", what, code);
  std::fflush(stdout);
}

}  // namespace

void platform::ProgramMain() {
  const char* depth = std::getenv("FRAME_PROBE_DEPTH");
  Graphics(probe::kFrameWidth, probe::kFrameHeight, depth ? std::atoi(depth) : 0);
  DrawProbeFrame();
  Flip();
  int frames = 1;
  Say("millisecs", MilliSecs());
  std::printf("%s\n", probe::kReady);
  std::fflush(stdout);
  if (std::getenv("FRAME_PROBE_REFUSED_REQUEST")) SendARefusedRequest();

  std::array<bool, 256> was_down{};
  do {
    Flip();
    ++frames;
    for (int key = 1; key < 256; ++key) {
      for (int hits = KeyHit(key); hits > 0; --hits) {
        Say("hit", key);
        if (key == kKeyF) Say("frames", frames);
      }
      const bool down = KeyDown(key) != 0;
      if (down != was_down[key]) Say(down ? "down" : "up", key);
      was_down[key] = down;
    }
    for (int button = 1; button < 8; ++button) {
      for (int hits = MouseHit(button); hits > 0; --hits) {
        Say("click", button);
        FillBlock(probe::kMark);
      }
    }
  } while (!KeyDown(kKeyEscape));
  End();
}
