#pragma once
// The artifact breakthrough confirm screen (82): both major steps, the attribute gains of the
// step and its cost. The confirm button sends the step, and the screen waits for the next hero
// list (1025) to close (GrowthConfirmPanel). Its openers check level and cost first.

#include <vector>

#include "base/Payload.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/GrowthConfirmPanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroShenQiUpVo;

class HeroShenQiJinJieConfirmPanel : public GrowthConfirmPanel<HeroShenQiJinJieConfirmPanel> {
 public:
  static constexpr const char* kSound = "UI/20-jstp";
  static constexpr GrowthConfirmForm kForm{.sound = kSound};

  HeroVo* heroVo = nullptr;
  const StaticHeroShenQiUpVo* nowWeiJieVo = nullptr;
  const StaticHeroShenQiUpVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, const StaticHeroShenQiUpVo* now);
  void ShowView();
  void UpdateCost(const Payload& unused);
  bool SendRequest();
  // The gains of the step, multiplied by the hero's artifact multipliers after the subtraction.
  std::vector<AttributeVo> Gains() const;
};

}  // namespace Veyrun
