#pragma once
// The rank breakthrough confirm screen (34): both ranks, the base attributes before and after,
// and the cost; the confirm button sends the rank-up request, and the screen waits for the next
// hero list (1025) to close (GrowthConfirmPanel). A missing next rank row shows no rows (logged
// with the level).

#include <string>
#include <vector>

#include "base/Payload.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/GrowthConfirmPanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroWeiJieVo;

class HeroJinJieConfirmPanel : public GrowthConfirmPanel<HeroJinJieConfirmPanel> {
 public:
  static constexpr GrowthConfirmForm kForm{.baseStart = true};

  HeroVo* heroVo = nullptr;
  const StaticHeroWeiJieVo* nowWeiJieVo = nullptr;
  const StaticHeroWeiJieVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();
  // The rank text: tier name, step and "阶".
  static std::string WeiJieText(const StaticHeroWeiJieVo& row);

  void Create(HeroVo* heroVo, const StaticHeroWeiJieVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  bool SendRequest();
  // The flat rises the rows show, in the next row's order.
  std::vector<AttributeVo> Increases() const;
};

}  // namespace Veyrun
