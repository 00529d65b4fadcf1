#pragma once
// One bar of the skill list: icon, name, effect type, description, rage cost and the star that
// unlocks the skill or its next level, greyed while stars lock it, with the next-level preview
// (71) while there is a next level.

#include <cstdint>
#include <optional>

#include "models/hero/HeroVo.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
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
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSkillVo;

class HeroSkillBar : public Engine::Behaviour {
 public:
  static constexpr float kLockedAlpha = 0.717f;

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtDesc, txtNuQi, txtOpen1, txtOpen2;
  Engine::Color color1{1, 1, 1, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Ref<Engine::GameObject> btnYuLan;
  Engine::Ref<Ui::Label> txtSkillType;
  Engine::Ref<Ui::Sprite> sprSkillType;
  Engine::Ref<HeroVo> heroVo;
  std::optional<SkillLevelVo> skillLevelVo;
  const StaticSkillVo* staticSkillVo = nullptr;  // the table keeps it
  CellAssets assetHandles;

  // The bar's tree under `name` without its script, for the list panel to bind.
  static Prefab::Node Body(const char* name);

  void Start() override;
  // False (bar hidden, logged) when the skill has no row at the level shown.
  bool Create(HeroVo* heroVo, int32_t skillId);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
