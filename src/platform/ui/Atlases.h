#pragma once
// The sprite atlases the game knows by name. The code that owns an atlas declares it, so a screen
// description naming an atlas nobody declared is refused before it can show an empty sprite.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Veyrun::Ui {

class Sprite;

class Atlases {
 public:
  static void Declare(std::string name);
  static void Forget(std::string_view name);
  static bool Known(std::string_view name);
  // Forgets the names and the sprite sizes.
  static void Clear();

  // The size a sprite is cut at in its atlas (its natural size).
  static void DeclareSpriteSize(std::string_view atlas, std::string_view sprite, int width, int height);
  static std::optional<std::pair<int, int>> SpriteSize(std::string_view atlas, std::string_view sprite);
  // The widget takes its sprite's natural size; false, size unchanged, when none is declared.
  static bool MakePixelPerfect(Sprite& sprite);
};

}  // namespace Veyrun::Ui
