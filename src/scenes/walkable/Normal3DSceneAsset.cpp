// The walkable scene's object as the scene assets of 3D scenes 10, 11 and 13 hold it; the modes
// add their map controllers to it.

#include <string>

#include "base/HotFix.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TrackingStepComponent.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/media/Rendering.h"
#include "platform/ui/Tween.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {
namespace {

// The overlay camera looks down at the floor at the angle the floor's stretch makes up for.
constexpr float kCameraPitch = 50;

// The avatar: its turning model holder, the anchors of its bubble, task marker, choice marker and
// collected items' light balls, and the trigger body that touches the chosen cell. Its model
// comes with its own colliders once loaded.
Prefab::Node AvatarNode() {
  using namespace Prefab;
  using A = Normal3DMainCharactorCell;
  return std::move(Node("mainCharactor")
                       .Tag(Normal3DScene::kCellTag)
                       .Add(Script<A>(), &NormalMapScene::mainCharactor)
                       .Add(BoxCollider(TanSuo3DMainCharactorCell::kBodySize).Trigger())
                       .Add(Script<MatPropChanger>(), &Normal3DBaseCell::matPropChanger)
                       .Children({
                           Node("charactorTrans")
                               .Bind(&Normal3DBaseCell::charactorTrans)
                               .Add(Script<Ui::TweenRotation>([](Ui::TweenRotation& t) {
                                      t.resetFromStart = false;
                                      t.SetEnabled(false);
                                    }),
                                    &Normal3DNPCCell::tweenRotation),
                           Node("tsBubble").At(0, 160).Bind(&Normal3DBaseCell::tsBubble),
                           Node("tsTaskState").At(0, 200).Bind(&Normal3DBaseCell::tsTaskState),
                           Node("select").Inactive().Bind(&Normal3DBaseCell::selectObj),
                           Node("tsItemEffect").At(0, 60).Bind(&A::tsItemEffect),
                       }));
}

}  // namespace

Prefab::Node Normal3DScene::Describe(const std::string& name, int32_t sceneId) {
  VEYRUN_HOTFIX(&Normal3DScene::Describe, name, sceneId);
  using namespace Prefab;
  using S = Normal3DScene;
  return std::move(
      Node(name)
          .Add(Script<S>([name, sceneId](S& scene) {
            scene.sceneIdString = name;
            scene.intSceneId = sceneId;
          }))
          .Add(Script<Veyrun::_3DClickListener>(), &S::_3DClickListener)
          .Children({
              Node("cameraOffsetTrans")
                  .Bind(&S::cameraOffsetTrans)
                  .Children({Node("OverlayCamera")
                                 .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                                        camera.orthographic = true;
                                        camera.renderType = Engine::Camera::RenderType::Overlay;
                                        camera.transform()->SetLocalRotation(
                                            Engine::Quaternion::Euler(kCameraPitch, 0, 0));
                                      }),
                                      &Base3DScene::overlayCamera)}),
              Node("tsEnvironment").Bind(&S::tsEnvironment),
              Node("mapTrans").Bind(&S::mapTrans),
              Node("cellTrans").Bind(&S::cellTrans),
              Node("itemTrans").Bind(&S::itemTrans),
              Node("charactorTrans").Bind(&S::charactorTrans),
              Node("animTrans").Bind(&S::animTrans),
              Node("eftTrans").Bind(&S::eftTrans),
              Node("routeArrow")
                  .Add(Script<RouteArrow3DComponent>(
                           [](RouteArrow3DComponent& arrows) { arrows.length = RouteArrow3DComponent::kSceneLength; }),
                       &S::routeArrowComponent),
              Node("trackingStep")
                  .Add(Script<TrackingStepComponent>(
                           [](TrackingStepComponent& steps) { steps.length = TrackingStepComponent::kSceneLength; }),
                       &S::trackingStepComponent),
              AvatarNode(),
          }));
}

}  // namespace Veyrun
