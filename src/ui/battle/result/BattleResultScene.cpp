/*
 * Stages one hero's show-up after a battle and decides when the result interface may appear.
 * Create settles the hero, the voice and the callbacks, then ShowView clears the previous show and
 * loads the model and its configuration side by side. When the second of the two loads ends,
 * CheckShowAnim binds the hero to the timeline and either schedules the result step or runs it at
 * once. All paths meet in ShowEft, which runs once per show. A request counter ties loads to their
 * show, and asset handles are kept until the next show, removal or destruction.
 */
#include "ui/battle/result/BattleResultScene.h"

#include <string_view>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/assets/HeldAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/AudioTrack.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/HeroShowUpConfigComponent.h"

namespace Veyrun {

namespace BattleMVPSetting {

// The account and server are part of the key, so accounts on one device keep separate choices.
std::string Key() { return GameMain::AccountServerKey() + "_BattleMVPSetting"; }

int32_t Stored() { return Store::PlayerPrefs::GetInt(Key(), -1); }

void Store(int32_t heroIndex) { Store::PlayerPrefs::SetInt(Key(), heroIndex); }

}  // namespace BattleMVPSetting

namespace {

using Engine::Debug;

// The saved sound settings; the defaults before any are loaded.
const ConfigVoBase& SoundConfig() {
  // Static because a reference is returned and must stay valid after the call.
  static const ConfigVoBase defaults;
  DataPool* pool = DataPool::instance;
  return pool && pool->configVo ? *pool->configVo : defaults;
}

// Either switch silences the show-up: the total sound or the effects' own.
bool SoundOff() {
  const ConfigVoBase& sound = SoundConfig();
  return !sound.totalSound || !sound.yinxiao1Open;
}

// A load under `parent` whose arrival goes to `arrived` while the scene lives, else is dropped.
template <class Arrived>
void LoadUnder(BattleResultScene* scene, const std::string& path, Engine::Transform* parent, uint64_t request,
               Arrived arrived) {
  // The load may end after the scene is gone, so the callback holds a tracked reference instead of
  // the raw pointer and drops both object and handle when it comes up empty.
  Engine::Ref<BattleResultScene> self(scene);
  Tools::CreateGameObjectAsync2(path, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self, request, arrived](Engine::GameObject* object, Assets::AssetHandlePtr handle) {
                                  if (BattleResultScene* s = self.Get())
                                    (s->*arrived)(request, object, std::move(handle));
                                  else
                                    HeldAssets::Drop(object, handle);
                                });
}

}  // namespace

void BattleResultScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleResultScene::Install, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BattleResultScene), Describe);
}

Prefab::Node BattleResultScene::Describe() {
  VEYRUN_HOTFIX(&BattleResultScene::Describe);
  using namespace Prefab;
  using S = BattleResultScene;
  constexpr const char* kName = "BattleResultScene";
  return Node(kName)
      .Add(Script<S>([](S& scene) { scene.sceneIdString = kName; }))
      .Children({
          Node("OverlayCamera").At(0, 1.6f, -6).Add(Script<Engine::Camera>([](Engine::Camera& camera) {
            camera.fieldOfView = 40;
            camera.renderType = Engine::Camera::RenderType::Overlay;
          }), &Base3DScene::overlayCamera),
          Node("heroTrans").Bind(&S::heroTrans),
          Node("eftTrans").At(0, 1, 0).Bind(&S::eftTrans),
          Node("groupWin").Bind(&S::groupWin),
          Node("groupFail").Bind(&S::groupFail),
      });
}

// Both groups stay hidden until ShowView knows the result and switches on one of them.
void BattleResultScene::Awake() {
  VEYRUN_HOTFIX(&BattleResultScene::Awake, this);
  Base3DScene::Awake();
  for (Engine::GameObject* group : {groupWin.Get(), groupFail.Get()})
    if (group) group->SetActive(false);
}

// The order matters. The hero must be final before PlayAudio looks up the voice line, and the
// callbacks must be stored before ShowView, which without a hero runs them before it returns.
void BattleResultScene::Create(const StaticHeroVo* hero, bool isWin, std::function<void()> onShowUI,
                               std::function<void()> onStartAnim, bool changeMVP) {
  VEYRUN_HOTFIX(&BattleResultScene::Create, this, hero, isWin, onShowUI, onStartAnim, changeMVP);
  staticHeroVo = hero;
  CheckMVPSetting(changeMVP);
  PlayAudio();
  win = isWin;
  showUICalllBack = std::move(onShowUI);
  startAnimCallBack = std::move(onStartAnim);
  ShowView();
}

// Replaces the hero only when each lookup succeeds: a stored index, a hero at that index and its
// static row. If any is missing, for example because the hero is no longer owned, the hero passed
// to Create stays.
void BattleResultScene::CheckMVPSetting(bool changeMVP) {
  VEYRUN_HOTFIX(&BattleResultScene::CheckMVPSetting, this, changeMVP);
  if (!changeMVP) return;
  const int32_t index = BattleMVPSetting::Stored();
  if (index == -1) return;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  HeroVo* chosen = heroes ? heroes->GetHeroVoByIndex(index) : nullptr;
  if (const StaticHeroVo* row = chosen ? chosen->staticHeroVo() : nullptr) staticHeroVo = row;
}

void BattleResultScene::PlayAudio() {
  VEYRUN_HOTFIX(&BattleResultScene::PlayAudio, this);
  // Comes before the early returns, so the previous hero's line is stopped even when the new one
  // has none.
  StopVoice();
  const std::string line = staticHeroVo ? staticHeroVo->GetShowUpAudio() : "";
  if (line.empty()) return;
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  // Kept together with the source, since StopVoice needs both.
  voiceName_ = line;
  showUpAudioSource = audio->PlayYinXiao(kVoiceFolder, line, kVoiceChannel);
}

void BattleResultScene::ShowView() {
  VEYRUN_HOTFIX(&BattleResultScene::ShowView, this);
  // From here on, loads still under way for an earlier show no longer match and are dropped when
  // they arrive.
  const uint64_t request = ++request_;
  // The earlier show's timer would otherwise run the result step in the middle of this one.
  CancelResultStep();
  resultShown_ = false;
  if (Engine::GameObject* group = groupWin.Get()) group->SetActive(win);
  if (Engine::GameObject* group = groupFail.Get()) group->SetActive(!win);
  // An earlier show goes whole: its hero, configuration and effect, and their handles.
  if (Engine::Transform* holder = heroTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::Transform* holder = eftTrans.Get()) Tools::ClearTransFormChild(holder);
  if (Engine::GameObject* old = configuration_.Get()) {
    old->SetActive(false);  // its timeline stops now, not at the end of the frame
    Engine::Object::Destroy(old);
  }
  ReleaseHandles();
  model_ = nullptr;
  configuration_ = nullptr;
  // With no configuration set, SkipAnim does nothing until the new one has arrived.
  config = nullptr;
  animator = nullptr;
  pendingLoads_ = 0;
  // Without a hero there is no path to load from, so the fallback in CheckShowAnim runs both
  // callbacks directly.
  if (!staticHeroVo) {
    Debug::LogWarning("BattleResultScene: no hero to show; the result shows at once");
    return CheckShowAnim(nullptr, nullptr);
  }
  // Set to the full count before the first load starts. If a load ended inside its own call,
  // counting up one by one would reach zero early and start the show without the other object.
  pendingLoads_ = 2;
  LoadUnder(this, kModelPrefix + staticHeroVo->icon, heroTrans.Get(), request, &BattleResultScene::OnModelLoaded);
  LoadUnder(this, kConfigPrefix + staticHeroVo->icon, transform(), request, &BattleResultScene::OnConfigLoaded);
}

void BattleResultScene::OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&BattleResultScene::OnModelLoaded, this, request, model, handle);
  // Leaves before the counter is touched: pendingLoads_ belongs to the current show, and a stale
  // arrival must not count towards it.
  if (request != request_) return HeldAssets::Drop(model, handle);
  if (model) {
    assetHandles.push_back(std::move(handle));
    model_ = model;
  } else {
    HeldAssets::Release(handle);
    Debug::LogWarning("BattleResultScene: no model " + std::string(kModelPrefix) + staticHeroVo->icon +
                      "; the show-up runs without the hero");
  }
  // The loads may end in either order, so both handlers do this test and the later one starts the
  // show. A failed load counts as ended too: 2 goes to 1, then to 0.
  if (--pendingLoads_ == 0) CheckShowAnim(model_.Get(), configuration_.Get());
}

void BattleResultScene::OnConfigLoaded(uint64_t request, Engine::GameObject* configuration,
                                       Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&BattleResultScene::OnConfigLoaded, this, request, configuration, handle);
  if (request != request_) return HeldAssets::Drop(configuration, handle);
  if (configuration) {
    assetHandles.push_back(std::move(handle));
    configuration_ = configuration;
  } else {
    HeldAssets::Release(handle);
  }
  if (--pendingLoads_ == 0) CheckShowAnim(model_.Get(), configuration_.Get());
}

// Has three outcomes. Without a usable configuration, the start callback and the result step run
// at once. A victory with a frame timeline waits for showUITime. Otherwise the animation jumps to
// its end and the result follows.
void BattleResultScene::CheckShowAnim(Engine::GameObject* model, Engine::GameObject* configuration) {
  VEYRUN_HOTFIX(&BattleResultScene::CheckShowAnim, this, model, configuration);
  HeroShowUpConfigComponent* showUp =
      configuration ? configuration->GetComponent<HeroShowUpConfigComponent>() : nullptr;
  if (!showUp) {
    if (staticHeroVo)
      Debug::LogWarning("BattleResultScene: " + std::string(kConfigPrefix) + staticHeroVo->icon +
                        (configuration ? " has no HeroShowUpConfigComponent" : " is missing") +
                        "; the result shows at once");
    if (startAnimCallBack) startAnimCallBack();
    // The start callback may already have led to the result step.
    if (!resultShown_) ShowEft();
    return;
  }
  config = showUp;
  // Inactive children are searched too. Without a model the animator stays null and the timeline
  // keeps its authored bindings.
  animator = model ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
  const bool mute = SoundOff();
  Engine::PlayableDirector* director = showUp->playableDirector.Get();
  if (const Engine::TimelineAsset* timeline = director ? director->playableAsset().get() : nullptr) {
    for (const Engine::PlayableBinding& binding : timeline->outputs()) {
      if (!binding.sourceObject) continue;
      // The configuration is authored apart from the model, so its hero tracks are bound to the
      // loaded animator here. An Animator track called "Hero_Body" qualifies; one called "Camera"
      // keeps its binding.
      const bool heroTrack = std::string_view(binding.streamName).starts_with(kHeroTrackPrefix) &&
                             binding.outputTargetType.kind == Engine::TimelineTargetType::Kind::Animator;
      if (heroTrack && animator) director->SetGenericBinding(binding.sourceObject, animator.Get());
      const bool audioTrack = binding.outputTargetType == Engine::AudioTrack::OutputType() &&
                              dynamic_cast<const Engine::AudioTrack*>(binding.sourceObject);
      // Mutes the speaker a track is bound to, which need not sit under the configuration and so
      // could be missed by the loop below.
      if (audioTrack && mute)
        if (auto* speaker = dynamic_cast<Engine::AudioSource*>(director->GetGenericBinding(binding.sourceObject)))
          speaker->mute = true;
    }
  }
  // Before the callbacks below, which may end the show and the scene with it.
  const ConfigVoBase& sound = SoundConfig();
  for (Engine::AudioSource* source : configuration->GetComponentsInChildren<Engine::AudioSource>(true)) {
    // The two volumes multiply: 0.5 for effects and 0.8 in total give 0.4.
    source->volume = sound.yinxiaoVolume1 * sound.totalVolume;
    if (mute) source->mute = true;
  }
  TimeLine* timeLine = TimeLine::GetInstance();
  if (win && timeLine) {
    // Scheduled before the start callback, so that a skip made from within that callback finds the
    // step and can cancel it.
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleResultScene::OnShowUITime), showUp->showUITime, {},
                           gameObject());
    if (startAnimCallBack) startAnimCallBack();
    return;
  }
  // A defeat, or no frame timeline to wait on: the show-up ends at once.
  if (startAnimCallBack) startAnimCallBack();
  SkipAnim();
}

void BattleResultScene::OnShowUITime(const Payload&) {
  VEYRUN_HOTFIX(&BattleResultScene::OnShowUITime, this, Payload());
  ShowEft();
}

// Needs config, which CheckShowAnim sets once both loads have ended, so a skip before that has no
// effect.
void BattleResultScene::SkipAnim() {
  VEYRUN_HOTFIX(&BattleResultScene::SkipAnim, this);
  HeroShowUpConfigComponent* showUp = config.Get();
  if (!showUp || resultShown_) return;
  CancelResultStep();
  if (Engine::PlayableDirector* director = showUp->playableDirector.Get()) {
    // Setting the time alone does not pose the hero; Evaluate applies the final frame now.
    director->time = director->duration;
    director->Evaluate();
  }
  ShowEft();
}

void BattleResultScene::ShowEft() {
  VEYRUN_HOTFIX(&BattleResultScene::ShowEft, this);
  if (resultShown_) return;
  // Set before the callback runs, so a skip or a second call from inside it returns at the guard
  // above.
  resultShown_ = true;
  // The effect belongs to the current show, so it carries the present request number without
  // raising it. The interface callback does not wait for this load.
  if (Engine::Transform* holder = eftTrans.Get())
    LoadUnder(this, kEffectPath, holder, request_, &BattleResultScene::OnEffectLoaded);
  // Taken first: the callback may end the scene.
  if (std::function<void()> showUI = showUICalllBack) showUI();
}

void BattleResultScene::OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&BattleResultScene::OnEffectLoaded, this, request, effect, handle);
  if (request != request_ || !effect) return HeldAssets::Drop(effect, handle);
  // Only the handle is kept; the object hangs under eftTrans and goes when ShowView clears that
  // holder.
  assetHandles.push_back(std::move(handle));
}

void BattleResultScene::CancelResultStep() {
  VEYRUN_HOTFIX(&BattleResultScene::CancelResultStep, this);
  // Removal names the same object and method that CheckShowAnim registered. It is also called when
  // nothing is scheduled.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &BattleResultScene::OnShowUITime));
}

void BattleResultScene::StopVoice() {
  VEYRUN_HOTFIX(&BattleResultScene::StopVoice, this);
  StopKeptSound(showUpAudioSource, voiceName_);
}

void BattleResultScene::ReleaseHandles() {
  VEYRUN_HOTFIX(&BattleResultScene::ReleaseHandles, this);
  Assets::ReleaseAll(assetHandles);
}

void BattleResultScene::OnRemove() {
  VEYRUN_HOTFIX(&BattleResultScene::OnRemove, this);
  Base3DScene::OnRemove();
  // A removed scene shows nothing more: late loads are dropped and the pending step goes.
  ++request_;
  pendingLoads_ = 0;
  CancelResultStep();
  ReleaseHandles();
}

// Repeats the clean-up of OnRemove for a scene destroyed without being removed first, and also
// stops the voice, which OnRemove leaves playing.
void BattleResultScene::OnDestroy() {
  VEYRUN_HOTFIX(&BattleResultScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  CancelResultStep();
  StopVoice();
  ReleaseHandles();
}

}  // namespace Veyrun
