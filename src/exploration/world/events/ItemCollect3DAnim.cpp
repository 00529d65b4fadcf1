/*
 * Stages a collection with no end of its own: Create binds the timeline with an empty end
 * callback, and PlayAnim places the ring, starts the turn and queues one call that removes the
 * avatar's track. Create must run before PlayAnim, which reads the stored cell and scene.
 */
#include "exploration/world/events/ItemCollect3DAnim.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void ItemCollect3DAnim::OnDestroy() {
  VEYRUN_HOTFIX(&ItemCollect3DAnim::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void ItemCollect3DAnim::Create(TanSuo3DResourceCell* resourceCell_, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                               TanSuo3DScene* tansuoMap) {
  VEYRUN_HOTFIX(&ItemCollect3DAnim::Create, this, resourceCell_, vo, tansuoMap);
  resourceCell = resourceCell_;
  nowMap = tansuoMap;
  EventAnimSteps::BindEvent(cellAnim.Get(), "ItemCollect3DAnim", std::move(vo), tansuoMap, {}, resourceCell_);
}

void ItemCollect3DAnim::PlayAnim() {
  VEYRUN_HOTFIX(&ItemCollect3DAnim::PlayAnim, this);
  TanSuo3DResourceCell* cell = resourceCell.Get();
  const Engine::GameObject* marker = cell ? cell->selectObj.Get() : nullptr;
  // The ring takes the marker's world position once and does not follow it afterwards. Without a
  // ring or a marker the rest still plays.
  if (Engine::Transform* ring = circleObj.Get(); ring && marker) ring->SetPosition(marker->transform()->position());
  EventAnimSteps::TurnAvatarThenPlay(*this, "ItemCollect3DAnim.PlayTimeline", nowMap.Get(), cell, cellAnim.Get());
  // Counted from this call and not from the start of the timeline, so the turn uses up part of
  // moveableTime. The raw this relies on OnDestroy removing the entry.
  EventAnimSteps::After(*this, "ItemCollect3DAnim.LetAvatarGo", moveableTime, [this] {
    if (TanSuo3DCellAnim* anim = cellAnim.Get()) anim->RemoveTrack("Main");
  });
}

}  // namespace Veyrun
