// The variants' pictures, read from a file or from the built-in pictures as
// the program's forms say.
#pragma once

#include <string>

#include "platform/platform.h"

namespace variants {

// A fresh copy of the picture "bilder/<name>", never shared. A file that
// cannot be read stops the program with the platform's one-line message.
platform::Image LoadPicture(const std::string& name);

}  // namespace variants
