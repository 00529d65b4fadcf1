#pragma once
// The hero attribute sheet panel (9, and 10 for the codex) and the toughness explanation bubble (132).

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

  // The sheet under `panelId`: the hero screens' own (9) or the codex hero page's (10).
  static Prefab::Node Describe(int32_t panelId);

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
