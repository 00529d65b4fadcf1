/*
 * Runs the collection of an item as a short sequence: Create ties the cell and the map event to
 * the timeline controller, and PlayAnim then places the ring, starts the turn and timeline, and
 * schedules the avatar's release. Create has to come first, because PlayAnim takes its cell from
 * what Create stored. OnDestroy cancels the delayed calls registered for this object.
 */
#include "scenes/walkable/NormalItemCollect3DAnim.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DCellAnim.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void NormalItemCollect3DAnim::OnDestroy() {
  VEYRUN_HOTFIX(&NormalItemCollect3DAnim::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void NormalItemCollect3DAnim::Create(Normal3DBaseCell* resourceCell_, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                                     Normal3DScene* tansuoMap) {
  VEYRUN_HOTFIX(&NormalItemCollect3DAnim::Create, this, resourceCell_, vo, tansuoMap);
  resourceCell = resourceCell_;
  nowMap = tansuoMap;
  Normal3DCellAnim* anim = cellAnim.Get();
  // Without a controller the cell and map are already stored, so PlayAnim can still place the
  // ring, but no timeline plays.
  if (!anim) {
    Engine::Debug::LogError("NormalItemCollect3DAnim: the pick-up of map event " + std::to_string(vo ? vo->id : 0) +
                            " carries no timeline controller");
    return;
  }
  anim->Create(std::move(vo), tansuoMap, {});
  anim->AddCell(resourceCell_);
}

void NormalItemCollect3DAnim::PlayAnim() {
  VEYRUN_HOTFIX(&NormalItemCollect3DAnim::PlayAnim, this);
  Normal3DBaseCell* cell = resourceCell.Get();
  const Engine::GameObject* marker = cell ? cell->selectObj.Get() : nullptr;
  // The ring stays where the asset put it when the cell, its marker or the ring is missing.
  if (Engine::Transform* ring = circleObj.Get(); ring && marker) ring->SetPosition(marker->transform()->position());
  if (Normal3DCellAnim* anim = cellAnim.Get()) anim->PlayAfterTurn(*this, "NormalItemCollect3DAnim.PlayTimeline", cell);
  EventAnimSteps::After(*this, "NormalItemCollect3DAnim.LetAvatarGo", moveableTime, [this] {
    // The controller is looked up again because it may be gone once moveableTime, 1.95 by default,
    // has passed.
    if (Normal3DCellAnim* anim = cellAnim.Get()) anim->RemoveTrack("Main");
  });
}

}  // namespace Veyrun
