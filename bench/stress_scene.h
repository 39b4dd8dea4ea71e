// The stress scene of the shared benchmark folder: scene.txt read once into a
// list of operations, the pictures it names loaded with LoadImage, and one
// whole frame drawn through the platform's drawing operations. Drawing does
// not present; timing is the caller's business.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace bench {

// The scene folder: <shared>/bench/stress-scene.
std::string StressSceneFolder();

class StressScene {
 public:
  // Reads `folder`/scene.txt and loads `folder`/NAME.png for every picture
  // named, with mid handles. Needs an open display. Throws std::runtime_error
  // on an unreadable file or a malformed line.
  explicit StressScene(const std::string& folder);

  // Draws every operation in file order, from the scene's initial state.
  void DrawFrame() const;

  std::size_t Operations() const { return operations_.size(); }

 private:
  struct Operation {
    enum class Kind { kCls, kColor, kAlpha, kRotation, kScale, kBlend, kImage, kLine } kind;
    float a = 0, b = 0, c = 0, d = 0;  // the numbers, in order
    std::size_t picture = 0;           // kImage: index into pictures_
  };

  std::vector<Operation> operations_;
  std::vector<platform::Image> pictures_;
};

}  // namespace bench
