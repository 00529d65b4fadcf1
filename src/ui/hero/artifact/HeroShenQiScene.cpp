/*
 * Shows a hero's artifact as a turnable 3D model with a name plate, in a locked or an unlocked
 * look. Either Create stores its data and calls ShowView, which resets the turntable and starts
 * two asynchronous loads, the model and the name picture. ShowView raises request_ on each run,
 * and a load that returns with an older number is not put on screen. Loaded handles gather in
 * assetHandles until OnDestroy. PlayUnlock runs the opening show on what ShowView has built, and
 * OnUnlockStep finishes the change later.
 */
#include "ui/hero/artifact/HeroShenQiScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/assets/HeldAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/_3DClickListener.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

using S = HeroShenQiScene;
constexpr const char* kSceneName = "HeroShenQiScene";
constexpr int32_t kPickDistance = 300;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

Prefab::Node HeroShenQiScene::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiScene::Describe);
  using namespace Prefab;
  // The model hangs under heroTrans inside rotateTrans, so a drag turns the model alone; the name
  // plate, lock pieces and effect holder are siblings and stay still. The director must not play
  // on awake, because PlayUnlock starts the timeline.
  return Node(kSceneName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kSceneName; }))
      .Add(Script<_3DClickListener>(), &S::clickListener)
      .Add(Script<Engine::PlayableDirector>([](Engine::PlayableDirector& d) { d.playOnAwake = false; }),
           &S::playableDirector)
      .Add(Script<Engine::Animator>(), &S::anim)
      .Children({
          Node("OverlayCamera")
              .At(0, 1, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 30;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("rotateTrans").Bind(&S::rotateTrans).Children({Node("heroTrans").Bind(&S::heroTrans)}),
          Node("modelChanger").Add(Script<MatPropChanger>(), &S::modelChanger),
          Node("namePlate")
              .At(0, -1.5f, 0)
              .Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& r) {
                r.sharedMaterial = std::make_shared<Engine::Material>(nullptr);
              }))
              .Add(Script<MatPropChanger>(), &S::matName),
          Node("objLock1").Bind(&S::objLock1),
          Node("objLock2").Bind(&S::objLock2),
          Node("objUnlock").Bind(&S::objUnlock).Inactive(),
          Node("zhanliUpTrans").Bind(&S::zhanliUpTrans),
      });
}

void HeroShenQiScene::Start() {
  VEYRUN_HOTFIX(&HeroShenQiScene::Start, this);
  Base3DScene::Start();
  // The callbacks below hold a Ref to the scene and look it up at each call, so one that fires
  // after the scene is gone does nothing. Capturing this would leave them a dangling pointer.
  Engine::Ref<S> self(this);
  if (Engine::PlayableDirector* director = playableDirector.Get())
    stoppedListener_ = director->AddStoppedListener([self](Engine::PlayableDirector&) {
      if (S* scene = self.Get()) scene->OnTimelineStopped();
    });
  if (_3DClickListener* listener = clickListener.Get()) {
    listener->Init(overlayCamera.Get(), ~0, kPickDistance);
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
}

void HeroShenQiScene::Create(HeroVo* hero) {
  // Create is overloaded, so the cast picks the overload and a string of its own names it; the row
  // version below uses another name.
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(HeroVo*)>(&S::Create), "HeroShenQiScene.CreateHero", this, hero);
  heroVo = hero;
  // heldStatic_ shares ownership of the row, which keeps the bare staticHeroVo pointer valid. A
  // null hero clears both, and ShowView then draws the locked look with no model or name.
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  // The error does not stop the show: the lock pieces still follow the hero's level, and just the
  // model and the name are left out.
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroShenQiScene: hero " + std::to_string(hero->index) + " has no template row");
  ShowView();
}

void HeroShenQiScene::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo*)>(&S::Create), "HeroShenQiScene.Create", this, row);
  // With no hero, Unlocked is false. The row is stored as a bare pointer here, so it has to stay
  // alive for as long as ShowView may run again.
  heroVo = nullptr;
  heldStatic_.reset();
  staticHeroVo = row;
  ShowView();
}

bool HeroShenQiScene::Unlocked() const {
  VEYRUN_HOTFIX(&HeroShenQiScene::Unlocked, this);
  return heroVo && heroVo->shenqi >= 1;
}

void HeroShenQiScene::ShowView() {
  VEYRUN_HOTFIX(&HeroShenQiScene::ShowView, this);
  // Both loads below carry this number. If the first two shows follow each other quickly, the
  // first pair returns with 1 while request_ is 2, so the old hero's model cannot land beside the
  // new one.
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  const bool unlocked = Unlocked();
  // 1 is the locked grey and 0 plain colour. The model callback captures the value, since there is
  // no model to apply it to yet.
  const float grey = unlocked ? 0.0f : 1.0f;
  const StaticHeroVo* row = staticHeroVo;
  Engine::Ref<S> self(this);
  if (row && heroTrans) {
    Tools::CreateGameObjectAsync2(kModelPrefix + row->icon, heroTrans.Get(), Engine::Vector3::zero(),
                                  Engine::Vector3::one(),
                                  [self, request, grey](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                    S* scene = self.Get();
                                    // A destroyed scene, a newer show and a failed load share one
                                    // exit, which gives up the model together with its handle.
                                    if (!scene || request != scene->request_ || !model) {
                                      HeldAssets::Drop(model, handle);
                                      return;
                                    }
                                    scene->Hold(std::move(handle));
                                    scene->modelObj = model;
                                    // SetObject comes first so that the grey value goes to the new
                                    // model and not to the one before it.
                                    if (MatPropChanger* changer = scene->modelChanger.Get()) {
                                      changer->SetObject(model);
                                      changer->SetFloat(kGreyScale, grey);
                                    }
                                  });
  }
  if (MatPropChanger* plate = matName.Get()) {
    // Fresh copies for this show's picture.
    plate->SetObject(nullptr);
    plate->SetObject(plate->gameObject());
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (row && assets) {
    const std::string path = kNamePrefix + row->icon;
    assets->LoadAsync(path, Assets::AssetKind::Texture,
                      YooAssetManager::OnAssetHandle([self, request, path](const Assets::Asset* asset,
                                                                           Assets::AssetHandlePtr handle) {
                        S* scene = self.Get();
                        if (!scene) {
                          HeldAssets::Release(handle);
                          return;
                        }
                        // Unlike the model's, this handle is held before the request number is
                        // checked. A late picture is therefore not displayed, but its handle still
                        // waits in assetHandles for OnDestroy.
                        scene->Hold(std::move(handle));
                        const auto* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
                        MatPropChanger* plate = scene->matName.Get();
                        if (request != scene->request_ || !picture || !plate) return;
                        // The texture carries the asset path as its name, and the picture's size.
                        // The plate receives a bare pointer, so pictures_ has to own the object;
                        // moving the unique_ptr into the vector does not move the texture itself,
                        // and the pointer stays valid.
                        auto texture = std::make_unique<Engine::Texture2D>();
                        texture->name = path;
                        texture->width = static_cast<int>(picture->width);
                        texture->height = static_cast<int>(picture->height);
                        plate->SetPicture(kMainTex, texture.get());
                        scene->pictures_.push_back(std::move(texture));
                      }));
  }
  Show(objLock1, !unlocked);
  Show(objLock2, !unlocked);
  Show(objUnlock, unlocked);
}

// Plays the opening in two steps: the sound, the timeline and the removal of objLock1 come at
// once, while the colour, objUnlock and the removal of objLock2 wait for OnUnlockStep. The hero's
// level is not consulted, so the caller decides when the artifact counts as opened.
void HeroShenQiScene::PlayUnlock() {
  VEYRUN_HOTFIX(&HeroShenQiScene::PlayUnlock, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kUnlockSound, 1);
  // Input is off and the turntable at rest during the show, so a drag cannot turn the model while
  // it plays; OnUnlockStep switches input on again.
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  if (Engine::PlayableDirector* director = playableDirector.Get()) {
    // Rewinding and evaluating at 0 applies the first frame right away, so a repeated show does
    // not begin from where the last one ended.
    director->time = 0;
    director->Evaluate();
    director->Play();
  }
  Show(objLock1, false);
  // The event is registered under this game object, the same key OnDestroy uses to cancel it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::OnUnlockStep), eftDelay, {}, gameObject());
}

void HeroShenQiScene::OnUnlockStep(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnUnlockStep, this, unused);
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
  if (MatPropChanger* changer = modelChanger.Get()) changer->SetFloat(kGreyScale, 0);
  Show(objUnlock, true);
  Show(objLock2, false);
}

void HeroShenQiScene::OnTimelineStopped() {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnTimelineStopped, this);
  // Layer 0 from normalized time 0, so the idle state starts at its beginning once the timeline
  // has ended.
  if (Engine::Animator* animator = anim.Get()) animator->Play(kIdleState, 0, 0);
}

// The effect does not depend on which hero is shown, so no request number is checked. Nothing is
// loaded while the scene is inactive.
void HeroShenQiScene::ShowZhanLiUp() {
  VEYRUN_HOTFIX(&HeroShenQiScene::ShowZhanLiUp, this);
  Engine::Transform* holder = zhanliUpTrans.Get();
  if (!gameObject()->activeInHierarchy() || !holder) return;
  Engine::Ref<S> self(this);
  Tools::CreateGameObjectAsync2(kZhanLiUpEffect, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get())
                                    scene->Hold(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

// Taps and the two ends of a drag change nothing in the scene; OnDrag does the turning.
void HeroShenQiScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnClick, this, clicked);
}

void HeroShenQiScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnDragStart, this, at);
}

void HeroShenQiScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  if (!turntable) return;
  // A turn of -10 can read back as 350. The wrap into -180 to 180 makes it -10 again, so a drag of
  // 50 at the default speed of 0.1 gives -5; clamping 350 directly would throw the model to +30.
  float angle = turntable->localRotation().eulerAngles().y;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0) angle += 360.0f;
  if (angle > 180.0f) angle -= 360.0f;
  // std::clamp needs its lower bound not to exceed the upper one, and abs ensures that even for a
  // negative rotateAngle.
  const float limit = std::abs(rotateAngle);
  angle = std::clamp(angle + delta.x * rotateSpeed, -limit, limit);
  turntable->SetLocalRotation(Engine::Quaternion::Euler(0, angle, 0));
}

void HeroShenQiScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnDragEnd, this, at);
}

// Takes over a loaded handle until OnDestroy releases it. A null handle is skipped, so the list
// holds real ones alone.
void HeroShenQiScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShenQiScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void HeroShenQiScene::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // A pending unlock step goes with the scene.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // An id of 0 means that no listener was registered, for example because Start found no director.
  if (Engine::PlayableDirector* director = playableDirector.Get(); director && stoppedListener_)
    director->RemoveStoppedListener(stoppedListener_);
  stoppedListener_ = 0;
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
