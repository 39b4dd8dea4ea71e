#include "support/variant_world.h"

#include <unistd.h>

#include "headless.h"
#include "lists.h"
#include "load_time_values.h"
#include "platform.h"

namespace variants_testing {
namespace {

std::vector<platform::DrawCall> Logged(platform::DrawCall::Kind kind, const std::string& what = "") {
  std::vector<platform::DrawCall> out;
  for (const auto& c : platform::headless::DrawCalls())
    if (c.kind == kind && (what.empty() || c.what == what)) out.push_back(c);
  return out;
}

}  // namespace

void VariantWorld::SetUp() {
  ASSERT_EQ(chdir(KELVARION_BIN_DIR), 0);
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::AutoMidHandle(1);
  common::LoadTimeValues::RestoreAll();
  for (auto* list : {&variants::list, &variants::gegnerlist, &variants::extralist})
    *list = platform::New<platform::TList>();
  platform::SeedRnd(1);
  platform::headless::RecordDrawCalls(true);
}

void VariantWorld::TearDown() {
  common::LoadTimeValues::RestoreAll();
  platform::GCCollect();
}

std::vector<platform::DrawCall> VariantWorld::Pictures(const std::string& source) {
  return Logged(platform::DrawCall::Kind::Image, source);
}

std::vector<platform::DrawCall> VariantWorld::Texts() { return Logged(platform::DrawCall::Kind::Text); }

std::vector<platform::DrawCall> VariantWorld::Lines() { return Logged(platform::DrawCall::Kind::Line); }

}  // namespace variants_testing
