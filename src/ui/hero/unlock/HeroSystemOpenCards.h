#pragma once
// The four cards of the feature-unlock popup: a general card with the feature's sprite, an
// equipment card with the equipment picture at its own pixel size, a skill-open card with the
// new skill and a skill-upgrade card with the skill before and after. Each shows the row's name
// and description and runs its callback on OK.
//
// Beyond the plain rules: a hero without the skill entry of the row's kind, or a skill row
// missing from the skill table (an upgrade at level 1 has no row at level 0), hides that skill
// view; the card's texts still show.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/hero/HeroVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
struct Asset;
}  // namespace Veyrun::Assets
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroSingleSkillInfoPanel;
struct StaticHeroSystemOpenVo;
struct StaticHeroVo;
struct StaticSkillVo;

class HeroSystemOpenCard : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Ui::Label> txtOpen;
  Engine::Ref<Ui::Label> txtDesc;
  const StaticHeroSystemOpenVo* staticHeroSystemOpenVo = nullptr;
  HeroVo* heroVo = nullptr;
  std::function<void()> callBack;

  void Start() override;
  virtual void Create(HeroVo* heroVo, const StaticHeroSystemOpenVo* row, std::function<void()> callBack);
  void BtnClick(Engine::GameObject* btn);

 protected:
  // The row's own texts; the cards add their pictures.
  virtual void ShowView();
  // The hero's skill entry for the template's skill id; null (logged) when it has none.
  std::optional<SkillLevelVo> FindSkill(int32_t skillId) const;
  const StaticHeroVo* Template() const;
  // The skill row of that level shown in `view`; the view is hidden without a row.
  static void ShowSkill(HeroSingleSkillInfoPanel* view, const StaticSkillVo* row, const StaticHeroVo* hero);
  static const StaticSkillVo* SkillRow(int32_t skillId, int32_t level);
};

class HeroSystemOpenComponent : public HeroSystemOpenCard {
 public:
  Engine::Ref<Ui::Sprite> imgSystem;

 protected:
  void ShowView() override;
};

class HeroSystemOpenEquipComponent : public HeroSystemOpenCard {
 public:
  Engine::Ref<Ui::Texture> imgEquip;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;

  void OnDestroy() override;

 protected:
  void ShowView() override;

 private:
  void OnPicture(const std::string& path, const Assets::Asset* asset);
  uint64_t load_ = 0;  // only the latest load fills the picture
};

class HeroSystemOpenSkillOpenComponent : public HeroSystemOpenCard {
 public:
  Engine::Ref<HeroSingleSkillInfoPanel> skillInfo;
  std::optional<SkillLevelVo> skillLevelVo;  // a copy: hero lists rebuild the skills
  const StaticSkillVo* staticSkillVo = nullptr;

  // The template's skill id that a row of this kind opens (2, 4, 6); 0 for others.
  static int32_t SkillIdOf(const StaticHeroVo& hero, int32_t kind);

 protected:
  void ShowView() override;
};

class HeroSystemOpenSkillUpgradeComponent : public HeroSystemOpenCard {
 public:
  Engine::Ref<HeroSingleSkillInfoPanel> skillInfo1;
  Engine::Ref<HeroSingleSkillInfoPanel> skillInfo2;
  std::optional<SkillLevelVo> skillLevelVo;  // a copy: hero lists rebuild the skills
  const StaticSkillVo* staticSkillVo1 = nullptr;
  const StaticSkillVo* staticSkillVo2 = nullptr;

  // The template's skill id that a row of this kind upgrades (1, 3, 5); 0 for others.
  static int32_t SkillIdOf(const StaticHeroVo& hero, int32_t kind);

 protected:
  void ShowView() override;
};

}  // namespace Veyrun
