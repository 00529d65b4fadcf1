#include "features/economy/offers/ShouChongScene.h"

#include <memory>

#include "base/HotFix.h"
#include "framework/effects/SceneQualityComponents.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/render/Adapt3DCamera.h"
#include "scenes/render/BakedLightMaps.h"
#include "scenes/render/MirrorReflection.h"
#include "scenes/render/RenderSettingCongfig.h"

namespace Veyrun {
namespace {

constexpr const char* kSceneName = "ShouChongScene";

// The stage's bake: one light map, the floor on it.
const Engine::Texture2D kStageLight{"ShouChongScene_Lightmap-0_comp_light", 512, 512, {}};
const Engine::Texture2D kStageLightDir{"ShouChongScene_Lightmap-0_comp_dir", 512, 512, {}};

// A warm stage in a dim fog, shadows in two cascades.
void StageLight(RenderSettingCongfig& config) {
  SelfRenderSetting& s = config.nowSetting;
  s.enableFog = true;
  s.fogColor = {0.16f, 0.11f, 0.2f, 1};
  s.fogStartDistance = 12;
  s.fogEndDistance = 40;
  s.ambientMode = Engine::AmbientMode::Flat;
  s.ambientSkyColor = {0.62f, 0.52f, 0.44f, 1};
  s.ambientEquatorColor = {0.3f, 0.25f, 0.22f, 1};
  s.ambientGroundColor = {0.12f, 0.1f, 0.1f, 1};
  SelfUniversalRenderPipelineSetting& rp = config.nowRPSetting;
  rp.shadowCascadeCount = 2;
  rp.shadowDistance = 30;
  rp.cascade2Split = 0.25f;
}

// Framed for a 9:16 screen and for a 9:19.5 one, which sees the stage from a step further back.
void StageFraming(Adapt3DCamera& fit) {
  fit.shotInfo = {{720, 1280}, {0, 1, -10}, {0, 0, 0}, 30};
  fit.longInfo = {{720, 1560}, {0, 1.2f, -11.5f}, {2, 0, 0}, 34};
}

}  // namespace

Prefab::Node ShouChongScene::Describe() {
  VEYRUN_HOTFIX(&ShouChongScene::Describe);
  using namespace Prefab;
  using S = ShouChongScene;
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<RenderSettingCongfig>(StageLight))
      .Add(BakedLightMaps({&kStageLight}, {&kStageLightDir}))
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera)
              .Add(Script<Adapt3DCamera>(StageFraming)),
          // The floor reflects the hero at the resolution the graphics settings allow.
          Node("floor")
              .Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& floor) {
                floor.gameObject()->isStatic = true;
                floor.sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Quilor/StageFloor"));
                floor.lightmapIndex = 0;
                floor.lightmapScaleOffset = {0.5f, 0.5f, 0, 0};
              }))
              .Add(Script<Engine::PlanarReflectionRenderer>())
              .Add(Script<ReflectionConfigComponent>()),
          // A mirror wall behind the stage, turned to face the scene's camera (bound on the scene
          // by the node before this one).
          Node("backdrop")
              .At(0, 0, 6)
              .Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& wall) {
                wall.sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Quilor/Mirror"));
              }))
              .Add(Script<MirrorReflection>([](MirrorReflection& mirror) {
                mirror.transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
                if (auto* scene = mirror.transform()->parent()->gameObject()->GetComponent<Base3DScene>())
                  mirror.currnetCamera = scene->overlayCamera;
              })),
      });
}

}  // namespace Veyrun
