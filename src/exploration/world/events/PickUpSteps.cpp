/*
 * Brings a picked-up reward from the map to the screen and supplies the small steps used around
 * that. UiPoint turns a world position into a UI point, and FlyToScreen sends the drop from such a
 * point either out as an event or into the fly panel, choosing by what CommonItemSubType reads
 * from the item table. The functions keep no state of their own: DrawSlot shrinks the caller's
 * list, and ShowIcon fills two lists of its owner from a load callback that may run late.
 */
#include "exploration/world/events/PickUpSteps.h"

#include <cstddef>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun::PickUpSteps {
namespace {

constexpr float kSamePlace = 1e-5f;
constexpr int32_t kFlyToTaskList = 1;
constexpr int32_t kFlyIconKind = 2;
constexpr float kFlyDisappear = 1;

}  // namespace

int32_t CommonItemSubType(const DropVo& drop) {
  // Every step that finds nothing ends in -1, so callers need no check for missing tables. As -1
  // differs from kTaskListSubType (5), FlyToScreen sends such a drop to the fly panel and not to
  // the task list.
  if (drop.itemType != ResourceType::DROP_COMMONITEM) return -1;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* pool = tables ? tables->staticItemPool.get() : nullptr;
  const StaticItemVo* item = pool ? pool->GetStaticDataVo(drop.itemId) : nullptr;
  return item ? item->subType : -1;
}

void FlyInto(Engine::GameObject& item, Engine::Transform& target, float speed, float addSpeed,
             std::function<void()> onArrive) {
  const Engine::Vector3 towards = target.localPosition() - item.transform()->localPosition();
  // Normalizing a zero length would divide by zero, so a nearly coinciding pair starts without a
  // direction. With the item at (0, 0, 0) and the target at (3, 0, 4) the length is 5 and the
  // direction (0.6, 0, 0.8).
  const Engine::Vector3 direction = towards.magnitude() <= kSamePlace ? Engine::Vector3::zero() : towards.normalized();
  TweenFollow* follow = item.AddComponent<TweenFollow>();
  follow->Create(&target, direction, speed, addSpeed, std::move(onArrive));
  follow->Play();
}

Engine::Vector3 UiPoint(const Engine::Camera* camera, Engine::Vector3 world) {
  if (!camera) return Engine::Vector3::zero();
  const UIManager* ui = UIManager::Instance();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // A missing manager or a scale of zero or less counts as 1, which keeps the divisions below
  // defined. On a screen 1920 wide at scale 2, a pixel x of 1440 becomes (1440 - 960) / 2 = 240.
  const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1;
  return {(screen.x - Engine::Screen::width() / 2.0f) / scale, (screen.y - Engine::Screen::height() / 2.0f) / scale, 0};
}

void FlyToScreen(const DropVo& drop, Engine::Vector3 start, bool toDungeon, std::string_view who) {
  // Tested before the panel manager is looked up, so a task-list item is announced even while
  // there is no UIManager.
  if (CommonItemSubType(drop) == kTaskListSubType) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoCollectFly,
                                      Payload::Of(std::vector<Payload>{Payload(kFlyToTaskList), Payload::Of(drop),
                                                                       Payload::Of(start), Payload(true)}));
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError(std::string(who) + ": no panel manager; the reward " + std::to_string(drop.itemId) +
                            " does not fly");
    return;
  }
  // The callback may run after this function has returned, so it captures the drop and the start
  // point by value. An object without the panel component ends the flight quietly.
  ui->CreateAsync(PANEL_ID::DropItemFlyPanel, [drop, start, toDungeon](Engine::GameObject* go) {
    if (DropItemFlyPanel* panel = go ? go->GetComponent<DropItemFlyPanel>() : nullptr)
      panel->Create(drop, start, Engine::Vector3::zero(), true, kFlyIconKind, toDungeon ? panel->transFuBen() : nullptr,
                    false, kFlyDisappear);
  });
}

int32_t DrawSlot(std::vector<int32_t>& freeSlots) {
  if (freeSlots.empty()) return -1;
  // The pick is used as an index, so the upper bound of Range has to be exclusive. From {4, 7, 9}
  // a pick of 1 returns 7 and leaves {4, 9} for the next draw.
  const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(freeSlots.size())));
  const int32_t slot = freeSlots[pick];
  freeSlots.erase(freeSlots.begin() + static_cast<std::ptrdiff_t>(pick));
  return slot;
}

void ShowIcon(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles,
              std::vector<std::unique_ptr<Engine::Texture2D>>& pictures, const std::string& icon,
              MatPropChanger* changer, bool fitScale, std::string_view who) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (icon.empty() || !assets || !changer) return;
  const std::string path = ResourcePathStartDefine::GetPicRes(icon);
  Engine::Ref<Engine::Behaviour> self(&owner);
  Engine::Ref<MatPropChanger> changerRef(changer);
  // Both lists belong to `owner`: touched only while it lives.
  auto* keptHandles = &handles;
  auto* keptPictures = &pictures;
  // `who` is copied into a string because the viewed text may be gone when the callback logs with
  // it.
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [self, changerRef, keptHandles, keptPictures, path, fitScale, who = std::string(who)](
                            const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                          if (!self.Get()) {
                            // With the owner gone there is no list left to hold the handle, so it
                            // is given up here.
                            if (handle) handle->Release();
                            return;
                          }
                          // Kept before the picture is checked, so the owner holds the handle even
                          // when the asset turns out not to be a texture or the changer has gone.
                          if (handle) keptHandles->push_back(std::move(handle));
                          const Assets::TextureAsset* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
                          if (!picture) {
                            Engine::Debug::LogError(who + ": no icon picture at " + path);
                            return;
                          }
                          MatPropChanger* target = changerRef.Get();
                          if (!target) return;
                          if (target->materials().empty()) target->SetObject(target->gameObject());
                          auto texture = std::make_unique<Engine::Texture2D>();
                          texture->name = path;
                          texture->width = static_cast<int>(picture->width);
                          texture->height = static_cast<int>(picture->height);
                          // The changer receives a plain pointer. Moving the unique_ptr into the
                          // owner's list afterwards leaves the texture at the same address, so the
                          // pointer stays valid for as long as that list keeps the entry.
                          target->SetPicture("_MainTex", texture.get());
                          if (fitScale)
                            target->transform()->SetLocalScale(
                                {static_cast<float>(texture->width), static_cast<float>(texture->height), 1});
                          keptPictures->push_back(std::move(texture));
                        }));
}

}  // namespace Veyrun::PickUpSteps
