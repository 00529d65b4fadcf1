/*
 * Keeps one shared table of layer names in which the index is the layer number and an empty string
 * means unnamed. Lookups scan it in order, so the lowest layer wins when two share a name.
 */
#include "platform/engine/objects/Layers.h"

#include <array>

#include "platform/engine/Debug.h"

namespace Veyrun::Engine {
namespace {

constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "UI2";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // An empty name would otherwise match the first unnamed slot, which is 3 in the starting table.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameOrClaim(std::string_view name, int fallback) {
  const int layer = NameToLayer(name);
  // With the starting names, "Water" with fallback 9 returns 4 and leaves layer 9 alone.
  if (layer >= 0 || name.empty()) return layer;
  if (fallback < 0 || fallback >= kLayerCount) return -1;
  const std::string old = LayerToName(fallback);
  if (!old.empty())
    Debug::LogWarning("LayerMask: layer " + std::to_string(fallback) + " (\"" + old + "\") is renamed \"" +
                      std::string(name) + "\"");
  SetLayerName(fallback, std::string(name));
  return fallback;
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // The unsigned shift keeps layer 31 well defined. "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace Veyrun::Engine
