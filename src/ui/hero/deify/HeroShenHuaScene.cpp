/*
 * Shows a hero's model with a glow that follows its deification progress. Create holds the hero
 * and starts loading its model; OnModelLoaded installs the model and sets the glow at once. Later
 * hero replies reach ShowView, which starts a slide from lastPercent to the new value, and OnFrame
 * moves the glow until the slide ends. The request_ counter ties each load to the hero it was
 * started for, and loaded assets are held until OnDestroy.
 */
#include "ui/hero/deify/HeroShenHuaScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/assets/HeldAssets.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/deify/ShenHuaTool.h"

namespace Veyrun {
namespace {

using S = HeroShenHuaScene;

// Adding and removing both build their callback here, so the one removed names the same object and
// method as the one added. The slide hook below follows the same rule.
CallBackFunctionWithObject ReplyListener(S* scene) { return CallBackFunctionWithObject::Make(scene, &S::ShowView); }
FrameAction SlideHook(S* scene) { return FrameAction::Make(scene, &S::OnFrame); }

}  // namespace

Prefab::Node HeroShenHuaScene::Describe() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::Describe);
  using namespace Prefab;
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<MatPropChanger>(), &S::matPropChanger)
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("heroTrans").Bind(&S::heroTrans),
          Node("tsEft").Bind(&S::tsEft),
      });
}

void HeroShenHuaScene::Start() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::Start, this);
  Base3DScene::Start();
  started_ = true;
  if (!subscribed_) EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, ReplyListener(this));
  subscribed_ = true;
}

void HeroShenHuaScene::OnEnable() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::OnEnable, this);
  Base3DScene::OnEnable();
  // Starts the idle state over when the scene is shown again. Before Start, or while no model is
  // loaded, there is nothing to play.
  if (!started_ || !modelObj) return;
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState, 0, 0);
}

void HeroShenHuaScene::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  if (subscribed_) EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, ReplyListener(this));
  subscribed_ = false;
  StopSlide();
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

void HeroShenHuaScene::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::Create, this, hero);
  // The same hero keeps its model and any running slide. Null passes this test and clears the
  // scene. The comparison uses the tracked reference, so a hero that has been freed does not
  // match.
  if (hero && hero == heldHero_.Get()) return;
  // A slide still heading for the old hero's value must not drive the new hero's glow.
  StopSlide();
  heroVo = hero;
  heldHero_ = Engine::Ref<HeroVo>(hero);
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroShenHuaScene: hero " + std::to_string(hero->index) +
                            " has no template row; no model is shown");
  ShowStatic();
}

void HeroShenHuaScene::ShowStatic() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::ShowStatic, this);
  // Each call outdates the loads before it, even when it returns early below. If load 1 is still
  // running when a second call makes request_ 2, the model of load 1 is dropped on arrival.
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  // The old model was just cleared from the holder, so both references are emptied now and
  // OnEnable finds nothing to play until the next model arrives.
  modelObj = nullptr;
  heroAnimator = nullptr;
  Engine::Transform* holder = heroTrans.Get();
  if (!staticHeroVo || !holder) return;
  Engine::Ref<S> self(this);
  // Template names are only ever manifest keys: a name the package does not list loads nothing.
  Tools::CreateGameObjectAsync2(kModelPrefix + staticHeroVo->icon, holder, Engine::Vector3::zero(),
                                Engine::Vector3::one(),
                                [self, request](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get()) {
                                    scene->OnModelLoaded(request, model, std::move(handle));
                                  } else {
                                    HeldAssets::Drop(model, handle);
                                  }
                                });
}

void HeroShenHuaScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::OnModelLoaded, this, request, model, handle);
  if (request != request_ || !model) {
    // Another hero took over meanwhile, or the load failed: nothing joins the scene.
    HeldAssets::Drop(model, handle);
    return;
  }
  Hold(std::move(handle));
  modelObj = model;
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) {
      animator->Play(kIdleState, 0, 0);
      animator->Update(0);  // the pose applies at once
    }
  // The changer gets the new model before the glow is set, so the value lands on that model. It is
  // set directly, without a slide.
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
  SetGlow(GetPercent());
}

void HeroShenHuaScene::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::ShowView, this, unused);
  if (!heldHero_) return;
  const float now = GetPercent();
  // Hero replies also come when the level has not changed; those start no slide and leave a
  // running one alone.
  if (now != lastPercent) Play(lastPercent, now);
  lastPercent = now;
}

// Falls back to lastPercent when the hero is gone or its level has no row. ShowView then sees no
// difference and starts no slide.
float HeroShenHuaScene::GetPercent() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::GetPercent, this);
  HeroVo* hero = heldHero_.Get();
  if (!hero) return lastPercent;
  const StaticShenHuaVo* row = ShenHuaTool::Row(hero->shenhua);
  if (!row) {
    Engine::Debug::LogError("HeroShenHuaScene: hero " + std::to_string(hero->index) + " has deification level " +
                            std::to_string(hero->shenhua) + " without a table row; the glow stays");
    return lastPercent;
  }
  return ShenHuaTool::Progress(*row);
}

void HeroShenHuaScene::Play(float start, float end) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::Play, this, start, end);
  from = start;
  to = end;
  // Stored as the moment the slide ends: started at 10 with a duration of 2, it ends at 12.
  targetTime = Engine::Time::time() + duration;
  // The dispatcher holds one hook per operation: a running slide simply takes the new values.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->AddListener(gameObject(), SlideHook(this));
}

void HeroShenHuaScene::OnFrame() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::OnFrame, this);
  const float now = Engine::Time::time();
  // The duration test guards the division below; a duration of zero goes straight to the end
  // value.
  if (targetTime > now && duration > 0) {
    // With a duration of 2, an end at 12 and the time at 11.5, t is 1 - 0.5 / 2 = 0.75; a slide
    // from 0.2 to 0.6 then shows 0.5.
    const float t = std::clamp(1 - (targetTime - now) / duration, 0.0f, 1.0f);
    SetGlow(from + (to - from) * t);
    return;
  }
  // Sets the exact end value, because the last frame inside the slide usually falls short of it,
  // and then removes the hook so that no further frames arrive.
  SetGlow(to);
  StopSlide();
}

// Create and OnDestroy call this whether or not a slide is running, so the hook may not be
// registered at that point.
void HeroShenHuaScene::StopSlide() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::StopSlide, this);
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), SlideHook(this));
}

void HeroShenHuaScene::SetGlow(float value) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::SetGlow, this, value);
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetFloat(kGlow, value);
}

void HeroShenHuaScene::ShowZhanLiUp() {
  VEYRUN_HOTFIX(&HeroShenHuaScene::ShowZhanLiUp, this);
  Engine::Transform* holder = tsEft.Get();
  // A hidden scene starts no effect, so none is waiting when it is shown again.
  if (!gameObject()->activeInHierarchy() || !holder) return;
  Engine::Ref<S> self(this);
  Tools::CreateGameObjectAsync2(kZhanLiUpEffect, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  // The scene keeps the handle until OnDestroy; if the scene is
                                  // already gone, the handle is released right away.
                                  if (S* scene = self.Get())
                                    scene->Hold(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

// Empty handles are not stored, so the list holds only assets that must be released later.
void HeroShenHuaScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShenHuaScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

}  // namespace Veyrun
