#pragma once
// The skill info popup (1006): one hero skill with its icon, the hero's level of it and one row
// per level of the skill (HeroSkillEffectBar), each reached or locked with its unlock star. It
// shows the hero as given and listens to nothing; it does not run the common start step.

#include <cstdint>
#include <optional>
#include <vector>

#include "models/hero/HeroVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroSkillEffectBar;

class HeroSkillInfoPanel : public HeroSkillInfoPanelBase {
 public:
  Engine::Ref<Ui::Label> txtName, txtLevel;
  Engine::Ref<Ui::Sprite> imgBg, imgType;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<Ui::Widget> tsSkillEffect, widgetContainer;
  const StaticSkillVo* staticSkillVo = nullptr;  // the table keeps it
  std::optional<SkillLevelVo> skillLevelVo;
  Engine::Ref<HeroVo> heroVo;
  int32_t skillType = 0;
  std::vector<Engine::Ref<HeroSkillEffectBar>> bars;

  static Prefab::Node Describe();

  void Start() override;
  // The openers' form: a record is at hand.
  void Create(HeroVo* heroVo, const SkillLevelVo& skillLevelVo, const StaticSkillVo& staticSkillVo,
              int32_t skillType) override;
  // `skillLevelVo` may be none.
  void Create(HeroVo* heroVo, const std::optional<SkillLevelVo>& skillLevelVo, const StaticSkillVo* staticSkillVo,
              int32_t skillType);
  void ShowView();

 private:
  void MakeRows(uint64_t show, const CellAssets::Copier& copy);

  uint64_t show_ = 0;
  bool rowsAsked_ = false;
  CellAssets::Copier copier_;  // set once the row asset is there
  CellAssets assets_;     // the icon, by show
  CellAssets rowAsset_;   // the level row asset, kept for the popup's life
};

}  // namespace Veyrun
