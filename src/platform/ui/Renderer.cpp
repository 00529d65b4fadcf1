/*
 * Answers material lookups with a default when nothing was set, and tracks shader passes by the
 * names switched off.
 */
#include "platform/ui/Renderer.h"

namespace Veyrun::Ui {

Engine::Vector2 Material::GetTextureScale(std::string_view property) const {
  auto it = textureScales_.find(property);
  return it == textureScales_.end() ? Engine::Vector2{1, 1} : it->second;
}

void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
  if (enabled) {
    // A pass is enabled unless listed, so enabling only removes its name.
    if (auto it = disabledPasses_.find(pass); it != disabledPasses_.end()) disabledPasses_.erase(it);
  } else {
    disabledPasses_.emplace(pass);
  }
}

std::string Material::GetTag(std::string_view tag) const {
  auto it = overrideTags_.find(tag);
  return it == overrideTags_.end() ? std::string() : it->second;
}

}  // namespace Veyrun::Ui
