/*
 * Runs a box opening as a set of delayed calls counted from PlayAnim. Create has to come first: it
 * stores the box and the scene and binds the timeline. PlayAnim then goes through the drops and
 * queues the avatar's release, the flight of the lights and the end. tempDic, filled during
 * placement with slot and colour, tells FlyLights which slots to send off and sets how long the
 * object lives. Loaded handles gather in assetHandles until OnDestroy.
 */
#include "exploration/world/events/BoxOpen3DAnim.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/PickUpSteps.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun {

namespace {

using Engine::Debug;

// An item of this sub-type is never laid out nor flown.
constexpr int32_t kHiddenSubType = 4;

// The defaults double as the fallback for a drop without a table row, which therefore gets the
// blue light of colour 1.
struct DropLook {
  int32_t color = 1;
  std::string icon;  // below "PicRes/"; empty: no picture
};

// How a drop shows, or nothing for a drop the box does not show.
std::optional<DropLook> LookOf(const DropVo& drop, int32_t boxId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  auto rowless = [&](const char* kind) {
    Debug::LogError("BoxOpen3DAnim: box " + std::to_string(boxId) + " drops " + kind + " " +
                    std::to_string(drop.itemId) + " of no row; it lights without an icon");
    return DropLook{};
  };
  if (drop.itemType == ResourceType::DROP_CHENLIEPIN) {
    const StaticChenLiePinPool* pool = tables ? tables->staticChenLiePinPool.get() : nullptr;
    const StaticChenLiePinVo* row = pool ? pool->GetStaticDataVo(drop.itemId) : nullptr;
    if (!row) return rowless("exhibit");
    return DropLook{row->color, "chenliepinIcon/" + row->icon};
  }
  if (drop.itemType == ResourceType::DROP_COMMONITEM) {
    const StaticItemPool* pool = tables ? tables->staticItemPool.get() : nullptr;
    const StaticItemVo* row = pool ? pool->GetStaticDataVo(drop.itemId) : nullptr;
    if (!row) return rowless("item");
    // No look means more than no light: PlaceDrop returns before it takes a slot or queues an icon
    // flight. The drop's index stays used, so the icons of later drops do not move forward in
    // time.
    if (row->subType == kHiddenSubType) return std::nullopt;
    return DropLook{row->color, "itemIcon/" + row->icon + "A"};
  }
  return DropLook{1, "itemIcon/" + ResourceType::GetResourceIcon(drop.itemType) + "A"};
}

}  // namespace

const char* BoxOpen3DAnim::LightPath(int32_t color) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::LightPath, color);
  if (color == 1) return kLightBlue;
  if (color == 2) return kLightPurple;
  return kLightOrange;
}

void BoxOpen3DAnim::OnDestroy() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::OnDestroy, this);
  // The queued calls hold a raw this, so they have to go when the object goes.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Assets::ReleaseAll(assetHandles);
}

void BoxOpen3DAnim::Create(TanSuo3DResourceCell* resourceCell_, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                           TanSuo3DScene* tansuoMap, std::function<void()> onFinish_) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::Create, this, resourceCell_, vo, tansuoMap, onFinish_);
  resourceCell = resourceCell_;
  nowMap = tansuoMap;
  // Kept here while the timeline gets an empty end callback below: the report comes from Finish,
  // on this object's own schedule, and so also when no timeline could be bound.
  onFinish = std::move(onFinish_);
  // Without a controller only the drops are staged.
  EventAnimSteps::BindEvent(cellAnim.Get(), "BoxOpen3DAnim", std::move(vo), tansuoMap, {}, resourceCell_);
}

void BoxOpen3DAnim::SetToEnd() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::SetToEnd, this);
  TanSuo3DCellAnim* anim = cellAnim.Get();
  if (!anim) return;
  Engine::PlayableDirector* director = anim->director.Get();
  // The time is set before InitTrack and Play, so both find the director at its end and not at its
  // start.
  if (director) director->time = director->duration;
  anim->InitTrack();
  if (director) director->Play();
}

void BoxOpen3DAnim::PlayAnim() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::PlayAnim, this);
  TanSuo3DResourceCell* box = resourceCell.Get();
  EventAnimSteps::TurnAvatarThenPlay(*this, "BoxOpen3DAnim.PlayTimeline", nowMap.Get(), box, cellAnim.Get());
  // Slots the template lacks are never drawn.
  std::vector<int32_t> freeSlots;
  // With 6 slots in the template the free numbers are 0 to 5; with 30, kSlotCount stops them at
  // 19. Either way each number is a valid index into resourceTrans, which PlaceDrop and FlyLights
  // rely on.
  const int32_t slots = std::min<int32_t>(kSlotCount, static_cast<int32_t>(resourceTrans.size()));
  for (int32_t slot = 0; slot < slots; ++slot) freeSlots.push_back(slot);
  tempDic.clear();
  const StaticTanSuoResourceVo* row = box ? box->staticTanSuoResourceVo.get() : nullptr;
  if (row)
    for (size_t i = 0; i < row->drops.size(); ++i) PlaceDrop(row->drops[i], static_cast<int32_t>(i), freeSlots);
  // The delays start now, while the timeline itself waits until the avatar has turned;
  // moveableTime therefore includes the turn.
  EventAnimSteps::After(*this, "BoxOpen3DAnim.LetAvatarGo", moveableTime, [this] { LetAvatarGo(); });
  EventAnimSteps::After(*this, "BoxOpen3DAnim.FlyLights", iconFlyTime, [this] { FlyLights(); });
  // Has to follow the placement loop, because tempDic.size() is the number of lights placed. With
  // the default times and three lit drops, the icons fly at 5, 7 and 9 seconds and the end comes
  // at 2 + 3 + 2 + 2 * 3 = 13.
  const float end = showGetRewardTime + iconFlyTime + destroyTime + getRewardDelta * static_cast<float>(tempDic.size());
  EventAnimSteps::After(*this, "BoxOpen3DAnim.Finish", end, [this] { Finish(); });
}

void BoxOpen3DAnim::PlaceDrop(const DropVo& drop, int32_t index, std::vector<int32_t>& freeSlots) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::PlaceDrop, this, drop, index, freeSlots);
  const TanSuo3DResourceCell* box = resourceCell.Get();
  const int32_t boxId = box && box->staticTanSuoResourceVo ? box->staticTanSuoResourceVo->id : 0;
  const std::optional<DropLook> look = LookOf(drop, boxId);
  if (!look) return;
  if (freeSlots.empty()) {
    Debug::LogWarning("BoxOpen3DAnim: box " + std::to_string(boxId) + " has no free slot for drop " +
                      std::to_string(index) + "; it flies its icon without a light");
  } else {
    const int32_t slot = PickUpSteps::DrawSlot(freeSlots);
    // Recorded at once and not when the light has loaded, so the end time and FlyLights count this
    // slot even if loading is slow or fails.
    tempDic[slot] = look->color;
    // A tracked reference, since loading may finish after this object is gone. OnDestroy has then
    // already run, so the callback must release the handle itself.
    Engine::Ref<BoxOpen3DAnim> self(this);
    const std::string icon = look->icon;
    Tools::CreateGameObjectAsync2(LightPath(look->color), resourceTrans[static_cast<size_t>(slot)].Get(),
                                  Engine::Vector3::zero(), Engine::Vector3::one(),
                                  [self, icon](Engine::GameObject* light, Assets::AssetHandlePtr handle) {
                                    BoxOpen3DAnim* anim = self.Get();
                                    if (!anim) {
                                      if (handle) handle->Release();
                                      return;
                                    }
                                    // Kept even when no light came with it, so that OnDestroy
                                    // still releases it.
                                    if (handle) anim->assetHandles.push_back(std::move(handle));
                                    if (light) anim->LightLoaded(light, icon);
                                  });
  }
  const float at = iconFlyTime + showGetRewardTime + getRewardDelta * static_cast<float>(index);
  // The index in the name gives each drop its own entry in the queue.
  EventAnimSteps::After(*this, "BoxOpen3DAnim.FlyIcon" + std::to_string(index), at, [this, drop] { FlyIcon(drop); });
}

void BoxOpen3DAnim::LightLoaded(Engine::GameObject* light, const std::string& iconPath) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::LightLoaded, this, light, iconPath);
  PickUpSteps::ShowIcon(*this, assetHandles, pictures_, iconPath, light->GetComponentInChildren<MatPropChanger>(true),
                        true, "BoxOpen3DAnim");
}

void BoxOpen3DAnim::FlyIcon(const DropVo& drop) {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::FlyIcon, this, drop);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("BoxOpen3DAnim: no panel manager; a drop's icon does not fly");
    return;
  }
  // Copied so that the callback needs nothing from this object, which may be gone by the time the
  // panel is created.
  const Engine::Vector3 start = iconPosition;
  const float disappear = iconDisappearTime;
  ui->CreateAsync(PANEL_ID::DropItemFlyPanel, [drop, start, disappear](Engine::GameObject* go) {
    if (DropItemFlyPanel* panel = go ? go->GetComponent<DropItemFlyPanel>() : nullptr)
      panel->Create(drop, start, Engine::Vector3::zero(), true, kFlyIconKind, nullptr, false, disappear);
  });
}

void BoxOpen3DAnim::LetAvatarGo() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::LetAvatarGo, this);
  if (TanSuo3DCellAnim* anim = cellAnim.Get()) anim->RemoveTrack("Main");
  TanSuo3DScene* scene = nowMap.Get();
  if (TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr) avatar->StopPlayAnim(false);
}

void BoxOpen3DAnim::FlyLights() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::FlyLights, this);
  TanSuo3DScene* scene = nowMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  for (const auto& [slot, color] : tempDic) {
    Engine::Ref<Engine::Transform> slotRef = resourceTrans[static_cast<size_t>(slot)];
    Engine::Transform* at = slotRef.Get();
    if (!at) continue;
    // Goes from the last child to the first, so the indices still to visit stay valid even if a
    // destroyed child leaves the list at once. The slot is held as a tracked reference because the
    // follow tween keeps this callback beyond the loop.
    auto clear = [slotRef] {
      if (Engine::Transform* t = slotRef.Get())
        for (int i = t->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(t->GetChild(i)->gameObject());
    };
    TweenFollow* follow = at->gameObject()->GetComponent<TweenFollow>();
    if (!follow || !avatar) {
      Debug::LogWarning("BoxOpen3DAnim: slot " + std::to_string(slot) +
                        (follow ? " has no avatar to fly to" : " has no follow tween") + "; its light goes out");
      clear();
      continue;
    }
    // The tween gets its own direction and speeds back, so the template's settings hold; the
    // avatar and the callback are what is new.
    follow->Create(avatar->transform(), follow->startDirection, follow->speed, follow->addSpeed, clear);
    follow->Play();
  }
}

void BoxOpen3DAnim::Finish() {
  VEYRUN_HOTFIX(&BoxOpen3DAnim::Finish, this);
  // Moved to a local so the callback no longer depends on this object, which is destroyed before
  // it runs. The field is cleared explicitly because a moved-from std::function has an unspecified
  // value; a second call would then report nothing.
  std::function<void()> finish = std::move(onFinish);
  onFinish = nullptr;
  Engine::Object::Destroy(gameObject());
  if (finish) finish();
}

}  // namespace Veyrun
