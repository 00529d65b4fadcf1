#include "features/economy/offers/ShouChongScene.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {
namespace {

constexpr const char* kSceneName = "ShouChongScene";

}  // namespace

Prefab::Node ShouChongScene::Describe() {
  VEYRUN_HOTFIX(&ShouChongScene::Describe);
  using namespace Prefab;
  using S = ShouChongScene;
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("backdrop"),
      });
}

}  // namespace Veyrun
