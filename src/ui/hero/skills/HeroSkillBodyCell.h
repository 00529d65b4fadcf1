#pragma once
// One skill icon of a hero: the skill's level (or, for the hero's artifact skill, the artifact's
// grade), grey where stars or the artifact still lock it, and a tap that opens the skill's info
// popup (1006) or the artifact skill screen (1010). The skill strip holds five; the codex and
// other screens use it on its own with the same ids and kinds (SkillDisplay::k*).
//
// Beyond the plain rules: a cell drawn without a level record (or without a skill row) drops the
// row of its previous draw, so its tap answers as "no skill" for its kind; a skill id without a
// table row hides the cell and is logged with the hero and skill ids.

#include <cstdint>
#include <optional>

#include "models/hero/HeroVo.h"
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
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSkillVo;

class HeroSkillBodyCell : public Engine::Behaviour {
 public:
  static constexpr const char* kNoSkill = "该伙伴没有此技能。";
  static constexpr const char* kNoShenQiSkill = "该伙伴没有神器技能。";
  // The hero rank from which an artifact skill shows in colour.
  static constexpr int32_t kShenQiShowLevel = 36;

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtJie;
  Engine::Ref<Engine::GameObject> objLock;
  Engine::Ref<Engine::GameObject> objSkill;
  int32_t skillId = 0;
  int32_t skillType = 0;
  const StaticSkillVo* staticSkillVo = nullptr;  // the table keeps it
  // A copy: the hero's list may be rebuilt by the next update.
  std::optional<SkillLevelVo> skillLevelVo;
  Engine::Ref<HeroVo> heroVo;
  CellAssets assetHandles;

  // The cell's tree without its script, for hosts that bind the script to a field of their own.
  static Prefab::Node Body(const char* name);
  static Prefab::Node Describe();

  void Start() override;
  void Create(HeroVo* heroVo, int32_t skillId, int32_t skillType);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);

 private:
  void ShowJie(const HeroVo& hero);
  void ShowLook(bool open);
};

}  // namespace Veyrun
