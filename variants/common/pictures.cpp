/*
 * Loads a picture by prefixing its name with the folder kForms.pictures picks, such as
 * bilder/gegner.png.
 */
#include "variants/common/pictures.h"

#include "variants/common/forms.h"

namespace variants {

platform::Image LoadPicture(const std::string& name) {
  const char* folder = kForms.pictures == PictureSource::kBuiltIn ? "incbin::bilder/" : "bilder/";
  return platform::LoadImage(folder + name, -1);
}

}  // namespace variants
