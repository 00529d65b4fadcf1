#pragma once
// The hero feature-unlock popup (95): one card per feature that a rank or star step unlocked,
// shown one after the other in table order, each with an OK that brings the next; the OK on the
// last closes the popup. An open popup given a new event replaces its hero and remaining rows.
//
// Card by the row's kind: 1, 3, 5 skill upgrade; 2, 4, 6 skill open; 7, 8, 9 equipment; any
// other the general card. Exactly one card is active.

#include <cstdint>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroSystemOpenCard;
class HeroSystemOpenComponent;
class HeroSystemOpenEquipComponent;
class HeroSystemOpenSkillOpenComponent;
class HeroSystemOpenSkillUpgradeComponent;

class HeroSystemOpenPanel : public BasePanel, public IHeroSystemOpenTarget {
 public:
  Engine::Ref<HeroSystemOpenComponent> heroSystemOpenComponent;
  Engine::Ref<HeroSystemOpenEquipComponent> heroSystemOpenEquipComponent;
  Engine::Ref<HeroSystemOpenSkillOpenComponent> heroSystemOpenSkillOpenComponent;
  Engine::Ref<HeroSystemOpenSkillUpgradeComponent> heroSystemOpenSkillUpgradeComponent;
  // Rows still to show, consumed from the front.
  std::vector<const StaticHeroSystemOpenVo*> list;
  const StaticHeroSystemOpenVo* staticHeroSystemOpenVo = nullptr;
  HeroVo* heroVo = nullptr;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, const std::vector<const StaticHeroSystemOpenVo*>& rows) override;
  void BtnClick();
  // The card that shows a row of that kind.
  HeroSystemOpenCard* CardFor(int32_t id) const;

 private:
  void ShowNext();
};

}  // namespace Veyrun
