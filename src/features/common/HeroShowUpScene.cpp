/*
 * Shows one hero at a time: ShowRow and ShowHeld choose the template, and ShowView empties the
 * anchor and starts loading model and effect side by side. The model's arrival begins the
 * entrance, with animation, voice and a timer that leads to EndShowUp. Until then showingUp_ and
 * the disabled click listener hold the turntable still. Loaded handles gather in assetHandles and
 * are released in OnDestroy.
 */
#include "features/common/HeroShowUpScene.h"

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
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using S = HeroShowUpScene;

}  // namespace

// The hero's anchor is a child of the turntable, so turning rotateTrans turns the model and its
// effect together. Start, ShowView and OnDrag rely on the references bound here.
Prefab::Node HeroShowUpScene::DescribeScene(Prefab::Node scene) {
  VEYRUN_HOTFIX(&HeroShowUpScene::DescribeScene, scene);
  using namespace Prefab;
  return std::move(scene)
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

void HeroShowUpScene::Start() {
  VEYRUN_HOTFIX(&HeroShowUpScene::Start, this);
  Base3DScene::Start();
  // OnEnable switches to the idle pose only once this is set, so an enable that comes before Start
  // does not cut the entrance short.
  started_ = true;
  _3DClickListener* listener = clickListener.Get();
  if (!listener) return;
  listener->Init(overlayCamera.Get(), ~0, static_cast<int32_t>(kPickDistance));
  // The callbacks hold a tracked reference rather than the bare pointer, and do nothing once the
  // scene behind it is gone.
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
  // A show-up that began before the first frame keeps the turntable still.
  if (showingUp_) listener->SetEnabled(false);
}

void HeroShowUpScene::ShowRow(const StaticHeroVo& row) {
  VEYRUN_HOTFIX(&HeroShowUpScene::ShowRow, this, row);
  // The comparison is by id, so a held template with the same id counts as shown too and stays in
  // place instead of this row. An entrance already made is not repeated.
  if (staticHeroVo && staticHeroVo->id == row.id) return;
  heldStatic_.reset();
  // The row must stay alive while it is shown, since OnModelLoaded reads it again for the voice
  // line after the load.
  staticHeroVo = &row;
  ShowView();
}

void HeroShowUpScene::ShowHeld(std::shared_ptr<const StaticHeroVo> held, const std::string& who) {
  VEYRUN_HOTFIX(&HeroShowUpScene::ShowHeld, this, held, who);
  // The shared pointer takes ownership first and the plain pointer is then read from it, so both
  // name the same template, or both are null.
  heldStatic_ = std::move(held);
  staticHeroVo = heldStatic_.get();
  if (!staticHeroVo && !who.empty()) Engine::Debug::LogError(sceneIdString + ": " + who + " has no template row; nothing is shown");
  ShowView();
}

void HeroShowUpScene::ShowView() {
  VEYRUN_HOTFIX(&HeroShowUpScene::ShowView, this);
  // The number goes up even when there is nothing to show. That way loads still under way for the
  // previous hero no longer match and are dropped, and an emptied scene stays empty.
  const uint64_t request = ++request_;
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  // Undoes the drags made on the last hero, so the new one starts facing the front.
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  modelObj = nullptr;
  heroAnimator = nullptr;
  objShowUpEffect = nullptr;
  modelEftAnim = nullptr;
  const StaticHeroVo* row = staticHeroVo;
  Engine::Transform* holder = heroTrans.Get();
  if (!row || !holder) return;
  Engine::Ref<S> self(this);
  // Both loads carry the same request number and may finish in either order. If the scene has gone
  // by then, the callback itself must drop the object and its handle, as no scene is left to keep
  // them.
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

void HeroShowUpScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShowUpScene::OnModelLoaded, this, request, model, handle);
  // A newer target was asked for: this hero must not stand beside it.
  if (request != request_ || !model) return HeldAssets::Drop(model, handle);
  if (handle) assetHandles.push_back(std::move(handle));
  modelObj = model;
  // The entrance goes on without a HeroAnimator or its animator; only the pose is left out.
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  Engine::Animator* animator = heroAnimator ? heroAnimator->animator.Get() : nullptr;
  if (animator) {
    animator->Play(kShowUpState, 0, 0);
    animator->Update(0);  // the first pose shows in this frame
  }
  // Set before the timer is arranged: without a timeline EndShowUp runs at once below and must be
  // the last to write the flag, or the turntable would stay locked.
  showingUp_ = true;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Clears the timer of an earlier hero, which would otherwise end this entrance too soon.
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &S::EndShowUp), AITool::GetAnimatorLength(animator, kShowUpState),
                           {}, gameObject());
  } else {
    EndShowUp({});
  }
  // The previous line stops even when the new hero has none or the audio is blocked, so an old
  // voice never speaks over a new model.
  StopVoice();
  // Asked for once and kept, because the lines take turns and a second call could give a different
  // one.
  const std::string line = staticHeroVo ? staticHeroVo->GetShowUpAudio() : "";
  AudioManager* audio = AudioManager::instance.Get();
  if (line.empty() || blockAudio || !audio) return;
  // The full name is kept beside the source because StopVoice needs both to stop this sound.
  voiceName_ = kVoicePrefix + line;
  audioSource = audio->PlayYinXiao(voiceName_, kVoiceChannel);
}

void HeroShowUpScene::OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShowUpScene::OnEffectLoaded, this, request, effect, handle);
  // A hero may have no show-up effect: the model and voice go on without it.
  if (request != request_ || !effect) return HeldAssets::Drop(effect, handle);
  if (handle) assetHandles.push_back(std::move(handle));
  objShowUpEffect = effect;
  modelEftAnim = effect->GetComponentInChildren<Engine::Animator>(true);
}

void HeroShowUpScene::EndShowUp(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShowUpScene::EndShowUp, this, unused);
  showingUp_ = false;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
}

void HeroShowUpScene::OnEnable() {
  VEYRUN_HOTFIX(&HeroShowUpScene::OnEnable, this);
  Base3DScene::OnEnable();
  // Without a model the load is still under way or nothing is shown; a model that arrives later
  // starts its own entrance.
  if (!started_ || !modelObj) return;
  // Shown again: the hero idles and the show-up effect is done with.
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState, 0, 0);
  // Jumps the effect to the end of its state, so that it does not start over before the object is
  // destroyed.
  if (Engine::Animator* effect = modelEftAnim.Get()) effect->Play(kShowUpState, 0, 1);
  if (Engine::GameObject* effect = objShowUpEffect.Get()) Engine::Object::Destroy(effect);
  objShowUpEffect = nullptr;
}

// The turn is about the vertical axis and adds to the current rotation. With rotateSpeed 0.1, a
// pointer moving from x 300 to 280 gives delta.x 20 and so turns 2 degrees.
void HeroShowUpScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&HeroShowUpScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  if (!turntable || showingUp_) return;
  // delta is the previous pointer position minus the current one.
  turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void HeroShowUpScene::StopVoice() {
  VEYRUN_HOTFIX(&HeroShowUpScene::StopVoice, this);
  StopKeptSound(audioSource, voiceName_);
}

void HeroShowUpScene::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShowUpScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // The pending EndShowUp is bound to this object and must not run once the scene is gone.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopVoice();
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
