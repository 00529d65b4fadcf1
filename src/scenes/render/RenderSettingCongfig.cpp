/*
 * Copies a scene's environment and shadow settings into the engine's current records. Enabling and
 * disabling the component only adds it to or removes it from RenderSettingManager; the writing
 * itself is in ChangeSetting, which overwrites the values and does not save the previous ones.
 */
#include "scenes/render/RenderSettingCongfig.h"

#include "base/HotFix.h"
#include "framework/effects/TessarGraphicsUtil.h"
#include "platform/engine/media/Rendering.h"
#include "scenes/render/RenderSettingManager.h"

namespace Veyrun {

void RenderSettingCongfig::OnEnable() {
  VEYRUN_HOTFIX(&RenderSettingCongfig::OnEnable, this);
  RenderSettingManager::Instance().Add(this);
}

void RenderSettingCongfig::OnDisable() {
  VEYRUN_HOTFIX(&RenderSettingCongfig::OnDisable, this);
  RenderSettingManager::Instance().Remove(this);
}

void RenderSettingCongfig::ChangeSetting() {
  VEYRUN_HOTFIX(&RenderSettingCongfig::ChangeSetting, this);
  Engine::RenderSettings& scene = Engine::RenderSettings::current();
  const SelfRenderSetting& s = nowSetting;
  scene.fog = s.enableFog;
  scene.fogColor = s.fogColor;
  scene.fogStartDistance = s.fogStartDistance;
  scene.fogEndDistance = s.fogEndDistance;

  scene.ambientMode = s.ambientMode;
  scene.ambientSkyColor = s.ambientSkyColor;
  scene.ambientEquatorColor = s.ambientEquatorColor;
  scene.ambientGroundColor = s.ambientGroundColor;

  // This must follow the ambient block, as it overrides the mode set there. When the sky is
  // already the current one, the block is skipped and the record's own ambient mode stands. A null
  // sky that replaces another also ends in Skybox mode.
  if (s.skyboxMaterial != scene.skybox) {
    if (s.skyboxMaterial)
      s.skyboxMaterial->globalIlluminationFlags = Engine::MaterialGlobalIlluminationFlags::RealtimeEmissive;
    scene.skybox = s.skyboxMaterial;
    // A new sky lights the scene whatever mode was set above (the engine is switched through
    // custom to make it take the sky again; the record keeps where that ends).
    scene.ambientMode = Engine::AmbientMode::Skybox;
    Engine::DynamicGI::UpdateEnvironment();
  }

  const SelfUniversalRenderPipelineSetting& rp = nowRPSetting;
  Engine::RenderPipelineAsset& pipeline = Engine::RenderPipelineAsset::current();
  pipeline.shadowCascadeCount = rp.shadowCascadeCount;
  pipeline.shadowDistance = rp.shadowDistance;
  TessarGraphicsUtil::SetCascadeBorder(rp.cascadeBorder);
  TessarGraphicsUtil::SetCascade2Split(rp.cascade2Split);
  TessarGraphicsUtil::SetCascade3Split(rp.cascade3Split);
  const Engine::Vector3 widths = rp.cascade4Split;
  // Widths become positions by running sums: 0.052, 0.148 and 0.339 give splits at 0.052, 0.2 and
  // 0.539, which leaves 0.461 for the fourth cascade.
  TessarGraphicsUtil::SetCascade4Split({widths.x, widths.x + widths.y, widths.x + widths.y + widths.z});
}

}  // namespace Veyrun
