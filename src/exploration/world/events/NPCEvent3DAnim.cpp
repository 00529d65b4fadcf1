/*
 * Stages an NPC event and guards the scene's taps while it runs. Create binds the timeline and
 * adds the NPCs named by the event; PlayAnim then blocks taps, which come back by the delayed
 * call, by a rush or by OnDestroy, whichever is first. nowMap links these paths: where it is
 * empty, they leave the scene alone.
 */
#include "exploration/world/events/NPCEvent3DAnim.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/pools/WritableRow.h"

namespace Veyrun {

namespace {

// Built from the same object and method each time, so the listener that is removed matches the one
// that was added.
CallBackFunctionWithObject RushListener(NPCEvent3DAnim* anim) {
  return CallBackFunctionWithObject::Make(anim, &NPCEvent3DAnim::OnRush);
}

}  // namespace

void NPCEvent3DAnim::Start() {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::Start, this);
  EventCenter& bus = EventCenter::instance();
  // Removing first keeps a repeated Start from registering the listener twice.
  bus.RemoveListener(GameEventTypeDefine::TanSuoNPCRush, RushListener(this));
  bus.AddListener(GameEventTypeDefine::TanSuoNPCRush, RushListener(this));
}

void NPCEvent3DAnim::OnDestroy() {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::OnDestroy, this);
  // Needed when the object goes before moveableTime is over: the next line drops the delayed call
  // that would have given the taps back.
  if (TanSuo3DScene* scene = nowMap.Get()) scene->SetClickable(true);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoNPCRush, RushListener(this));
}

void NPCEvent3DAnim::Create(TanSuo3DBaseCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                            TanSuo3DScene* tansuoMap, std::function<void()> onEnd) {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::Create, this, cell, eventVo, tansuoMap, onEnd);
  npcCell = cell;
  nowMap = tansuoMap;
  TanSuo3DCellAnim* anim = cellAnim.Get();
  if (!eventVo) Engine::Debug::LogError("NPCEvent3DAnim: an event without its row");
  // `onEnd` goes as a copy: it still runs here when nothing could be bound.
  if (!eventVo || !EventAnimSteps::BindEvent(anim, "NPCEvent3DAnim", eventVo, tansuoMap, onEnd, cell)) {
    // Nothing would ever end the event: its action runs now.
    nowMap = nullptr;
    // With nowMap already empty, OnDestroy does not touch the scene's taps, and a PlayAnim that
    // still follows returns at once.
    Engine::Object::Destroy(gameObject());
    if (onEnd) onEnd();
    return;
  }
  if (!tansuoMap) return;
  StaticDataPool* tables = StaticDataPool::instance;
  StaticTanSuoNPCPool* pool = tables ? tables->staticTanSuoNPCPool.get() : nullptr;
  const std::vector<int32_t>& ids = eventVo->npcId;
  // A copy: registering a cell may change the scene's list.
  const std::vector<Engine::Ref<TanSuo3DNPCCell>> npcs = tansuoMap->npcList;
  for (const Engine::Ref<TanSuo3DNPCCell>& ref : npcs) {
    TanSuo3DNPCCell* npc = ref.Get();
    const StaticTanSuoNPCVo* row = npc ? npc->staticTanSuoNPCVo.get() : nullptr;
    if (!row) continue;
    // The place in npcId selects the track: with ids 12 and 15, the NPC of row 15 has index 1 and
    // takes trackNames[1]. If an id is listed twice, its first place counts.
    const auto at = std::find(ids.begin(), ids.end(), row->id);
    if (at == ids.end()) continue;
    const auto index = static_cast<size_t>(at - ids.begin());
    if (index >= eventVo->trackNames.size()) {
      Engine::Debug::LogError("NPCEvent3DAnim: event " + std::to_string(eventVo->id) + " names NPC " +
                              std::to_string(row->id) + " without a track; it keeps its track name");
    } else if (StaticTanSuoNPCVo* writable = Tables::WritableRow(pool, row)) {
      // Written before AddCell, so the name is in place when the NPC joins. Without a writable row
      // it joins under the name it already has.
      writable->trackName = eventVo->trackNames[index];
    }
    anim->AddCell(npc);
  }
}

void NPCEvent3DAnim::PlayAnim() {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::PlayAnim, this);
  TanSuo3DScene* scene = nowMap.Get();
  // Leaves before the taps are blocked, so a missing scene or controller changes nothing.
  if (!scene || !cellAnim) return;
  scene->SetClickable(false);
  EventAnimSteps::TurnAvatarThenPlay(*this, "NPCEvent3DAnim.PlayTimeline", scene, npcCell.Get(), cellAnim.Get());
  EventAnimSteps::After(*this, "NPCEvent3DAnim.LetAvatarGo", moveableTime, [this] {
    if (TanSuo3DCellAnim* anim = cellAnim.Get()) anim->RemoveTrack("Main");
    if (TanSuo3DScene* map = nowMap.Get()) map->SetClickable(true);
  });
}

void NPCEvent3DAnim::OnRush(const Payload& obj) {
  VEYRUN_HOTFIX(&NPCEvent3DAnim::OnRush, this, obj);
  TanSuo3DScene* scene = nowMap.Get();
  if (!scene) return;
  // Comes before the payload is read, so the taps return even if it carries no living cell. The
  // delayed release stays queued and still removes the avatar's track later.
  scene->SetClickable(true);
  const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>();
  TanSuo3DBaseCell* cell = ref ? ref->Get() : nullptr;
  if (TanSuo3DCellAnim* anim = cellAnim.Get(); anim && cell) anim->RemoveCell(cell);
}

}  // namespace Veyrun
