#pragma once
// A scene's own lighting: fog, ambient light and sky, and the render pipeline's shadow cascades,
// as set in the scene asset. While its object is enabled the component is on the render-setting
// stack (RenderSettingManager); the top one is what the engine uses. Main thread only.

#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/SceneLighting.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

// Environment settings; every value comes from the scene asset.
struct SelfRenderSetting {
  bool enableFog = false;
  Engine::Color fogColor;
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
  Engine::Color ambientSkyColor;
  Engine::Color ambientEquatorColor;
  Engine::Color ambientGroundColor;
  // Null: no sky.
  std::shared_ptr<Engine::Material> skyboxMaterial;
};

// Shadow cascades of the pipeline in use.
struct SelfUniversalRenderPipelineSetting {
  int shadowCascadeCount = 1;
  float shadowDistance = 80;
  float cascadeBorder = 0.1f;
  float cascade2Split = 0.1f;
  // The two split positions themselves.
  Engine::Vector2 cascade3Split{0.052f, 0.148f};
  // The widths of the first three cascades; their running sums are the split positions.
  Engine::Vector3 cascade4Split{0.052f, 0.148f, 0.339f};
};

class RenderSettingCongfig : public Engine::Behaviour {
 public:
  SelfRenderSetting nowSetting;
  SelfUniversalRenderPipelineSetting nowRPSetting;

  void OnEnable() override;
  void OnDisable() override;

  // Puts both records into the engine: the scene-wide settings and the pipeline in use.
  void ChangeSetting();
};

}  // namespace Veyrun
