#pragma once
// Shows a tier map under an owner (the guardian-star page and its overview): the map of the tier
// already shown is configured again, another tier's map is loaded. Each load carries a request
// number; a map that arrives after a later load was started is released on arrival, so a
// refresh during a load never leaves two maps.
//
// Owner needs: tsComponent, heroShouHuXingComponent, lastlLevel, mapRequest and
// KeepMapHandle(handle).

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"

namespace Veyrun::TierMaps {

struct Rows {
  HeroVo* hero = nullptr;
  const StaticHeroShouHuXingVo* row = nullptr;
  const StaticHeroShouHuXingLevelVo* now = nullptr;
  std::vector<const StaticHeroShouHuXingLevelVo*> levels;
};

template <class Owner>
void Show(Owner* owner, int32_t tier, Rows rows) {
  if (owner->lastlLevel == tier)
    if (HeroShouHuXingPageComponent* map = owner->heroShouHuXingComponent.Get()) {
      map->Create(rows.hero, rows.row, rows.now, rows.levels);
      return;
    }
  if (HeroShouHuXingPageComponent* map = owner->heroShouHuXingComponent.Get())
    Engine::Object::Destroy(map->gameObject());
  owner->heroShouHuXingComponent = nullptr;
  const int32_t request = ++owner->mapRequest;
  Engine::Ref<Owner> self(owner);
  Tools::CreateGameObjectAsync2(
      HeroShouHuXingPageComponent::PrefabPath(tier), owner->tsComponent.Get(), Engine::Vector3::zero(),
      Engine::Vector3::one(),
      [self, request, tier, rows = std::move(rows)](Engine::GameObject* copy, Assets::AssetHandlePtr handle) {
        Owner* o = self.Get();
        if (!o || request != o->mapRequest) {
          if (copy) Engine::Object::Destroy(copy);  // overtaken: the handle goes with this call
          return;
        }
        if (handle) o->KeepMapHandle(std::move(handle));
        if (!copy) return;
        auto* map = copy->GetComponent<HeroShouHuXingPageComponent>();
        if (!map) {
          Engine::Debug::LogError("TierMaps: " + HeroShouHuXingPageComponent::PrefabPath(tier) + " has no tier map");
          Engine::Object::Destroy(copy);
          return;
        }
        o->heroShouHuXingComponent = map;
        o->lastlLevel = tier;
        map->Create(rows.hero, rows.row, rows.now, rows.levels);
      });
}

}  // namespace Veyrun::TierMaps
