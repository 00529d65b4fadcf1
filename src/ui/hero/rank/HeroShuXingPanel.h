#pragma once
// The hero attribute sheet panel (9) and the toughness explanation bubble (132).

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroShuXingListComponent;
class HeroVo;

class HeroShuXingPanel : public HeroShuXingPanelBase {
 public:
  Engine::Ref<HeroShuXingListComponent> heroShuXingListComponent;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, int32_t battleType) override;
};

class HeroShuXingDescPanel : public BasePanel, public IAttributeDescTarget {
 public:
  Engine::Ref<Ui::Label> txtDesc;
  int32_t attType = 0;

  static Prefab::Node Describe();

  void Create(int32_t attType) override;
  void ShowView(const void* unused);
};

}  // namespace Veyrun
