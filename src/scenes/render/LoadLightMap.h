#pragma once
// The light maps baked for a scene, re-attached when the scene is instantiated: the scene-wide
// light-map list is replaced with the scene's own, each recorded renderer gets back its index and
// scale-offset on that list, and on the first frame the renderers sharing a light map are
// static-batched together. The last scene created owns the list. Main thread only.
//
// Bad asset data is skipped with a log line naming the scene object, the rest applied: a direction
// array shorter than the colour one leaves those light maps without direction (colour only), and
// an info whose renderer is gone or whose index lies past the scene's light maps is left out.

#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class Renderer;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

struct LightMapInfo {
  Engine::Ref<Engine::Renderer> renderer;
  int lightmapIndex = -1;
  Engine::Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

class LoadLightMap : public Engine::Behaviour {
 public:
  // Entry i of the light-map list: colour picture i and direction picture i.
  std::vector<const Engine::Texture2D*> lightmapColorTextures;
  std::vector<const Engine::Texture2D*> lightmapDirTextures;
  std::vector<LightMapInfo> infos;

  void Awake() override;
  void Start() override;

  void LoadLightmapDatas();
  void SetRendererLightmap();
  void SetSPRBatch();
  // The authoring capture: the light-map list in use and every static, active renderer below this
  // object (depth first) into the fields above. The game never calls it.
  void SettingLightMapToNull();
  // Its second half: `infos` from the renderers below this object, the pictures kept.
  void CaptureRenderers();
};

}  // namespace Veyrun
