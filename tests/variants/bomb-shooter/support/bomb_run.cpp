#include "support/bomb_run.h"

#include "bullet.h"
#include "headless.h"
#include "program_main.h"

namespace bomb_testing {

using platform::kKeyEscape;
namespace headless = platform::headless;
using platform::DrawCall;

testing_support::Program BombShooter() { return {.main = variants::main}; }

void StopAfter(int frames) { headless::HoldKey(frames, kKeyEscape); }

void HoldDuring(int key, int first, int last) {
  headless::HoldKey(first - 1, key);
  headless::At(last, {headless::EventType::KeyUp, key});
}

namespace {
std::vector<DrawCall> Logged(DrawCall::Kind kind, const std::string& what) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : headless::DrawCalls())
    if (c.kind == kind && (what.empty() || c.what == what)) out.push_back(c);
  return out;
}
}  // namespace

std::vector<DrawCall> Pictures(const std::string& source) { return Logged(DrawCall::Kind::Image, source); }
std::vector<DrawCall> Texts() { return Logged(DrawCall::Kind::Text, ""); }

int FreshBullets() {
  int n = 0;
  for (const variants::tbullet* b : platform::Each<variants::tbullet>(variants::bulletlist)) n += b->dist == 40;
  return n;
}

}  // namespace bomb_testing
