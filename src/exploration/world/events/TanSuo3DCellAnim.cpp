/*
 * Runs one map event from its start condition to its end. Create reads the condition and AddCell
 * collects the cells; the condition sets `playable`, and Update then polls IsPlayableNow until
 * PlayAnim can start. PlayAnim binds the tracks, starts the director and registers CheckEnd, which
 * leads through EndFunc to ReleaseEnd or to a choice panel. Create has to run before AddCell,
 * whose fog check reads the event row. The flags `playable`, `startValid_` and `ifPlay` carry the
 * progress between these steps, and cells are held by references that may turn null, so each use
 * asks again.
 */
#include "exploration/world/events/TanSuo3DCellAnim.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/TanSuoVirtualCameraCenter.h"
#include "exploration/world/events/TimelineBinding.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Kind = Engine::TimelineTargetType::Kind;
using Listen = EventSubscription<TanSuo3DCellAnim>;

// Heard from creation: the fog may open before the first frame.
constexpr Listen kFogListeners[] = {
    {Opcodes::RESPONSE_WORLD, &TanSuo3DCellAnim::CheckFog},
    {GameEventTypeDefine::TanSuoCheckUnLockFog, &TanSuo3DCellAnim::CheckFog},
};
// Heard from the first frame.
constexpr Listen kFrameListeners[] = {
    {GameEventTypeDefine::TanSuoTimelineSignal, &TanSuo3DCellAnim::OnTimelineSignal},
    {GameEventTypeDefine::TanSuoTimelineSignal2, &TanSuo3DCellAnim::OnTimelineSignal2},
    {GameEventTypeDefine::TanSuoFinishMove, &TanSuo3DCellAnim::OnFinishMove},
    {GameEventTypeDefine::TanSuoFinishMove, &TanSuo3DCellAnim::OnFinishMove2},
    {GameEventTypeDefine::TanSuoUpdateNowNode, &TanSuo3DCellAnim::OnUpdateNowNode},
    {GameEventTypeDefine::ChangeYinXiao, &TanSuo3DCellAnim::ChangeYinXiao},
    {GameEventTypeDefine::TanSuoSkipEvent, &TanSuo3DCellAnim::OnTanSuoSkipEvent},
};

// Volumes and switches of the template's own sounds, by the tag of the source's object; the
// last row serves every other tag.
constexpr TimelineBinding::SoundRow kSoundRows[] = {
    {"YinXiao2", &AudioManager::yinxiaoVolume2, &ConfigVoBase::yinxiao2Open},
    {"YinXiao1", &AudioManager::yinyueVolume, &ConfigVoBase::yinxiao1Open},
    {"BGM", &AudioManager::yinyueVolume, &ConfigVoBase::bgmOpen},
    {{}, &AudioManager::yinxiaoVolume1, &ConfigVoBase::yinxiao1Open},
};

TanSuoModel* Model() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
}

std::string RowName(const StaticTanSuoMapEventVo* row) {
  return "map event " + (row ? std::to_string(row->id) : std::string("?"));
}

// The static string gives the returned reference something lasting to point to when there is no
// cell or no row.
const std::string& TrackNameOf(const TanSuo3DBaseCell* cell) {
  static const std::string none;
  return cell && cell->staticTanSuoItemVo ? cell->staticTanSuoItemVo->trackName : none;
}

// What a registered cell gives an output of `type`; `parts` is the split output name.
Engine::Object* CellTarget(TanSuo3DBaseCell& cell, const Engine::TimelineTargetType& type,
                           const std::vector<std::string_view>& parts) {
  return TimelineBinding::CellTarget(
      {cell.gameObject(), cell.rotationTransform.Get(), cell.tsBubble.Get(), cell.matPropChanger.Get()}, type, parts);
}

}  // namespace

// ---- Engine callbacks.

void TanSuo3DCellAnim::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Awake, this);
  if (!director) director = gameObject()->GetComponent<Engine::PlayableDirector>();
  // PlayAnim has to be what starts the timeline, because its tracks get their targets only in
  // InitTrack.
  if (Engine::PlayableDirector* d = director.Get()) d->playOnAwake = false;
  SubscribeAll(this, kFogListeners, true);
}

void TanSuo3DCellAnim::Start() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Start, this);
  SubscribeAll(this, kFrameListeners, true);
  // Remembers that the frame listeners were really added: an object destroyed before its first
  // frame has only the fog listeners, and OnDestroy removes the others just when this is set.
  listening_ = true;
}

void TanSuo3DCellAnim::Update() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Update, this);
  if (IsPlayableNow()) PlayAnim();
}

// Ready only when every entry of `cells` passes. A reference that has turned null is not counted,
// so with three entries and one of them gone the count is 2, not 3, and the event keeps waiting;
// an empty list never starts. A row with `forcePlay` skips the visibility and fog tests.
bool TanSuo3DCellAnim::IsPlayableNow() const {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::IsPlayableNow, this);
  if (ifPlay || !playable) return false;
  const TanSuoModel* model = Model();
  if (!model || !model->loadFinish) return false;
  const bool force = staticTanSuoMapEventVo && staticTanSuoMapEventVo->forcePlay;
  const TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DFogController* fog = scene ? scene->fog.Get() : nullptr;
  size_t count = 0;
  for (const auto& ref : cells) {
    TanSuo3DBaseCell* cell = ref.Get();
    if (!cell) continue;
    if (force) {
      // A side effect inside a check: a forced event shows its cells on each poll instead of
      // waiting for them to become visible.
      cell->Show(true);
      ++count;
    } else if (cell->GetVisiblity() && fog && fog->GetNodeOpen(cell->GetNowNode())) {
      ++count;
    }
  }
  return count != 0 && count == cells.size();
}

void TanSuo3DCellAnim::OnEnable() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnEnable, this);
  // Set only by OnDisable during play, so the first enable of a fresh object passes through
  // without touching the director.
  if (!disabledWhilePlaying_) return;
  disabledWhilePlaying_ = false;
  Engine::PlayableDirector* d = director.Get();
  if (!d) return;
  // Goes on as if it had run while hidden.
  const double away = Engine::Time::realtimeSinceStartupAsDouble() - disableTime;
  d->Resume();
  // Whole rounds spent hidden are dropped by the remainder. Hidden at 4 s of a 10 s timeline for
  // 23 s, it goes on at 4 + 3 = 7 s. The test on the duration avoids a remainder by zero.
  d->time = disableTimePoint + (d->duration > 0 ? std::fmod(away, d->duration) : 0);
}

void TanSuo3DCellAnim::OnDisable() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnDisable, this);
  if (!ifPlay) return;
  disabledWhilePlaying_ = true;
  // The clock must be the one OnEnable reads, since the time away is the difference of the two
  // readings.
  disableTime = Engine::Time::realtimeSinceStartupAsDouble();
  if (const Engine::PlayableDirector* d = director.Get()) disableTimePoint = d->time;
}

// Takes back what Awake, Start and PlayAnim registered, so that no event or frame call reaches a
// destroyed object. The frame actions are built again from the same object and method that were
// used to add them. CheckEnd may already have been removed by EndFunc.
void TanSuo3DCellAnim::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnDestroy, this);
  SubscribeAll(this, kFogListeners, false);
  if (listening_) SubscribeAll(this, kFrameListeners, false);
  listening_ = false;
  if (TimeLine* fixed = TimeLine::GetFixInstance()) fixed->RemoveTimeEventByGameobject(gameObject());
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DCellAnim::CheckEnd));
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DCellAnim::CheckBubbleAudio));
}

// ---- Start and readiness.

void TanSuo3DCellAnim::Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* tansuoMap_,
                              std::function<void()> endCallback_) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Create, this, vo, tansuoMap_, endCallback_);
  staticTanSuoMapEventVo = std::move(vo);
  tansuoMap = tansuoMap_;
  endCallback = std::move(endCallback_);
  // Both flags are cleared before the row is read, so each early return below leaves an event that
  // cannot start.
  playable = false;
  startValid_ = false;
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row) {
    Debug::LogError("TanSuo3DCellAnim: created without an event row; it never starts");
    return;
  }
  // Type 0 may start at once, type 1 when the avatar comes near a point, type 2 when a fog region
  // is open. Whichever applies, IsPlayableNow still has the last word on the cells.
  switch (row->startType) {
    case 0:
      startValid_ = true;
      playable = true;
      return;
    case 1: {
      if (!TimelineBinding::ReadNearStart(*row, "TanSuo3DCellAnim", targetPos, targetRadius)) return;
      startValid_ = true;
      // The avatar may already stand inside the radius, in which case no move would report it. The
      // call needs `startValid_` and `tansuoMap`, both set above.
      OnUpdateNowNode({});
      return;
    }
    case 2:
      if (!NumberParse::Int32(row->startParam, targetFogId)) {
        Debug::LogError("TanSuo3DCellAnim: " + RowName(row) + " startParam \"" + row->startParam +
                        "\" is not a fog region id; it never starts");
        return;
      }
      // A region that is already open is not looked for here, because CheckFog also shows the
      // cells and they are registered later. AddCell makes that check when the last one arrives.
      startValid_ = true;
      return;
    default: return;  // never starts
  }
}

// Works as a latch: once the avatar has been near, `playable` stays set even if it walks away
// before the cells are ready.
void TanSuo3DCellAnim::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnUpdateNowNode, this, obj);
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row || row->startType != 1 || !startValid_ || playable) return;
  TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  if (!avatar) return;
  if (TimelineBinding::IsNear(avatar->GetNowNode(), targetPos, targetRadius)) playable = true;
}

void TanSuo3DCellAnim::CheckFog(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckFog, this, obj);
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (playable || !row || row->startType != 2 || !startValid_) return;
  const TanSuoModel* model = Model();
  if (!model || !model->nowMap) return;
  const std::vector<int32_t>& open = model->nowMap->openFogIds;
  if (std::find(open.begin(), open.end(), targetFogId) == open.end()) return;
  playable = true;
  // IsPlayableNow asks for visible cells, so the opened region has to bring them into view or an
  // unforced event would keep waiting.
  for (const auto& ref : cells)
    if (TanSuo3DBaseCell* cell = ref.Get()) cell->Show(true);
}

void TanSuo3DCellAnim::AddCell(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::AddCell, this, cell);
  if (!cell) return;
  cells.emplace_back(cell);
  const Engine::Ref<TanSuo3DCellAnim> self(this);
  // The cell may outlive this controller, so its callback holds a reference that can turn null and
  // not a bare `this`.
  cell->callBackAnimDestroy = [self] {
    if (TanSuo3DCellAnim* anim = self.Get()) anim->OnCellDestroy();
  };
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  // Goes on only when the number of cells reaches the number of ids in the row: with two ids, the
  // second call reads the region and checks the fog. Checking earlier would show only part of the
  // group.
  if (!row || row->startType != 2 || cells.size() != row->npcId.size()) return;
  startValid_ = NumberParse::Int32(row->startParam, targetFogId);
  CheckFog({});
}

void TanSuo3DCellAnim::RemoveCell(TanSuo3DBaseCell* removeCell) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::RemoveCell, this, removeCell);
  if (!removeCell) return;
  // Erased from the list first, so the end of the event no longer stops this cell or puts back its
  // map data.
  std::erase_if(cells, [removeCell](const auto& ref) { return ref.Get() == removeCell; });
  const bool loop = staticTanSuoMapEventVo && staticTanSuoMapEventVo->ifLoop;
  removeCell->StopPlayAnim(loop);
  const TanSuo3DScene* scene = tansuoMap.Get();
  const bool avatar = scene && scene->mainCharactor.Get() == removeCell;
  // The avatar's tracks go by the name "Main", as in InitTrack, and not by a track name from a
  // row.
  RemoveTrack(avatar ? std::string("Main") : TrackNameOf(removeCell));
}

// ---- Playing.

void TanSuo3DCellAnim::PlayAnim() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::PlayAnim, this);
  const GuideCommonManagerBase::StepState step = GuideSeam::Get().NowGuideStep();
  // Leaves before `ifPlay` is set, which is what lets Update try again while a forced guide step
  // is open.
  if (step.guideOpenId >= 0 && step.forceGuide) return;  // tried again next frame
  if (pauseBGM)
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Pause();
  ifPlay = true;
  Engine::PlayableDirector* d = director.Get();
  // Ties the timeline to the audio clock, so that sound and animation do not drift apart.
  if (d) d->timeUpdateMode = Engine::DirectorUpdateMode::DSPClock;
  const bool loop = staticTanSuoMapEventVo && staticTanSuoMapEventVo->ifLoop;
  // CheckEnd passes over a looping director, so a looping event does not end by reaching its
  // duration. Hold keeps the others at their last moment, where CheckEnd finds them.
  if (d) d->extrapolationMode = loop ? Engine::DirectorWrapMode::Loop : Engine::DirectorWrapMode::Hold;
  // Only an event that ends takes its cells' map data away, since ReleaseEnd is what puts it back.
  // The flag given to StartCheckState is true just for cells whose track name is listed in
  // `setFogNpcName`.
  if (!loop)
    for (const auto& ref : cells)
      if (TanSuo3DBaseCell* cell = ref.Get()) {
        const std::string& name = TrackNameOf(cell);
        cell->StartCheckState(std::find(setFogNpcName.begin(), setFogNpcName.end(), name) != setFogNpcName.end());
        cell->RemoveMapData();
      }
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DCellAnim::CheckEnd));
  // Must come before the test of `mainCheckState`, which it sets on finding a "Main" track, and
  // before Play, so that the timeline starts with its targets bound.
  InitTrack();
  PlayBubbleAudio();
  FitCamera();
  if (mainCheckState) {
    const TanSuo3DScene* scene = tansuoMap.Get();
    if (TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr) {
      avatar->StartCheckState(true);
      avatar->StartPlayAnim(loop);
    }
  }
  if (d) d->Play();
  for (const auto& ref : cells) {
    TanSuo3DBaseCell* cell = ref.Get();
    if (!cell) continue;
    // An NPC drops its followers and its selection before it is switched to the event's animation.
    if (auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell)) {
      npc->RemoveAllFollow();
      npc->ChooseCell(false);
    }
    cell->StartPlayAnim(loop);
  }
}

// Goes through the map outputs and finds a target for each, first by name among the avatar and the
// cells, then by output type among the parts of the scene. It also learns whether the avatar takes
// part (`mainCheckState`) and whether the event holds the view (`blLockView`).
void TanSuo3DCellAnim::InitTrack() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::InitTrack, this);
  Engine::PlayableDirector* d = director.Get();
  TanSuo3DScene* scene = tansuoMap.Get();
  TimelineBinding::ForEachMapOutput(
      d, [&](const Engine::PlayableBinding& output, const std::vector<std::string_view>& parts) {
        const std::string_view name = parts[1];
        const Engine::TimelineTargetType& type = output.outputTargetType;
        TanSuo3DBaseCell* cell = nullptr;
        if (name == "Main") {
          cell = scene ? scene->mainCharactor.Get() : nullptr;
          mainCheckState = true;
        } else if (name != "Camera" && name != "Fog") {
          for (const auto& ref : cells)
            if (TanSuo3DBaseCell* c = ref.Get(); c && TrackNameOf(c) == name) {
              cell = c;
              break;
            }
          if (cell && resetRotation)
            if (Engine::Transform* turning = cell->rotationTransform.Get())
              turning->SetLocalRotation(Engine::Quaternion::identity());
        }
        Engine::Object* target = nullptr;
        if (cell) {
          target = CellTarget(*cell, type, parts);
        } else if (scene) {
          if (type.IsNamed(kSceneType)) {
            target = scene;
            // This flag, set here and for the camera outputs below, is what makes the event
            // skippable in OnTanSuoSkipEvent.
            blLockView = true;
          } else if (type.kind == Kind::Camera || type.IsNamed(kBrainType)) {
            target = type.kind == Kind::Camera ? static_cast<Engine::Object*>(scene->overlayCamera.Get())
                                               : scene->cameraBrain.Get();
            blLockView = true;
            if (TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get()) avatar->RemoveAllFollow();
          } else if (type.kind == Kind::GameObject && name == "Fog") {
            TanSuo3DFogController* fog = scene->fog.Get();
            target = fog ? fog->gameObject() : nullptr;
          }
        }
        // An output without a target keeps whatever binding it had.
        if (target) d->SetGenericBinding(output.sourceObject, target);
      });
  TimelineBinding::GatherSounds(*gameObject(), audioSources);
  // Sources gathered just now have not yet seen the player's settings, so these are applied once
  // by hand; later changes arrive through the event.
  ChangeYinXiao();
}

void TanSuo3DCellAnim::RemoveTrack(const std::string& name) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::RemoveTrack, this, name);
  TimelineBinding::Unbind(director.Get(), name);
}

void TanSuo3DCellAnim::ChangeSpeed() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::ChangeSpeed, this);
  // Copies the game's time scale by hand, because PlayAnim puts the director on the audio clock.
  if (Engine::PlayableDirector* d = director.Get()) d->speed = Engine::Time::timeScale();
}

void TanSuo3DCellAnim::ChangeYinXiao(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::ChangeYinXiao, this, obj);
  // The row with the empty tag serves as the fallback and has to stay last in the table.
  TimelineBinding::ApplySounds(audioSources, kSoundRows);
}

void TanSuo3DCellAnim::PlayBubbleAudio() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::PlayBubbleAudio, this);
  // The lines are collected before the listener is added, so the first fixed step already finds
  // them.
  TalkBubble3Track::CollectLines(audioInfo, director.Get(), true);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DCellAnim::CheckBubbleAudio));
}

void TanSuo3DCellAnim::CheckBubbleAudio() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckBubbleAudio, this);
  const bool active = gameObject()->activeInHierarchy();
  // A hidden object does not end the loop early: each line is told about it and can react by
  // itself.
  for (TanSuoAnimAudioInfo& info : audioInfo) info.CheckPlay(active, director.Get());
}

void TanSuo3DCellAnim::FitCamera() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::FitCamera, this);
  TanSuoVirtualCameraCenter* center = cameraCenter.Get();
  if (!center) return;
  center->Init();
  for (const auto& ref : center->fitCameras) {
    TanSuoVirtualCameraFit* fit = ref.Get();
    // An empty name is skipped because TrackNameOf also gives an empty name for a cell without a
    // row, and the camera would follow that cell.
    if (!fit || fit->followNPC.empty()) continue;
    for (const auto& cellRef : cells)
      if (TanSuo3DBaseCell* cell = cellRef.Get(); cell && TrackNameOf(cell) == fit->followNPC) {
        if (Engine::VirtualCamera* camera = fit->virtualCamera.Get()) camera->follow = cell->transform();
        break;
      }
  }
}

// ---- The end.

void TanSuo3DCellAnim::CheckEnd() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckEnd, this);
  const Engine::PlayableDirector* d = director.Get();
  if (d && d->time >= d->duration && d->extrapolationMode != Engine::DirectorWrapMode::Loop &&
      gameObject()->activeInHierarchy())
    EndFunc();
}

void TanSuo3DCellAnim::EndFunc() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::EndFunc, this);
  // The director stays at its end, so CheckEnd would call this again on each frame if it were not
  // removed first.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DCellAnim::CheckEnd));
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row || row->finishType == 0) {
    ReleaseEnd();
    return;
  }
  // The choice panel takes the event over with its cells still bound; one that cannot open
  // leaves the event to end as a plain one.
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("TanSuo3DCellAnim: " + RowName(row) + " has no panel manager for its choice; its cells are released");
    ReleaseEnd();
    return;
  }
  // The panel may open after this object or its row has gone, so the callback holds a reference
  // that can turn null and its own copy of the id.
  const Engine::Ref<TanSuo3DCellAnim> self(this);
  const int32_t id = row->id;
  ui->CreateAsync(PANEL_ID::TanSuoMapEventChoosePanel, [self, id](Engine::GameObject* go) {
    TanSuo3DCellAnim* anim = self.Get();
    if (!anim) return;
    BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
    if (auto* choose = dynamic_cast<IChoosePanel*>(panel)) {
      // From here the panel has the event; nothing is released, and the cells keep their bindings
      // while the player chooses.
      choose->Create(anim, anim->tansuoMap.Get());
      return;
    }
    Debug::LogError("TanSuo3DCellAnim: the choice panel of map event " + std::to_string(id) +
                    " could not open; its cells are released");
    anim->ReleaseEnd();
  });
}

// Undoes PlayAnim: cells leave the animation and the check state and return to the map data before
// the callback runs, so the callback already finds them back in place.
void TanSuo3DCellAnim::ReleaseEnd() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::ReleaseEnd, this);
  const bool loop = staticTanSuoMapEventVo && staticTanSuoMapEventVo->ifLoop;
  const TanSuo3DScene* scene = tansuoMap.Get();
  if (mainCheckState)
    if (TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr) avatar->StopPlayAnim(loop);
  for (const auto& ref : cells)
    if (TanSuo3DBaseCell* cell = ref.Get()) {
      cell->StopPlayAnim(loop);
      cell->StopCheckState();
      cell->AddMapData();
    }
  // Members are still read below, so this relies on Destroy taking effect later and not at once.
  if (destroyOnFinish) Engine::Object::Destroy(gameObject());
  // Runs a copy, so a callback that replaces or clears `endCallback` does not destroy the function
  // it is running in.
  if (std::function<void()> callback = endCallback) callback();
  if (pauseBGM)
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Resume();
  if (TanSuoVirtualCameraCenter* center = cameraCenter.Get()) center->Finish();
}

// Does not end the event itself. It silences the voice lines and moves the time to the duration,
// and the next CheckEnd then sees time >= duration and goes through the usual end. An event that
// has not taken the view ignores the request.
void TanSuo3DCellAnim::OnTanSuoSkipEvent(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnTanSuoSkipEvent, this, obj);
  if (!blLockView) return;
  for (TanSuoAnimAudioInfo& info : audioInfo)
    if (Engine::AudioSource* source = info.audioSource.Get()) {
      source->Stop();
      info.audioSource.Reset();
    }
  if (Engine::PlayableDirector* d = director.Get()) d->time = d->duration;
}

// Cleans up looping events, which do not reach ReleaseEnd through CheckEnd. Destroyed cells stay
// in the list as null references, so its size holds still while the count rises: with three cells,
// the third call destroys the controller.
void TanSuo3DCellAnim::OnCellDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnCellDestroy, this);
  if (!staticTanSuoMapEventVo || !staticTanSuoMapEventVo->ifLoop) return;
  ++destroyNum;
  if (destroyNum == static_cast<int32_t>(cells.size())) Engine::Object::Destroy(gameObject());
}

}  // namespace Veyrun
