/*
 * Loads the artifact model of a hero onto a turntable and turns it as the player drags. Both
 * Create overloads settle which template row to show and end in ShowView, which clears the old
 * model and starts an asynchronous load. A request number lets only the newest load keep its
 * model. Start wires the click listener to the drag handlers, and the asset handles of what was
 * loaded gather in assetHandles until OnDestroy releases them.
 */
#include "ui/hero/artifact/HeroShenQiGetScene.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/assets/HeldAssets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/_3DClickListener.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/artifact/HeroShenQiScene.h"

namespace Veyrun {

namespace {

using S = HeroShenQiGetScene;
constexpr const char* kSceneName = "HeroShenQiGetScene";
constexpr int32_t kPickDistance = 300;

}  // namespace

Prefab::Node HeroShenQiGetScene::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::Describe);
  using namespace Prefab;
  // heroTrans hangs under rotateTrans, so a drag turns the parent and leaves the model's own
  // transform alone. zhanliUpTrans sits beside them, so the effect neither turns with the model
  // nor goes when ShowView clears heroTrans.
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<_3DClickListener>(), &S::clickListener)
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("rotateTrans").Bind(&S::rotateTrans).Children({Node("heroTrans").Bind(&S::heroTrans)}),
          Node("zhanliUpTrans").Bind(&S::zhanliUpTrans),
      });
}

void HeroShenQiGetScene::Start() {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::Start, this);
  Base3DScene::Start();
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  listener->Init(overlayCamera.Get(), ~0, kPickDistance);
  // The listener keeps these callbacks, so they hold a Ref to the scene and do nothing once it is
  // gone.
  Engine::Ref<S> self(this);
  listener->onClick = [self](Engine::GameObject* clicked, const Engine::RaycastHit&) {
    if (S* scene = self.Get()) scene->OnClick(clicked);
  };
  listener->onDragStart = [self](Engine::Vector3 at) {
    if (S* scene = self.Get()) scene->OnDragStart(at);
  };
  listener->onDrag = [self](Engine::Vector3 delta) {
    if (S* scene = self.Get()) scene->OnDrag(delta);
  };
  listener->onDragEnd = [self](Engine::Vector3 at) {
    if (S* scene = self.Get()) scene->OnDragEnd(at);
  };
}

void HeroShenQiGetScene::Create(HeroVo* hero) {
  // The cast picks one of the two Create overloads, since the bare member name would be ambiguous.
  // Each overload passes its own hook name to keep them apart.
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(HeroVo*)>(&S::Create), "HeroShenQiGetScene.CreateHero", this, hero);
  heroVo = hero;
  // heldStatic_ shares ownership of the row and staticHeroVo only points into it, so the two must
  // change together. Without a row, ShowView still runs and leaves the stage empty.
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroShenQiGetScene: hero " + std::to_string(hero->index) + " has no template row");
  ShowView();
}

void HeroShenQiGetScene::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo*)>(&S::Create), "HeroShenQiGetScene.Create", this,
                   row);
  heroVo = nullptr;
  heldStatic_.reset();
  // Nothing here shares ownership of this row, so the caller must keep it alive for as long as
  // ShowView can run.
  staticHeroVo = row;
  ShowView();
}

void HeroShenQiGetScene::ShowView() {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::ShowView, this);
  // The number goes up before the early return below, so a call without a row also outdates a load
  // still under way. With two quick calls numbered 1 and 2, the model of load 1 arrives while
  // request_ is 2 and is dropped.
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  // Drags add up on the turntable, so it is reset here; otherwise a new model would start at the
  // angle where the last one was left.
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  const StaticHeroVo* row = staticHeroVo;
  if (!row || !heroTrans) return;
  Engine::Ref<S> self(this);
  Tools::CreateGameObjectAsync2(kModelPrefix + row->icon, heroTrans.Get(), Engine::Vector3::zero(),
                                Engine::Vector3::one(),
                                [self, request](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                  S* scene = self.Get();
                                  if (!scene || request != scene->request_ || !model) {
                                    HeldAssets::Drop(model, handle);
                                    return;
                                  }
                                  scene->Hold(std::move(handle));
                                  scene->modelObj = model;
                                });
}

void HeroShenQiGetScene::ShowZhanLiUp() {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::ShowZhanLiUp, this);
  Engine::Transform* holder = zhanliUpTrans.Get();
  if (!gameObject()->activeInHierarchy() || !holder) return;
  Engine::Ref<S> self(this);
  // Effects carry no request number: calls do not outdate each other, and each handle is kept by
  // the scene or, if the scene is gone, released on arrival.
  Tools::CreateGameObjectAsync2(HeroShenQiScene::kZhanLiUpEffect, holder, Engine::Vector3::zero(),
                                Engine::Vector3::one(), [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get())
                                    scene->Hold(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

void HeroShenQiGetScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::OnClick, this, clicked);
}

void HeroShenQiGetScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::OnDragStart, this, at);
}

void HeroShenQiGetScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::OnDrag, this, delta);
  // Only the sideways part of the drag counts, and it is added to the present rotation without a
  // limit. At the default speed of 0.1, a delta.x of 50 adds 5 to the turn about the vertical
  // axis.
  if (Engine::Transform* turntable = rotateTrans.Get())
    turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void HeroShenQiGetScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::OnDragEnd, this, at);
}

void HeroShenQiGetScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::Hold, this, handle);
  // Null handles are left out, so the release loop in OnDestroy meets only real ones.
  if (handle) assetHandles.push_back(std::move(handle));
}

void HeroShenQiGetScene::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiGetScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  // Emptying the list keeps a handle from being released a second time.
  assetHandles.clear();
}

}  // namespace Veyrun
