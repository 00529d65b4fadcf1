/*
 * Plays a battle cut-scene from a guide row. Create stores the row and the callback, InitCell
 * turns the row's entries into template ids, track names and matching fighters, and PlayAnim binds
 * the outputs, registers the bubble check and starts the director. When the director stops,
 * EndFunc runs the callback and destroys the object, and OnDestroy then takes the listeners off
 * again. Fighters are held weakly, so binding has to cope with one that is gone.
 */
#include "battle/view/effects/BattleTimelineAnim.h"

#include <string_view>
#include <utility>

#include "base/BoundCallback.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/ConfigActive.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Kind = Engine::TimelineTargetType::Kind;

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result has at least one element. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// What a fighter's model gives an output of `type`; null when it gives nothing.
Engine::Object* FighterTarget(BaseActive& fighter, const Engine::TimelineTargetType& type, std::string_view kind) {
  // Tested by name before the kind, since this target takes the model object itself and needs no
  // ConfigActive.
  if (type.IsNamed("BaseActive")) return fighter.modelObject.Get();
  ConfigActive* config = fighter.GetConfigActive();
  if (!config) return nullptr;
  // Only transforms look at the name's kind part; animators and game objects are chosen by the
  // output's type alone.
  switch (type.kind) {
    case Kind::Animator: return config->gameObject()->GetComponentInChildren<Engine::Animator>();
    case Kind::GameObject: return config->gameObject();
    case Kind::Transform:
      if (kind == "rotation") return config->transform();
      if (kind == "talkBubble") return config->tsTop.Get();
      return nullptr;
    default: return nullptr;
  }
}

}  // namespace

void BattleTimelineAnim::Reset() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::Reset, this);
  director = gameObject()->GetComponent<Engine::PlayableDirector>();
}

void BattleTimelineAnim::Awake() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::Awake, this);
  if (Engine::PlayableDirector* d = director.Get()) d->playOnAwake = false;
}

void BattleTimelineAnim::OnDestroy() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::OnDestroy, this);
  // The action is rebuilt from the same object and method that PlayBubbleAudio registered, and the
  // two must stay in step for the removal to match.
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &BattleTimelineAnim::CheckBubbleAudio));
  // The director may be gone before this component; an id of 0 means no listener was added.
  if (Engine::PlayableDirector* d = director.Get(); d && stoppedListener_) d->RemoveStoppedListener(stoppedListener_);
  stoppedListener_ = 0;
}

void BattleTimelineAnim::Create(BattleControl* batControl, const StaticBattleGuideVo& vo, EndCallback callback) {
  VEYRUN_HOTFIX(&BattleTimelineAnim::Create, this, batControl, vo, callback);
  Engine::PlayableDirector* d = director.Get();
  // Checked before anything is stored, so on this path the callback is neither kept nor called,
  // and a caller must not wait for it.
  if (!d || !d->playableAsset()) {
    Debug::LogError("BattleTimelineAnim: \"" + gameObject()->name() + "\" has no director with a timeline; not played");
    return;
  }
  battleControl = batControl;
  staticBattleGuideVo = vo;
  endCallback = std::move(callback);
  // Has to come before PlayAnim, because InitTrack reads the lists filled here.
  InitCell();
  PlayAnim();
}

void BattleTimelineAnim::InitCell() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::InitCell, this);
  // Cleared so that a second Create does not mix its row with the previous one.
  heroIds.clear();
  trackNames.clear();
  cells.clear();
  for (const std::string& entry : staticBattleGuideVo.eventParam) {
    const std::vector<std::string_view> parts = SplitAt(entry, '|');
    int32_t id = 0;
    // "1024|Boss" gives id 1024 and track "Boss"; parts after the second are ignored. A bad entry
    // is skipped before either push, which keeps heroIds and trackNames parallel.
    if (parts.size() < 2 || !NumberParse::Int32(parts[0], id)) {
      Debug::LogError("BattleTimelineAnim: guide " + std::to_string(staticBattleGuideVo.id) + " entry \"" + entry +
                      "\" is not \"<template id>|<track>\"; skipped");
      continue;
    }
    heroIds.push_back(id);
    trackNames.emplace_back(parts[1]);
  }
  BattleControl* control = battleControl.Get();
  if (!control || !control->battleCenter) return;
  for (const std::shared_ptr<BaseActive>& fighter : control->battleCenter->GetAllActiveList()) {
    if (!fighter || !fighter->battleRoleVo) continue;
    // The break keeps a fighter from being added twice when its id is listed twice. Several
    // fighters with the same template are all added; InitTrack tells them apart by camp.
    for (int32_t id : heroIds)
      if (fighter->battleRoleVo->templateId == id) {
        cells.push_back(fighter);
        break;
      }
  }
}

void BattleTimelineAnim::PlayAnim() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::PlayAnim, this);
  Engine::PlayableDirector* d = director.Get();
  if (!d) return;
  // Replaying must not add a second listener, or EndFunc would run twice for one stop.
  if (!stoppedListener_) {
    // The listener holds a reference that can turn null, so a stop reported after this component
    // is gone does nothing.
    const Engine::Ref<BattleTimelineAnim> self(this);
    stoppedListener_ = d->AddStoppedListener([self](Engine::PlayableDirector& stopped) {
      if (BattleTimelineAnim* anim = self.Get()) anim->EndFunc(&stopped);
    });
  }
  // Targets are bound and bubble lines collected before Play, so the timeline starts with both in
  // place.
  InitTrack();
  PlayBubbleAudio();
  d->Play();
}

void BattleTimelineAnim::InitTrack() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::InitTrack, this);
  Engine::PlayableDirector* d = director.Get();
  if (!d || !d->playableAsset()) return;
  for (const Engine::PlayableBinding& output : d->playableAsset()->outputs()) {
    const std::string& stream = output.streamName;
    if (!stream.starts_with("Battle_")) continue;
    // "Battle_Boss_rotation_1" splits into "Battle", "Boss", "rotation" and "1". A track name must
    // not contain an underscore, as that would shift the kind and the camp.
    const std::vector<std::string_view> parts = SplitAt(stream, '_');
    if (parts.size() < 2) continue;
    BaseActive* fighter = nullptr;
    // Camera outputs carry no kind or camp, so they skip these checks and the fighter search.
    if (parts[1] != "Camera") {
      int32_t camp = 0;
      if (parts.size() < 4) {
        Debug::LogError("BattleTimelineAnim: output \"" + stream + "\" lacks its kind or camp; left unbound");
        continue;
      }
      if (!NumberParse::Int32(parts[3], camp)) {
        Debug::LogError("BattleTimelineAnim: output \"" + stream + "\" has no whole-number camp; left unbound");
        continue;
      }
      // The search goes on past a matching name whose fighter is missing. With entries "10|Boss"
      // and "11|Boss" and only template 11 present in the wanted camp, the second entry supplies
      // the fighter.
      for (size_t i = 0; i < trackNames.size() && !fighter; ++i) {
        if (trackNames[i] != parts[1]) continue;
        for (const std::weak_ptr<BaseActive>& cell : cells) {
          std::shared_ptr<BaseActive> f = cell.lock();
          // Both the template and the initial camp must match, since both sides may field the same
          // template.
          if (f && f->battleRoleVo && f->battleRoleVo->templateId == heroIds[i] && f->battleRoleVo->initCamp == camp) {
            fighter = f.get();
            break;
          }
        }
      }
    }
    if (fighter) {
      const std::string_view kind = parts.size() > 2 ? parts[2] : std::string_view();
      // A fighter without a fitting target leaves the output's binding as it was.
      if (Engine::Object* target = FighterTarget(*fighter, output.outputTargetType, kind))
        d->SetGenericBinding(output.sourceObject, target);
    } else if (output.outputTargetType.kind == Kind::Camera) {
      // Reached by any output left without a fighter, whatever its track name; the output's type
      // decides whether it takes the overlay camera.
      BattleFxCenter* view = BattleFxCenter::instance;
      if (Engine::Camera* camera = view ? view->overlayCamera.Get() : nullptr)
        d->SetGenericBinding(output.sourceObject, camera);
    }
  }
}

void BattleTimelineAnim::PlayBubbleAudio() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::PlayBubbleAudio, this);
  TalkBubble3Track::CollectLines(audioInfo, director.Get(), false);
  // Without the fixed-step manager the lines are collected but not checked, and the timeline still
  // plays.
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &BattleTimelineAnim::CheckBubbleAudio));
}

void BattleTimelineAnim::CheckBubbleAudio() {
  VEYRUN_HOTFIX(&BattleTimelineAnim::CheckBubbleAudio, this);
  const bool active = gameObject()->activeInHierarchy();
  // An inactive object does not end the loop; each line is told the state and handles it itself.
  for (TanSuoAnimAudioInfo& info : audioInfo) info.CheckPlay(active, director.Get());
}

void BattleTimelineAnim::EndFunc(Engine::PlayableDirector* obj) {
  VEYRUN_HOTFIX(&BattleTimelineAnim::EndFunc, this, obj);
  // The callback runs before the destroy request, so the cut-scene object still exists while it
  // runs.
  if (endCallback) endCallback();
  Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
