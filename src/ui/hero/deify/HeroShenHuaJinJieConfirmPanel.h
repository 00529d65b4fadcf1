#pragma once
// The deification stage confirm screen (81): the progress before and after, the gains of the
// step and its cost; the confirm button sends the step, and the screen waits for the next hero
// list (1025) to close (GrowthConfirmPanel).

#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/GrowthConfirmPanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroVo;
struct StaticShenHuaVo;

class HeroShenHuaJinJieConfirmPanel : public GrowthConfirmPanel<HeroShenHuaJinJieConfirmPanel> {
 public:
  static constexpr const char* kSound = "UI/20-jstp";
  static constexpr GrowthConfirmForm kForm{.sound = kSound};

  Engine::Ref<Ui::Label> txtPercent1, txtPercent2;
  HeroVo* heroVo = nullptr;
  const StaticShenHuaVo* nowWeiJieVo = nullptr;
  const StaticShenHuaVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, const StaticShenHuaVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  bool SendRequest();
  // The gains the rows show, in the order of the next row's bonus.
  std::vector<AttributeVo> Gains() const;

 private:
  Engine::Ref<HeroVo> heldHero_;
};

}  // namespace Veyrun
