#pragma once
// The guardian-star breakthrough success screen (133): the new tier's name and the hero's totals
// of the attributes the guardian star raises. Closed by the player through the close areas.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class CommonShuXingCell;
class HeroVo;
struct StaticHeroShouHuXingLevelVo;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingTuPoSuccessPanel : public BasePanel {
 public:
  static constexpr int kCellCount = 6;

  Engine::Ref<Ui::Label> txtWeiJie;
  std::vector<Engine::Ref<CommonShuXingCell>> shuxingCells;
  HeroVo* heroVo = nullptr;
  const StaticHeroShouHuXingVo* staticHeroShengXingVo = nullptr;
  const StaticHeroShouHuXingLevelVo* nowLevelVo = nullptr;

  static Prefab::Node Describe();

  void Create(HeroVo* heroVo, const StaticHeroShouHuXingVo* row);
  void ShowView(const Payload& unused);
};

}  // namespace Veyrun
