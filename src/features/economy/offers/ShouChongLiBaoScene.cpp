#include "features/economy/offers/ShouChongLiBaoScene.h"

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

using S = ShouChongLiBaoScene;
constexpr const char* kSceneName = "ShouChongLiBaoScene";
constexpr int32_t kPickDistance = 300;

}  // namespace

Prefab::Node ShouChongLiBaoScene::Describe() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::Describe);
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

void ShouChongLiBaoScene::Start() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::Start, this);
  Base3DScene::Start();
  started_ = true;
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  // A show-up that began before the first frame keeps the turntable still.
  const bool wasEnabled = listener->enabled();
  listener->Init(overlayCamera.Get(), ~0, kPickDistance);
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
  if (!wasEnabled) listener->SetEnabled(false);
}

void ShouChongLiBaoScene::Create(const StaticHeroVo& hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "ShouChongLiBaoScene.Create", this, hero);
  heroVo = nullptr;
  if (heldStatic_ && heldStatic_->id == hero.id) return;
  heldStatic_ = std::make_shared<const StaticHeroVo>(hero);
  staticHeroVo = heldStatic_.get();
  ShowView();
}

void ShouChongLiBaoScene::Create(HeroVo* hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(HeroVo*)>(&S::Create), "ShouChongLiBaoScene.CreateHero", this, hero);
  heroVo = hero;
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("ShouChongLiBaoScene: hero " + std::to_string(hero->index) +
                            " has no template row; nothing is shown");
  ShowView();
}

void ShouChongLiBaoScene::ShowView() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::ShowView, this);
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  modelEftAnim = nullptr;
  heroAnimator = nullptr;
  objShowUpEffect = nullptr;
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
                                    scene->OnShowUpEffectLoaded(request, effect, std::move(handle));
                                  else
                                    HeldAssets::Drop(effect, handle);
                                });
}

void ShouChongLiBaoScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnModelLoaded, this, request, model, handle);
  // A later hero took over: this one must not join the one shown now.
  if (request != request_ || !model) return HeldAssets::Drop(model, handle);
  Hold(std::move(handle));
  modelObj = model;
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  Engine::Animator* animator = heroAnimator ? heroAnimator->animator.Get() : nullptr;
  if (animator) {
    animator->Play(kShowUpState);
    animator->Update(0);
  }
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::EndShowUp), AITool::GetAnimatorLength(animator, kShowUpState),
                           {}, gameObject());
  } else {
    EndShowUp({});
  }
  StopKeptSound(audioSource, voiceName_);
  const StaticHeroVo* row = staticHeroVo;
  const std::string line = row ? row->GetShowUpAudio() : "";
  AudioManager* audio = AudioManager::instance.Get();
  if (line.empty() || blockAudio || !audio) return;
  voiceName_ = kVoicePrefix + line;
  audioSource = audio->PlayYinXiao(voiceName_, kVoiceChannel);
}

void ShouChongLiBaoScene::OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect,
                                               Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnShowUpEffectLoaded, this, request, effect, handle);
  // A hero may have no show-up effect: the model and voice go on without it.
  if (request != request_ || !effect) return HeldAssets::Drop(effect, handle);
  objShowUpEffect = effect;
  Hold(std::move(handle));
  modelEftAnim = effect->GetComponentInChildren<Engine::Animator>(true);
}

void ShouChongLiBaoScene::EndShowUp(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::EndShowUp, this, unused);
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
}

void ShouChongLiBaoScene::OnEnable() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnEnable, this);
  Base3DScene::OnEnable();
  if (!started_) return;
  // Shown again: the hero idles and the show-up effect is done with.
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState);
  if (Engine::Animator* effect = modelEftAnim.Get()) effect->Play(kShowUpState, 0, 1);
  if (Engine::GameObject* effect = objShowUpEffect.Get()) Engine::Object::Destroy(effect);
  objShowUpEffect = nullptr;
}

void ShouChongLiBaoScene::OnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnClick, this, clicked);
  // A tap on the hero does nothing.
}

void ShouChongLiBaoScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDragStart, this, at);
  ifDragEnd = false;
}

void ShouChongLiBaoScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  if (!turntable) return;
  // delta is the previous pointer position minus the current one.
  turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void ShouChongLiBaoScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDragEnd, this, at);
  ifDragEnd = true;
}

void ShouChongLiBaoScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void ShouChongLiBaoScene::OnDestroy() {
  VEYRUN_HOTFIX(&ShouChongLiBaoScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopKeptSound(audioSource, voiceName_);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
