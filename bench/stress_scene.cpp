// Reading and drawing the stress scene (see stress_scene.h).
#include "bench/stress_scene.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bench {

// The folder sits under the shared directory fixed at build time by KELVARION_SHARED_DIR.
std::string StressSceneFolder() { return std::string(KELVARION_SHARED_DIR) + "/bench/stress-scene"; }

// Each line of scene.txt, with anything after '#' dropped, names an operation by its first word
// and gives its numbers; blank lines are skipped, and any error throws with the line number.
StressScene::StressScene(const std::string& folder) {
  std::ifstream file(folder + "/scene.txt");
  if (!file) throw std::runtime_error("cannot read " + folder + "/scene.txt");
  const std::map<std::string, std::pair<Operation::Kind, int>> kinds = {
      {"cls", {Operation::Kind::kCls, 3}},     {"color", {Operation::Kind::kColor, 3}},
      {"alpha", {Operation::Kind::kAlpha, 1}}, {"rotation", {Operation::Kind::kRotation, 1}},
      {"scale", {Operation::Kind::kScale, 2}}, {"blend", {Operation::Kind::kBlend, 1}},
      {"image", {Operation::Kind::kImage, 2}}, {"line", {Operation::Kind::kLine, 4}},
  };
  std::map<std::string, std::size_t> picture_index;
  // Set before any LoadImage below, so every picture gets its handle at its centre.
  platform::AutoMidHandle(1);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    const auto kind = kinds.find(word);
    if (kind == kinds.end()) throw std::runtime_error("scene.txt line " + std::to_string(number) + ": unknown " + word);
    Operation op{kind->second.first};
    if (op.kind == Operation::Kind::kImage) {
      std::string name;
      words >> name;
      // A name's first use takes the next index and loads the picture; later uses reuse that
      // index, so "star" named twice loads once.
      auto [it, added] = picture_index.try_emplace(name, pictures_.size());
      if (added) pictures_.push_back(platform::LoadImage(folder + "/" + name + ".png"));
      op.picture = it->second;
    }
    float* numbers[] = {&op.a, &op.b, &op.c, &op.d};
    // Numbers beyond the kind's count stay 0.
    for (int i = 0; i < kind->second.second; ++i) words >> *numbers[i];
    // A number that failed to parse leaves the stream failed, and a leftover word means too many
    // numbers: "alpha 0.5 1" throws.
    if (!words || (words >> word)) throw std::runtime_error("scene.txt line " + std::to_string(number) + ": malformed");
    operations_.push_back(op);
  }
}

void StressScene::DrawFrame() const {
  using Kind = Operation::Kind;
  // Reset before every frame so each draw starts from the same state, not the last frame's
  // leftovers.
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1);
  platform::SetRotation(0);
  platform::SetScale(1, 1);
  platform::SetBlend(3);
  // The scene's lines join the points given whatever the rotation and scale
  // (DrawLine would turn and scale them), so lines are drawn unturned.
  float rotation = 0, scale_x = 1, scale_y = 1;
  for (const Operation& op : operations_) {
    const auto channel = [](float v) { return static_cast<int>(v); };
    switch (op.kind) {
      case Kind::kCls:
        platform::SetClsColor(channel(op.a), channel(op.b), channel(op.c));
        platform::Cls();
        break;
      case Kind::kColor:
        platform::SetColor(channel(op.a), channel(op.b), channel(op.c));
        break;
      case Kind::kAlpha:
        platform::SetAlpha(op.a);
        break;
      case Kind::kRotation:
        rotation = op.a;
        platform::SetRotation(rotation);
        break;
      case Kind::kScale:
        scale_x = op.a;
        scale_y = op.b;
        platform::SetScale(scale_x, scale_y);
        break;
      case Kind::kBlend:
        platform::SetBlend(channel(op.a));
        break;
      case Kind::kImage:
        platform::DrawImage(pictures_[op.picture], op.a, op.b);
        break;
      case Kind::kLine:
        platform::SetRotation(0);
        platform::SetScale(1, 1);
        platform::DrawLine(op.a, op.b, op.c, op.d, 1);
        // Put back so later images keep the scene's current turn and scale.
        platform::SetRotation(rotation);
        platform::SetScale(scale_x, scale_y);
        break;
    }
  }
}

}  // namespace bench
