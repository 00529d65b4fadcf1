/*
 * Keeps two process-wide tables, one of declared atlas names and one of sprite sizes keyed by
 * atlas and sprite name. The tables are independent: a size can be declared for an atlas nobody
 * declared, and forgetting an atlas name leaves its sizes in place.
 */
#include "platform/ui/Atlases.h"

#include <functional>
#include <map>
#include <set>

#include "platform/ui/Widget.h"

namespace Veyrun::Ui {
namespace {

std::set<std::string, std::less<>>& Names() {
  // Built on the first call, so a declaration made while other static objects are being
  // constructed still finds a live set.
  static std::set<std::string, std::less<>> names;
  return names;
}

using SizeKey = std::pair<std::string, std::string>;

std::map<SizeKey, std::pair<int, int>>& Sizes() {
  static std::map<SizeKey, std::pair<int, int>> sizes;
  return sizes;
}

}  // namespace

void Atlases::Declare(std::string name) {
  if (!name.empty()) Names().insert(std::move(name));
}

void Atlases::Forget(std::string_view name) {
  auto it = Names().find(name);
  if (it != Names().end()) Names().erase(it);
}

bool Atlases::Known(std::string_view name) { return Names().find(name) != Names().end(); }

void Atlases::Clear() {
  Names().clear();
  Sizes().clear();
}

void Atlases::DeclareSpriteSize(std::string_view atlas, std::string_view sprite, int width, int height) {
  // A repeated declaration of the same pair overwrites the earlier size.
  Sizes()[{std::string(atlas), std::string(sprite)}] = {width, height};
}

std::optional<std::pair<int, int>> Atlases::SpriteSize(std::string_view atlas, std::string_view sprite) {
  auto it = Sizes().find({std::string(atlas), std::string(sprite)});
  if (it == Sizes().end()) return std::nullopt;
  return it->second;
}

bool Atlases::MakePixelPerfect(Sprite& sprite) {
  auto size = SpriteSize(sprite.atlas, sprite.spriteName);
  if (!size) return false;
  sprite.width = size->first;
  sprite.height = size->second;
  return true;
}

}  // namespace Veyrun::Ui
