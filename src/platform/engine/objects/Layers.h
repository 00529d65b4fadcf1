#pragma once
// Named rendering layers (0–31) and the masks built from them. The table starts with the
// engine's own names and the two UI layers the screens use; hosts may name more.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Veyrun::Engine {

class LayerMask {
 public:
  // "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, "UI2" 8.
  static int NameToLayer(std::string_view name);  // -1 for an unknown name
  static std::string LayerToName(int layer);      // "" for an unnamed layer
  static void SetLayerName(int layer, std::string name);
  // The layer of that name; when no layer has it yet, `fallback` is given the name (a warning
  // when that renames a named layer) and returned; -1 for an empty name or a fallback out of range.
  static int NameOrClaim(std::string_view name, int fallback);
  // The bits of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr int32_t kEverything = -1;
};

}  // namespace Veyrun::Engine
