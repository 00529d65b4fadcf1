#pragma once
// The main-skill breakthrough confirm (84): the skill, its tier and step before and after, the
// description with the coming changes and the price; the button sends the step and closes the
// screen at once. The opener has already tested the price and the rank.
//
// Beyond the plain rules: a breakthrough whose next cost row is missing closes the screen at once
// (logged with the skill and level).

#include <cstdint>
#include <optional>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;

class MainSkillUpConfirmPanel : public BasePanel {
 public:
  std::optional<StaticMainSkillCostVo> staticMainSkillCostVo;
  const StaticMainSkillCostVo* nextMainSkillCostVo = nullptr;
  std::optional<StaticSkillVo> staticMainSkillVo;
  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtSkillName, txtSkillDesc;
  Engine::Color color1{1, 0.87f, 0.6f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJieLevel1, txtWeiJie2, txtWeiJieLevel2;

  static Prefab::Node Describe();

  void Start() override;
  void Create(const StaticMainSkillCostVo& staticMainSkillCostVo, const StaticSkillVo& staticMainSkillVo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  bool Sent() const { return sent_; }

 private:
  CellAssets assets_;
  bool sent_ = false;
};

}  // namespace Veyrun
