/*
 * Stages one hero in 3D and drives its entrance. Either Create stores a template and calls
 * ShowView, which clears the stage, takes a new request number and starts separate loads for the
 * model and its entrance effect. OnModelLoaded then plays the entrance with its sounds and
 * schedules EndShowUp, which gives turning back and loads the loop effect of the hero's colour.
 * Load callbacks ask their Ref whether the scene still exists, and the ones tied to a hero also
 * compare request numbers. Asset handles gather in one list that OnDestroy releases.
 */
#include "ui/hero/HeroScene.h"

#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/assets/HeldAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

constexpr const char* kSceneName = "HeroScene";
constexpr int32_t kPickDistance = 300;

}  // namespace

void HeroScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroScene::Install, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::HeroScene), Describe);
}

// heroTrans and eftTrans are children of rotateTrans, so a drag turns the model and its loop
// effect together. sceneTrans and zhanliUpTrans lie outside it, which keeps the backdrop and the
// effect of ShowZhanLiUp still.
Prefab::Node HeroScene::Describe() {
  VEYRUN_HOTFIX(&HeroScene::Describe);
  using namespace Prefab;
  using S = HeroScene;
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
          Node("rotateTrans")
              .Bind(&S::rotateTrans)
              .Children({
                  Node("heroTrans").Bind(&S::heroTrans),
                  Node("eftTrans").Bind(&S::eftTrans),
              }),
          Node("zhanliUpTrans").Bind(&S::zhanliUpTrans),
      });
}

// The two names spell the stem differently, "Zhaomu" and "ZhaoMu", so they are written out in
// full. Colour 3 gives "Effects/3DEft/ZhaoMuScene/Fx_ZhaomuChengLoop"; colour 2 gives "", and
// EndShowUp then loads nothing.
std::string HeroScene::LoopEffectOf(int32_t color) {
  VEYRUN_HOTFIX(&HeroScene::LoopEffectOf, color);
  if (color == 3) return std::string(kLoopEffectPrefix) + "Fx_ZhaomuChengLoop";
  if (color == 4) return std::string(kLoopEffectPrefix) + "Fx_ZhaoMuHongLoop";
  return "";
}

void HeroScene::Start() {
  VEYRUN_HOTFIX(&HeroScene::Start, this);
  Base3DScene::Start();
  // OnEnable tests this flag, so an enable that comes before Start leaves the hero's animation
  // alone.
  started_ = true;
  if (_3DClickListener* listener = clickListener.Get()) {
    listener->Init(overlayCamera.Get(), ~0, kPickDistance);
    // The callbacks capture a Ref and not the bare pointer: a drag reported after the scene is
    // gone finds null and does nothing.
    Engine::Ref<HeroScene> self(this);
    listener->onDragStart = [self](Engine::Vector3 at) {
      if (HeroScene* scene = self.Get()) scene->OnDragStart(at);
    };
    listener->onDrag = [self](Engine::Vector3 delta) {
      if (HeroScene* scene = self.Get()) scene->OnDrag(delta);
    };
    listener->onDragEnd = [self](Engine::Vector3 at) {
      if (HeroScene* scene = self.Get()) scene->OnDragEnd(at);
    };
    // Turning waits for a hero that has made its entrance.
    if (!modelObj || entering_) listener->SetEnabled(false);
  }
  // The backdrop follows the exploration map the player is on now.
  const TanSuoModel* exploration = ModelOf(&ModelSet::tanSuoModel);
  const StaticTanSuoMapVo* map =
      exploration && exploration->nowMap ? exploration->nowMap->staticTanSuoMapVo() : nullptr;
  // Without a current map, or with one that names no backdrop, the hero stands on an empty stage.
  // The map is read once here, so ShowView neither reloads nor clears the backdrop.
  if (!map || map->heroSceneResource.empty() || !sceneTrans) return;
  Engine::Ref<HeroScene> self(this);
  Tools::CreateGameObjectAsync2(kBackdropPrefix + map->heroSceneResource, sceneTrans.Get(), Engine::Vector3::zero(),
                                Engine::Vector3::one(),
                                [self](Engine::GameObject* backdrop, Assets::AssetHandlePtr handle) {
                                  HeroScene* scene = self.Get();
                                  if (!scene) {
                                    // The scene went away during the load, so nobody else would
                                    // free the object or its handle.
                                    HeldAssets::Drop(backdrop, handle);
                                    return;
                                  }
                                  // No request number is compared here: the backdrop belongs to
                                  // the scene and stays valid when another hero is shown.
                                  scene->Hold(std::move(handle));
                                });
}

void HeroScene::Create(HeroVo* hero) {
  // Create is overloaded, so the cast picks the overload, and the two register under different
  // names, "HeroScene.CreateHero" and "HeroScene.Create".
  VEYRUN_HOTFIX_AS(static_cast<void (HeroScene::*)(HeroVo*)>(&HeroScene::Create), "HeroScene.CreateHero", this, hero);
  heroVo = hero;
  // heldStatic_ shares ownership of the template and staticHeroVo is the plain pointer into it, so
  // the two must change together. A null hero leaves both null, and ShowView then only clears the
  // stage.
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo) Engine::Debug::LogError("HeroScene: hero " + std::to_string(hero->index) +
                                                     " has no template row; nothing is shown");
  ShowView();
}

// Shows a template without a player's hero behind it. The row is not owned here: it must stay
// alive while it is shown, because OnModelLoaded and EndShowUp read it long after this call
// returns.
void HeroScene::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX_AS(static_cast<void (HeroScene::*)(const StaticHeroVo*)>(&HeroScene::Create), "HeroScene.Create",
                   this, row);
  heroVo = nullptr;
  heldStatic_.reset();
  staticHeroVo = row;
  ShowView();
}

void HeroScene::ShowView() {
  VEYRUN_HOTFIX(&HeroScene::ShowView, this);
  // Raised before the early return below, so showing nothing also outdates loads still under way.
  // If hero A was request 1 and hero B is request 2, A's late model arrives with 1, fails the
  // comparison with 2 and is dropped.
  const uint64_t request = ++request_;
  // Model and entrance effect are both loaded under heroTrans, so clearing it removes the two; the
  // loop effect hangs under eftTrans.
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* holder = eftTrans.Get()) Tools::ClearTransFormChild(holder);
  // Undoes the turning done on the previous hero, so the next one starts facing front.
  if (Engine::Transform* turntable = rotateTrans.Get()) turntable->SetLocalRotation(Engine::Quaternion::identity());
  // With modelObj null, OnEnable has nothing to play and Start keeps the listener off until a new
  // model arrives.
  modelObj = nullptr;
  heroAnimator = nullptr;
  modelEftAnim = nullptr;
  objShowUpEffect = nullptr;
  entering_ = false;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  const StaticHeroVo* row = staticHeroVo;
  Engine::Transform* holder = heroTrans.Get();
  if (!row || !holder) return;
  Engine::Ref<HeroScene> self(this);
  // Template names are only ever manifest keys: a name the package does not list loads nothing.
  Tools::CreateGameObjectAsync2(kModelPrefix + row->icon, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self, request](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
                                  if (HeroScene* scene = self.Get()) {
                                    scene->OnModelLoaded(request, model, std::move(handle));
                                  } else {
                                    HeldAssets::Drop(model, handle);
                                  }
                                });
  // Runs independently of the model load, and either may finish first. The template's icon names
  // the model, this effect and the entrance sound alike: an icon "a" gives "Model/Heros/a",
  // "Model/ShowUpEffect/a" and "chuhangyinxiao/a".
  Tools::CreateGameObjectAsync2(kShowUpEffectPrefix + row->icon, holder, Engine::Vector3::zero(),
                                Engine::Vector3::one(),
                                [self, request](Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
                                  if (HeroScene* scene = self.Get()) {
                                    scene->OnShowUpEffectLoaded(request, effect, std::move(handle));
                                  } else {
                                    HeldAssets::Drop(effect, handle);
                                  }
                                });
}

void HeroScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroScene::OnModelLoaded, this, request, model, handle);
  if (request != request_) {
    // A later Create took over: this hero must not join the one shown now.
    HeldAssets::Drop(model, handle);
    return;
  }
  // Nothing was loaded, so there is no object to destroy and only the handle goes back. No
  // entrance starts and no sound is played.
  if (!model) {
    HeldAssets::Release(handle);
    return;
  }
  Hold(std::move(handle));
  modelObj = model;
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  Engine::Animator* animator = heroAnimator ? heroAnimator->animator.Get() : nullptr;
  if (animator) {
    animator->Play(kShowUpState, 0, 0);
    animator->Update(0);  // the first frame already shows the pose
  }
  // Must be set before the branch below: without a TimeLine, EndShowUp runs at once and clears it,
  // and setting it afterwards would block turning for good.
  entering_ = true;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Takes away an end still pending from the previous hero, which would otherwise cut this
    // entrance short. The new event is due after the length of the "ShowUp01" animation.
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &HeroScene::EndShowUp),
                           AITool::GetAnimatorLength(animator, kShowUpState), {}, gameObject());
  } else {
    // With no timeline nothing would call EndShowUp later, so the entrance counts as over
    // immediately.
    EndShowUp({});
  }
  // Has to come before voiceName_ and showUpSoundName_ are overwritten, since the old sounds are
  // stopped by the names they were started with.
  StopSounds();
  const StaticHeroVo* row = staticHeroVo;
  if (!row) return;
  // The turn of the voice lines advances even when silenced.
  const std::string line = row->GetShowUpAudio();
  AudioManager* audio = AudioManager::instance.Get();
  if (blockAudio || !audio) return;
  // A hero without a voice line still gets its entrance sound.
  if (!line.empty()) {
    voiceName_ = kVoicePrefix + line;
    audioSource = audio->PlayYinXiao(voiceName_, kVoiceChannel);
  }
  showUpSoundName_ = kShowUpSoundPrefix + row->icon;
  showUpYinXiaoSource = audio->PlayYinXiao(showUpSoundName_, kEffectChannel);
}

// Sorts the result as OnModelLoaded does: outdated is dropped, missing is released, current is
// held. The object and its animator are kept so that OnEnable can end the effect.
void HeroScene::OnShowUpEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroScene::OnShowUpEffectLoaded, this, request, effect, handle);
  if (request != request_) {
    HeldAssets::Drop(effect, handle);
    return;
  }
  if (!effect) {
    HeldAssets::Release(handle);
    return;
  }
  Hold(std::move(handle));
  objShowUpEffect = effect;
  modelEftAnim = effect->GetComponentInChildren<Engine::Animator>(true);
}

void HeroScene::EndShowUp(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroScene::EndShowUp, this, unused);
  // Turning is given back before the loop effect is looked up, so heroes whose colour has no loop
  // can be dragged too.
  entering_ = false;
  if (_3DClickListener* listener = clickListener.Get()) listener->SetEnabled(true);
  Engine::Transform* holder = eftTrans.Get();
  const std::string loop = staticHeroVo ? LoopEffectOf(staticHeroVo->color) : "";
  if (!holder || loop.empty()) return;
  Engine::Ref<HeroScene> self(this);
  // Taken when the loop load starts: if another Create follows before it arrives, the effect is
  // dropped and does not appear around the wrong hero.
  const uint64_t request = request_;
  Tools::CreateGameObjectAsync2(loop, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self, request](Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
                                  HeroScene* scene = self.Get();
                                  if (!scene || request != scene->request_) {
                                    HeldAssets::Drop(effect, handle);
                                    return;
                                  }
                                  scene->Hold(std::move(handle));
                                });
}

void HeroScene::OnEnable() {
  VEYRUN_HOTFIX(&HeroScene::OnEnable, this);
  Base3DScene::OnEnable();
  if (!started_ || !modelObj) return;
  // Shown again: the hero idles; the entrance is not replayed.
  if (HeroAnimator* driver = heroAnimator.Get())
    if (Engine::Animator* animator = driver->animator.Get()) animator->Play(kIdleState, 0, 0);
  // The last argument is the normalised time: 1 jumps to the end of the state, where 0 would start
  // it again. The effect object is then destroyed, while its handle stays in assetHandles.
  if (Engine::Animator* effect = modelEftAnim.Get()) effect->Play(kShowUpState, 0, 1);
  if (Engine::GameObject* effect = objShowUpEffect.Get()) Engine::Object::Destroy(effect);
  objShowUpEffect = nullptr;
}

void HeroScene::ShowZhanLiUp() {
  VEYRUN_HOTFIX(&HeroScene::ShowZhanLiUp, this);
  Engine::Transform* holder = zhanliUpTrans.Get();
  // While the scene is hidden the request is simply skipped, not kept for later.
  if (!gameObject()->activeInHierarchy() || !holder) return;
  Engine::Ref<HeroScene> self(this);
  // The effect removes itself; only its handle is kept.
  Tools::CreateGameObjectAsync2(kZhanLiUpEffect, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (HeroScene* scene = self.Get())
                                    scene->Hold(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

void HeroScene::OnDragStart(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroScene::OnDragStart, this, at);
}

void HeroScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&HeroScene::OnDrag, this, delta);
  Engine::Transform* turntable = rotateTrans.Get();
  if (!turntable || entering_) return;
  // Only the horizontal part of the drag counts. With rotateSpeed at 0.1, a delta.x of 50 adds 5
  // degrees about the vertical axis to the present rotation.
  turntable->SetLocalRotation(turntable->localRotation() * Engine::Quaternion::Euler(0, delta.x * rotateSpeed, 0));
}

void HeroScene::OnDragEnd(Engine::Vector3 at) {
  VEYRUN_HOTFIX(&HeroScene::OnDragEnd, this, at);
}

void HeroScene::StopSounds() {
  VEYRUN_HOTFIX(&HeroScene::StopSounds, this);
  StopKeptSound(audioSource, voiceName_);
  StopKeptSound(showUpYinXiaoSource, showUpSoundName_);
}

// Takes over a handle until OnDestroy and skips null ones. ShowView does not empty the list, so it
// grows with each hero shown and the assets of earlier heroes stay held as long as the scene
// lives.
void HeroScene::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroScene::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

void HeroScene::OnDestroy() {
  VEYRUN_HOTFIX(&HeroScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // Removes a pending EndShowUp, which would otherwise come due for a scene that is gone.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  StopSounds();
  // Covers finished loads only. Those still under way are not in the list; their callbacks find
  // the scene gone and give back what they loaded.
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
