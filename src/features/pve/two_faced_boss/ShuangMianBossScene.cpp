#include "features/pve/two_faced_boss/ShuangMianBossScene.h"

#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/assets/HeldAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/_3DClickListener.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using S = ShuangMianBossScene;

}  // namespace

Prefab::Node ShuangMianBossScene::Describe() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::Describe);
  using namespace Prefab;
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
      });
}

void ShuangMianBossScene::Start() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::Start, this);
  Base3DScene::Start();
  started_ = true;
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  listener->Init(overlayCamera.Get(), ~0, static_cast<int32_t>(kPickDistance));
  Engine::Ref<S> self(this);
  listener->onClick = [self](Engine::GameObject* clicked, const Engine::RaycastHit&) {
    if (S* scene = self.Get()) scene->OnClick(clicked);
  };
  listener->onDragStart = [self](Engine::Vector3 delta) {
    if (S* scene = self.Get()) scene->OnDragStart(delta);
  };
  listener->onDrag = [self](Engine::Vector3 delta) {
    if (S* scene = self.Get()) scene->OnDrag(delta);
  };
  listener->onDragEnd = [self](Engine::Vector3 delta) {
    if (S* scene = self.Get()) scene->OnDragEnd(delta);
  };
}

void ShuangMianBossScene::Create(const StaticHeroVo& row) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "ShuangMianBossScene.Create", this, row);
  heroVo.reset();
  if (staticHeroVo && staticHeroVo->id == row.id) return;
  heldStatic_.reset();
  staticHeroVo = &row;
  ShowView();
}

void ShuangMianBossScene::Create(std::shared_ptr<const HeroVo> hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(std::shared_ptr<const HeroVo>)>(&S::Create), "ShuangMianBossScene.CreateHero",
                   this, hero);
  heroVo = std::move(hero);
  heldStatic_ = heroVo ? heroVo->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (!staticHeroVo) Engine::Debug::LogError("ShuangMianBossScene: a hero without a template row; nothing is shown");
  ShowView();
}

void ShuangMianBossScene::ShowView() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::ShowView, this);
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  heroAnimator = nullptr;
  objShowUpEffect = nullptr;
  modelEftAnim = nullptr;
  const StaticHeroVo* row = staticHeroVo;
  Engine::Transform* holder = heroTrans.Get();
  if (!row || !holder) return;
  Engine::Ref<S> self(this);
  Tools::CreateGameObjectAsync2(kModelPrefix + row->icon, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self, request](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get())
                                    scene->OnModelLoaded(request, model, std::move(handle));
                                  else
                                    HeldAssets::Drop(model, handle);
                                });
  Tools::CreateGameObjectAsync2(kShowUpEffectPrefix + row->icon, holder, Engine::Vector3::zero(),
                                Engine::Vector3::one(),
                                [self, request](Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get())
                                    scene->OnEffectLoaded(request, effect, std::move(handle));
                                  else
                                    HeldAssets::Drop(effect, handle);
                                });
}

void ShuangMianBossScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnModelLoaded, this, request, model, handle);
  if (request != request_) {
    // A newer target was asked for: this hero must not stand beside it.
    HeldAssets::Drop(model, handle);
    return;
  }
  if (!model) {
    HeldAssets::Release(handle);
    return;
  }
  if (handle) assetHandles.push_back(std::move(handle));
  modelObj = model;
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  Engine::Animator* animator = heroAnimator ? heroAnimator->animator.Get() : nullptr;
  if (animator) {
    animator->Play(kShowUpState, 0, 0);
    animator->Update(0);  // the first pose shows in this frame
  }
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::EndShowUp), AITool::GetAnimatorLength(animator, kShowUpState),
                           {}, gameObject());
  } else {
    EndShowUp({});
  }
  StopVoice();
  const std::string line = staticHeroVo ? staticHeroVo->GetShowUpAudio() : "";
  AudioManager* audio = AudioManager::instance.Get();
  if (line.empty() || blockAudio || !audio) return;
  voiceName_ = kVoicePrefix + line;
  audioSource = audio->PlayYinXiao(voiceName_, kVoiceChannel);
}

void ShuangMianBossScene::OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnEffectLoaded, this, request, effect, handle);
  if (request != request_) {
    HeldAssets::Drop(effect, handle);
    return;
  }
  if (!effect) {
    HeldAssets::Release(handle);
    return;
  }
  if (handle) assetHandles.push_back(std::move(handle));
  objShowUpEffect = effect;
  modelEftAnim = effect->GetComponentInChildren<Engine::Animator>(true);
}

void ShuangMianBossScene::EndShowUp(const Payload& unused) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::EndShowUp, this, unused);
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
}

void ShuangMianBossScene::OnEnable() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnEnable, this);
  Base3DScene::OnEnable();
  if (!started_ || !modelObj) return;
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState, 0, 0);
  if (Engine::Animator* effect = modelEftAnim.Get()) effect->Play(kShowUpState, 0, 1);
  if (Engine::GameObject* effect = objShowUpEffect.Get()) Engine::Object::Destroy(effect);
  objShowUpEffect = nullptr;
}

void ShuangMianBossScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnClick, this, clicked);
  // A tap, also on the model, does nothing.
}

void ShuangMianBossScene::OnDragStart(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDragStart, this, delta);
  ifDragEnd = false;
}

void ShuangMianBossScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  if (!turntable) return;
  turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void ShuangMianBossScene::OnDragEnd(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDragEnd, this, delta);
  ifDragEnd = true;
}

void ShuangMianBossScene::StopVoice() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::StopVoice, this);
  StopKeptSound(audioSource, voiceName_);
}

void ShuangMianBossScene::OnDestroy() {
  VEYRUN_HOTFIX(&ShuangMianBossScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopVoice();
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
