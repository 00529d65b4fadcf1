#pragma once
// The sprite atlases the game knows by name. The code that owns an atlas declares it, so a screen
// description naming an atlas nobody declared is refused before it can show an empty sprite.
// Main thread only.

#include <string>
#include <string_view>

namespace Veyrun::Ui {

class Atlases {
 public:
  static void Declare(std::string name);
  static void Forget(std::string_view name);
  static bool Known(std::string_view name);
  static void Clear();
};

}  // namespace Veyrun::Ui
