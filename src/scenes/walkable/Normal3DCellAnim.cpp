/*
 * Takes one map event's timeline from its start condition to its end. Create reads the row and
 * sets playable, either directly or through OnUpdateNowNode; PlayAnim does not test that flag, so
 * its caller has to. Cells must be added before PlayAnim, because InitTrack looks up the outputs'
 * targets among them. A one-shot timeline ends through EndFunc, booked on the shared TimeLine for
 * the director's duration, while a looping one books no end and goes away once its cells are
 * destroyed.
 */
#include "scenes/walkable/Normal3DCellAnim.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/TimelineBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using A = Normal3DCellAnim;
using Kind = Engine::TimelineTargetType::Kind;

// One table serves both subscribing in Start and unsubscribing in OnDestroy, so the two cannot
// drift apart.
constexpr EventSubscription<A> kListeners[] = {
    {GameEventTypeDefine::NormalUpdateNowNode, &A::OnUpdateNowNode},
    {GameEventTypeDefine::ChangeYinXiao, &A::ChangeYinXiao},
};

// Sounds by the tag of their object; the last row serves "YinXiao1" and every other tag.
constexpr TimelineBinding::SoundRow kSoundRows[] = {
    {"YinXiao2", &AudioManager::yinxiaoVolume2, &ConfigVoBase::yinxiao2Open},
    {"BGM", &AudioManager::yinyueVolume, &ConfigVoBase::bgmOpen},
    {{}, &AudioManager::yinxiaoVolume1, &ConfigVoBase::yinxiao1Open},
};

std::string RowName(const StaticTanSuoMapEventVo* row) {
  return "map event " + (row ? std::to_string(row->id) : std::string("?"));
}

// Used for booking and for cancelling the end, so both name the same object and method.
TimeLineCall EndCall(A* anim) { return TimeLineCall::Make(anim, &A::EndFunc); }

}  // namespace

// ---- Engine callbacks.

void Normal3DCellAnim::Awake() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::Awake, this);
  // A director that is already assigned takes precedence over the lookup.
  if (!director) director = gameObject()->GetComponent<Engine::PlayableDirector>();
  if (Engine::PlayableDirector* d = director.Get()) d->playOnAwake = false;
}

void Normal3DCellAnim::Start() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
}

void Normal3DCellAnim::OnDisable() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::OnDisable, this);
  // Only a timeline marked ifPlay that is running now is suspended; for others nothing is recorded
  // and a booked end stays booked.
  if (!ifPlay || !playing_) return;
  Engine::PlayableDirector* d = director.Get();
  if (!d) return;
  paused_ = true;
  disableTime = Engine::Time::timeAsDouble();
  disableTimePoint = d->time;
  // The booked end counts on while the object is hidden, so it is dropped here and OnEnable books
  // a new one for the time left.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(EndCall(this));
}

void Normal3DCellAnim::OnEnable() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::OnEnable, this);
  // Also covers the first enabling, when there is no pause to resume from.
  if (!paused_) return;
  paused_ = false;
  Engine::PlayableDirector* d = director.Get();
  if (!d) return;
  // Goes on as if it had played while hidden.
  const double away = Engine::Time::timeAsDouble() - disableTime;
  // Paused at 4 s of a 10 s timeline and hidden for 3 s, it resumes at 7 s. The test on the
  // duration avoids fmod by zero, which would give NaN.
  d->time = disableTimePoint + (d->duration > 0 ? std::fmod(away, d->duration) : 0);
  d->Play();
  // In that example the end is booked 3 s ahead. Paused at 8 s instead, the time becomes 11 s and
  // the remainder of -1 is raised to 0, so the end follows without delay.
  if (!Looping()) ScheduleEnd(std::max(0.0, d->duration - d->time));
}

void Normal3DCellAnim::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::OnDestroy, this);
  // The object may be destroyed before Start has run, and then there is nothing to unsubscribe.
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  // Catches the end booked by ScheduleEnd, which names this game object as its owner.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// ---- Start condition and cells.

void Normal3DCellAnim::Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, Normal3DScene* tansuoMap_,
                              std::function<void()> endCallback_) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::Create, this, vo, tansuoMap_, endCallback_);
  staticTanSuoMapEventVo = std::move(vo);
  tansuoMap = tansuoMap_;
  endCallback = std::move(endCallback_);
  // Both flags are cleared first, so a repeated Create does not inherit the previous row's start
  // state.
  playable = false;
  startValid_ = false;
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row) {
    Debug::LogError("Normal3DCellAnim: created without an event row; it never becomes playable");
    return;
  }
  // Type 0 is playable at once and type 1 waits for the avatar; a row with any other type stays
  // unplayable.
  if (row->startType == 0) {
    startValid_ = true;
    playable = true;
  } else if (row->startType == 1) {
    if (!TimelineBinding::ReadNearStart(*row, "Normal3DCellAnim", targetPos, targetRadius)) return;
    // Must be set before the call below, which returns early while it is false. The call is made
    // at once because the avatar may already stand within the radius.
    startValid_ = true;
    OnUpdateNowNode();
  }
}

void Normal3DCellAnim::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::OnUpdateNowNode, this, obj);
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row || row->startType != 1 || !startValid_ || playable) return;
  const Normal3DScene* scene = tansuoMap.Get();
  Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr;
  if (!avatar) return;
  // playable is only ever raised here: once the avatar has come near, walking away again does not
  // take it back.
  if (TimelineBinding::IsNear(avatar->GetNowNode(), targetPos, targetRadius)) playable = true;
}

// Takes over the cell's single destroy callback, replacing one set earlier. Add each cell once: a
// duplicate would raise the size of the list but still report one destruction, and OnCellDestroy
// compares the two.
void Normal3DCellAnim::AddCell(Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::AddCell, this, cell);
  if (!cell) return;
  cells.emplace_back(cell);
  // Cell and controller can go in either order, so the callback holds a reference and does nothing
  // once the controller is gone.
  const Engine::Ref<A> self(this);
  cell->callBackAnimDestroy = [self] {
    if (A* anim = self.Get()) anim->OnCellDestroy();
  };
}

void Normal3DCellAnim::OnCellDestroy() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::OnCellDestroy, this);
  if (!Looping()) return;
  ++destroyNum;
  // Entries stay in the list after their cells are gone, so its size is the number registered:
  // with three cells the third call destroys the controller.
  if (destroyNum == static_cast<int32_t>(cells.size())) Engine::Object::Destroy(gameObject());
}

// Without a row the timeline counts as one-shot.
bool Normal3DCellAnim::Looping() const { return staticTanSuoMapEventVo && staticTanSuoMapEventVo->ifLoop; }

void Normal3DCellAnim::ScheduleEnd(double after) {
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(EndCall(this), static_cast<float>(after), {}, gameObject());
  else
    Debug::LogError("Normal3DCellAnim: no frame timeline; " + RowName(staticTanSuoMapEventVo.get()) + " never ends");
}

// ---- Playing.

void Normal3DCellAnim::PlayAnim() {
  // A missing director is logged but does not stop the sequence: the cells are still started and,
  // for a one-shot event, the end is still booked.
  VEYRUN_HOTFIX(&Normal3DCellAnim::PlayAnim, this);
  Engine::PlayableDirector* d = director.Get();
  if (!d) Debug::LogError("Normal3DCellAnim: " + RowName(staticTanSuoMapEventVo.get()) + " has no timeline player");
  const bool loop = Looping();
  if (loop) {
    if (d) d->extrapolationMode = Engine::DirectorWrapMode::Loop;
  } else {
    for (const auto& ref : cells)
      if (Normal3DBaseCell* cell = ref.Get()) cell->StartCheckState();
    // Without a director the delay is 0, so the cells are released and the end callback runs all
    // the same.
    ScheduleEnd(d ? d->duration : 0);
  }
  // The outputs need their targets before the director starts to play.
  InitTrack();
  playing_ = true;
  if (d) d->Play();
  for (const auto& ref : cells)
    if (Normal3DBaseCell* cell = ref.Get()) cell->StartPlayAnim(loop);
}

void Normal3DCellAnim::PlayAfterTurn(Engine::Behaviour& owner, std::string_view name, Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::PlayAfterTurn, this, owner, name, cell);
  const Normal3DScene* scene = tansuoMap.Get();
  Normal3DMainCharactorCell* avatar = scene ? scene->Avatar() : nullptr;
  // The turn takes time and the controller may be destroyed meanwhile; the finishing step then
  // finds the reference empty and plays nothing.
  const Engine::Ref<A> self(this);
  EventAnimSteps::TurnThen(
      owner, name, avatar ? avatar->transform() : nullptr, cell ? cell->transform() : nullptr,
      [avatar](Engine::Vector3 direction) { avatar->Rotate(direction); }, avatar ? avatar->turnDuration : 0,
      [self] {
        if (A* anim = self.Get()) anim->PlayAnim();
      });
}

void Normal3DCellAnim::InitTrack() {
  VEYRUN_HOTFIX(&Normal3DCellAnim::InitTrack, this);
  Engine::PlayableDirector* d = director.Get();
  Normal3DScene* scene = tansuoMap.Get();
  TimelineBinding::ForEachMapOutput(
      d, [&](const Engine::PlayableBinding& output, const std::vector<std::string_view>& parts) {
        const std::string_view name = parts[1];
        Normal3DBaseCell* cell = nullptr;
        // "Main" stands for the avatar and "Camera" is kept out of the cell search; any other name
        // takes the first live cell with that trackName.
        if (name == "Main") {
          cell = scene ? scene->MainCell() : nullptr;
        } else if (name != "Camera") {
          for (const auto& ref : cells)
            if (Normal3DBaseCell* c = ref.Get(); c && c->trackName == name) {
              cell = c;
              break;
            }
        }
        const Engine::TimelineTargetType& type = output.outputTargetType;
        Engine::Object* target = nullptr;
        // A cell, when found, decides the target by itself. Only an output without one falls back
        // to the scene or its overlay camera, chosen by the output's type.
        if (cell) {
          target = TimelineBinding::CellTarget(
              {cell->gameObject(), cell->charactorTrans.Get(), cell->tsBubble.Get(), cell->matPropChanger.Get()}, type,
              parts);
        } else if (scene) {
          if (type.IsNamed(kSceneType))
            target = scene;
          else if (type.kind == Kind::Camera)
            target = scene->overlayCamera.Get();
        }
        // An output for which nothing was found keeps the binding it had.
        if (target) d->SetGenericBinding(output.sourceObject, target);
      });
  TimelineBinding::GatherSounds(*gameObject(), audioSources);
  // The listener hears only of later changes, so the current settings are applied to the newly
  // gathered sources here.
  ChangeYinXiao();
}

void Normal3DCellAnim::RemoveTrack(const std::string& name) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::RemoveTrack, this, name);
  TimelineBinding::Unbind(director.Get(), name);
}

void Normal3DCellAnim::EndFunc(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::EndFunc, this, obj);
  // Cleared first, so that an OnDisable following from the destruction below does not record a
  // pause for a finished timeline.
  playing_ = false;
  const bool loop = Looping();
  for (const auto& ref : cells)
    if (Normal3DBaseCell* cell = ref.Get()) {
      cell->StopPlayAnim(loop);
      cell->StopCheckState();
    }
  if (destroyOnFinish) Engine::Object::Destroy(gameObject());
  // Runs a copy, so a callback that replaces endCallback, for instance through Create, does not
  // destroy the function while it is running.
  if (std::function<void()> callback = endCallback) callback();
}

// Works on the sources gathered by the last InitTrack, so an event before the first play finds an
// empty list.
void Normal3DCellAnim::ChangeYinXiao(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DCellAnim::ChangeYinXiao, this, obj);
  TimelineBinding::ApplySounds(audioSources, kSoundRows);
}

}  // namespace Veyrun
