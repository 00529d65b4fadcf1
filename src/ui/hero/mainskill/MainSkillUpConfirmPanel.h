#pragma once
// The main-skill breakthrough confirm (84): the skill, its tier and step before and after, the
// description with the coming changes and the price; the button sends the step and closes the
// screen at once (GrowthConfirmPanel). The opener has already tested the price and the rank.
//
// Beyond the plain rules: a breakthrough whose next cost row is missing closes the screen at once
// (logged with the skill and level).

#include <cstdint>
#include <optional>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/GrowthConfirmPanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class MainSkillUpConfirmPanel : public GrowthConfirmPanel<MainSkillUpConfirmPanel> {
 public:
  static constexpr GrowthConfirmForm kForm{.closesOnSend = true};

  std::optional<StaticMainSkillCostVo> staticMainSkillCostVo;
  const StaticMainSkillCostVo* nextMainSkillCostVo = nullptr;
  std::optional<StaticSkillVo> staticMainSkillVo;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtSkillName, txtSkillDesc;
  Engine::Color color1{1, 0.87f, 0.6f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};

  static Prefab::Node Describe();

  void Create(const StaticMainSkillCostVo& staticMainSkillCostVo, const StaticSkillVo& staticMainSkillVo);
  void ShowView();
  // Tier icon sized to its picture, tier name + "+" + step, step number; 1 before, 2 after.
  void ShowTier(int index, const StaticMainSkillCostVo& row);
  // Nothing without the skill.
  bool SendRequest();

 private:
  CellAssets assets_;
};

}  // namespace Veyrun
