#pragma once
// The single skill bubble (1005): one skill row with its kind, description, rage cost and level,
// for a hero's skill, an enemy's skill, or a skill of no one (a main-character skill). The battle
// screen's skill cells open it while held, the formation's card for an enemy's skill; the hero
// feature-unlock cards hold it in their own layout. Children: "content" (what SetPosition moves).
//
// Any panel closing closes it (PnClose), so it never outlives what it explains. It does not run
// the common start step, so it is never marked as started.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticEnemyShuXingVo;
struct StaticHeroVo;
struct StaticSkillVo;

class HeroSingleSkillInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroSkillPanel/HeroSingleSkillInfoPanel";

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgType1;
  Engine::Ref<Ui::Label> txtName, txtDesc, txtNuQi, txtLevel;
  Engine::Ref<Ui::Sprite> imgSkillType;
  Engine::Ref<Ui::Label> txtSkillTypeMain;
  Engine::Ref<Ui::Sprite> imgSkillTypeMain;
  Engine::Color color1{1, 1, 1, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  // The tables keep these rows.
  const StaticSkillVo* staticSkillVo = nullptr;
  const StaticEnemyShuXingVo* staticEnemyShuXingVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // `staticHeroVo` may be null: a skill of no hero. A null skill empties the texts.
  void Create(const StaticSkillVo* staticSkillVo, const StaticHeroVo* staticHeroVo);
  void CreateEnemy(const StaticSkillVo* staticSkillVo, const StaticEnemyShuXingVo* staticEnemyShuXingVo);
  void ShowView();
  void WhenPanelClose(const Payload& closed);

 private:
  bool subscribed_ = false;
  CellAssets icon_;
};

}  // namespace Veyrun
