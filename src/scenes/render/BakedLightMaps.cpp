/*
 * Builds a LoadLightMap from the description's pictures; its infos stay empty until Finish
 * captures the built children.
 */
#include "scenes/render/BakedLightMaps.h"

#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

LoadLightMap* BakedLightMaps::Create(Engine::GameObject& object) const {
  auto* lightMaps = object.AddComponent<LoadLightMap>();
  lightMaps->lightmapColorTextures = colour_;
  lightMaps->lightmapDirTextures = direction_;
  return lightMaps;
}

}  // namespace Veyrun
