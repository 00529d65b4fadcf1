#pragma once
// One skill of a hero as a card: icon, name, which of the hero's skills it is, rage cost and
// description, with a level counter stepped by two buttons to read the skill at any level. The
// card shows the row it was given until a button is pressed; the counter starts at 1.

#include <cstdint>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticHeroVo;
struct StaticSkillVo;

class HuoBanTuJianSkillBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath =
      "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/HuoBanTuJianSkillBar";

  Engine::Ref<Ui::Widget> barUIWidget;
  Engine::Ref<Ui::Label> labSkillName, labXiaoHao, labSkillDes, labLevel;
  Engine::Ref<Ui::Texture> texSkill;
  Engine::Ref<Ui::Sprite> sprZhuDongXing, sprSkillBg, sprAdd, sprReduce;
  Engine::Ref<Engine::GameObject> btnAdd, btnReduce;
  Engine::Color color1{1, 1, 1, 1}, color2{1, 1, 1, 1};
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticSkillVo* staticSkillVo = nullptr;  // the table keeps it
  int32_t currLv = 1;
  int32_t maxLv = 1;
  CellAssets assetHandles;

  // Named as the asset places it: the codex list's template, or one of a popup's cards.
  static Prefab::Node Describe(const std::string& name = "HuoBanTuJianSkillBar");
  // A colour as six hexadecimal digits RRGGBB.
  static std::string Hex(Engine::Color color);

  void Start() override;
  // A null row is logged and changes nothing.
  void Create(const StaticHeroVo* hero, const StaticSkillVo* row);
  void BtnClick(Engine::GameObject* goObj);
  void Show();
};

}  // namespace Veyrun
