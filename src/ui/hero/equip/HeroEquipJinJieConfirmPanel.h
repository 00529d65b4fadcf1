#pragma once
// The grade breakthrough confirm screen of an equipment part (80): both grades, the attributes
// before and after, and the cost; the confirm button sends the step, and the screen waits for the
// next hero list (1025) to close (GrowthConfirmPanel).

#include <vector>

#include "base/Payload.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/GrowthConfirmPanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
struct StaticEquipVo;

class HeroEquipJinJieConfirmPanel : public GrowthConfirmPanel<HeroEquipJinJieConfirmPanel> {
 public:
  static constexpr GrowthConfirmForm kForm{};

  HeroVo* heroVo = nullptr;
  const StaticEquipVo* nowWeiJieVo = nullptr;
  const StaticEquipVo* nextWeiJieVo = nullptr;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, const StaticEquipVo* staticHeroWeiJieVo);
  void ShowView();
  void UpdateCost(const Payload& unused);
  // Nothing without a grade row.
  bool SendRequest();
  // What the next grade adds, in the next row's order.
  std::vector<AttributeVo> Gains() const;
};

}  // namespace Veyrun
