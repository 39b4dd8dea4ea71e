// tanzeige: the status display in the upper left corner. It shows the
// globals as the previous frame left them and fades after each event.
#pragma once

#include "platform/platform.h"

namespace game {

class tanzeige : public platform::Object {
 public:
  virtual void update();
};

}  // namespace game
