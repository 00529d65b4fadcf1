/*
 * Shows one obtained hero at a time on a turntable and is reused for the next one. Both Create
 * overloads settle the template row and go through ShowView, which empties the holders, bumps the
 * request number and starts separate loads for rarity effect, model and show-up effect. A load
 * that arrives under an older number is dropped. The model's arrival starts animation, voice and
 * the timer that lets the turntable turn again. Start adds dragging and the backdrop, and Create
 * may run before it. Kept asset handles are released together in OnDestroy.
 */
#include "features/recruit/ZhaoMuRewardScene.h"

#include <array>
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

using S = ZhaoMuRewardScene;
constexpr const char* kSceneName = "ZhaoMuRewardScene";
constexpr int32_t kPickDistance = 300;

}  // namespace

Prefab::Node ZhaoMuRewardScene::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::Describe);
  using namespace Prefab;
  // heroTrans sits inside rotateTrans, so the model and its show-up effect turn with the drag,
  // while the siblings sceneTrans and tsEft keep the backdrop and the rarity effect still.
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
          Node("sceneTrans").Bind(&S::sceneTrans),
          Node("tsEft").Bind(&S::tsEft),
          Node("rotateTrans").Bind(&S::rotateTrans).Children({Node("heroTrans").Bind(&S::heroTrans)}),
      });
}

// Colours count from 1 and the array from 0: colour 1 gives entry 0 and colour 4 entry 3, while 0
// or 5 gives the empty string. The range test has to come before the cast, since 0 - 1 as size_t
// would be a huge index.
std::string ZhaoMuRewardScene::RarityEffectOf(int32_t color) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::RarityEffectOf, color);
  static constexpr std::array<const char*, 4> kEffects = {
      "Effects/3DEft/ZhaoMuScene/Fx_ZhaoMuLan", "Effects/3DEft/ZhaoMuScene/Fx_ZhaoMuZi",
      "Effects/3DEft/ZhaoMuScene/Fx_ZhaoMuCheng", "Effects/3DEft/ZhaoMuScene/Fx_ZhaoMuHong"};
  return color >= 1 && color <= 4 ? kEffects[static_cast<size_t>(color - 1)] : "";
}

void ZhaoMuRewardScene::Start() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::Start, this);
  Base3DScene::Start();
  // OnEnable tests this flag, so an enable that comes before Start does not touch the animators.
  started_ = true;
  Engine::Ref<S> self(this);
  if (_3DClickListener* listener = clickListener.Get()) {
    // The mask ~0 has every layer bit set, so picking is not limited to a layer here.
    listener->Init(overlayCamera.Get(), ~0, kPickDistance);
    listener->onDragStart = [self](Engine::Vector3 at) {
      if (S* scene = self.Get()) scene->OnDragStart(at);
    };
    listener->onDrag = [self](Engine::Vector3 delta) {
      if (S* scene = self.Get()) scene->OnDrag(delta);
    };
    listener->onDragEnd = [self](Engine::Vector3 at) {
      if (S* scene = self.Get()) scene->OnDragEnd(at);
    };
    // A show-up that began before the first frame keeps the turntable still.
    if (showingUp_) listener->SetEnabled(false);
  }
  // The backdrop is loaded once per scene and carries no request number, because it stays the same
  // whichever hero is shown.
  if (!sceneTrans) return;
  Tools::CreateGameObjectAsync2(kSetPath, sceneTrans.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* set, Assets::AssetHandlePtr handle) {
                                  if (S* scene = self.Get())
                                    scene->Hold(std::move(handle));
                                  else
                                    HeldAssets::Drop(set, handle);
                                });
}

// Drops the rarity effect and forgets the animator, but leaves the model and any running loads to
// the ShowView of the next Create. With heroAnimator null, an OnEnable in between does not set the
// previous hero idling.
void ZhaoMuRewardScene::Clear() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::Clear, this);
  if (Engine::Transform* holder = tsEft.Get()) Tools::ClearTransFormChild(holder);
  heroVo = nullptr;
  heroAnimator = nullptr;
}

void ZhaoMuRewardScene::Create(const StaticHeroVo& hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(const StaticHeroVo&)>(&S::Create), "ZhaoMuRewardScene.Create", this, hero);
  heroVo = nullptr;
  // The new copy is made before the old one is let go, so hero may even refer to the row held so
  // far. staticHeroVo points into this copy and has to be set again whenever heldStatic_ changes.
  heldStatic_ = std::make_shared<const StaticHeroVo>(hero);
  staticHeroVo = heldStatic_.get();
  ShowView();
}

// Shares the row that the hero hands out instead of copying it. A null hero clears the stage
// without a message; a hero without a row clears it too, but is logged.
void ZhaoMuRewardScene::Create(HeroVo* hero) {
  VEYRUN_HOTFIX_AS(static_cast<void (S::*)(HeroVo*)>(&S::Create), "ZhaoMuRewardScene.CreateHero", this, hero);
  heroVo = hero;
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("ZhaoMuRewardScene: hero " + std::to_string(hero->index) +
                            " has no template row; nothing is shown");
  ShowView();
}

void ZhaoMuRewardScene::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::ShowView, this);
  // Counted up before the null-row return below, so showing nothing also cancels what is still
  // loading. If request 1 is loading when this makes the number 2, its model arrives with 1 != 2
  // and is dropped.
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = tsEft.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  // Undoes the turning done on the previous hero, so the new one starts from the unturned pose.
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  modelEftAnim = nullptr;
  heroAnimator = nullptr;
  const StaticHeroVo* row = staticHeroVo;
  if (!row) return;
  Engine::Ref<S> self(this);
  const std::string rarity = RarityEffectOf(row->color);
  // The loads may finish in any order and do not wait for one another; a colour without an effect
  // skips just this one.
  if (!rarity.empty() && tsEft)
    Tools::CreateGameObjectAsync2(rarity, tsEft.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                  [self, request](Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
                                    S* scene = self.Get();
                                    if (!scene || request != scene->request_) return HeldAssets::Drop(effect, handle);
                                    scene->Hold(std::move(handle));
                                  });
  Engine::Transform* holder = heroTrans.Get();
  if (!holder) return;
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

// Starts the show-up when the model is there, not when it was asked for, so animation, voice and
// timer begin together.
void ZhaoMuRewardScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnModelLoaded, this, request, model, handle);
  // A later Create took over: this hero must not join the one shown now.
  if (request != request_ || !model) return HeldAssets::Drop(model, handle);
  Hold(std::move(handle));
  modelObj = model;
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  Engine::Animator* animator = heroAnimator ? heroAnimator->animator.Get() : nullptr;
  if (animator) animator->Play(kShowUpState, 0, 0);
  showingUp_ = true;
  // Turning is blocked twice during the show-up: the listener is disabled here, and OnDrag also
  // tests showingUp_.
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // An earlier hero's timer has to go first. If a 3 s show-up is replaced after 2 s, its
    // leftover event would unlock turning 1 s into the new show-up.
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::EndShowUp), AITool::GetAnimatorLength(animator, kShowUpState),
                           {}, gameObject());
  } else {
    // Without a timeline no event would come to unlock the turntable, so the show-up counts as
    // over at once.
    EndShowUp({});
  }
  // Stopped before the checks below, so the previous hero's voice also ends when the new hero has
  // no line of its own.
  StopKeptSound(audioSource, voiceName_);
  const StaticHeroVo* row = staticHeroVo;
  const std::string line = row ? row->GetShowUpAudio() : "";
  AudioManager* audio = AudioManager::instance.Get();
  if (line.empty() || !audio) return;
  // The name is kept beside the source because StopKeptSound needs both to stop this voice later.
  voiceName_ = kVoicePrefix + line;
  audioSource = audio->PlayYinXiao(voiceName_, kVoiceChannel);
}

void ZhaoMuRewardScene::OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect,
                                             Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnShowUpEffectLoaded, this, request, effect, handle);
  // A hero may have no show-up effect: the model and voice go on without it.
  if (request != request_ || !effect) return HeldAssets::Drop(effect, handle);
  Hold(std::move(handle));
  // Kept so that OnEnable can put the effect at the end of its state when the scene is shown
  // again.
  modelEftAnim = effect->GetComponentInChildren<Engine::Animator>(true);
}

void ZhaoMuRewardScene::EndShowUp(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::EndShowUp, this, unused);
  showingUp_ = false;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
}

void ZhaoMuRewardScene::OnEnable() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnEnable, this);
  Base3DScene::OnEnable();
  if (!started_ || !modelObj) return;
  // Shown again: the hero idles; the show-up is not replayed.
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState, 0, 0);
  // The last argument is 1, the end of the state, where the hero's idle above starts from 0; the
  // effect is therefore not seen running again.
  if (Engine::Animator* effect = modelEftAnim.Get()) effect->Play(kShowUpState, 0, 1);
}

void ZhaoMuRewardScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnDragStart, this, at);
  ifDragEnd = false;
}

void ZhaoMuRewardScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  // With the default rotateSpeed of 0.1, a delta.x of 20 turns the hero by -2 degrees about the y
  // axis. The step is multiplied onto the present rotation, so successive drags add up.
  if (!turntable || showingUp_) return;
  // The previous pointer x minus the current one.
  turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, -delta.x * rotateSpeed, 0));
}

void ZhaoMuRewardScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnDragEnd, this, at);
  ifDragEnd = true;
}

// Takes over the handle for the life of the scene: those of earlier heroes stay in the list too,
// until OnDestroy. A null handle is not stored.
void ZhaoMuRewardScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void ZhaoMuRewardScene::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuRewardScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // Removes a pending EndShowUp, so the timeline does not call into a scene that is going away.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopKeptSound(audioSource, voiceName_);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
