#pragma once
// The three popups a dungeon stage opens over the formation screen about the event's target
// hero: its profile (129), its two passive skills (130), its artifact (131), each skill as a codex
// skill card at the skill's highest level. Each shows what its rows give; a missing row is logged
// and its part left empty.

#include <array>
#include <vector>

#include "framework/ui/BasePanel.h"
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

class HuoBanTuJianSkillBar;
struct StaticHeroVo;
struct StaticSkillVo;

class XianDingZhaoMuFuBenInfoPanel : public BasePanel {
 public:
  const StaticHeroVo* staticHeroVo = nullptr;
  virtual void Create(const StaticHeroVo* hero);

  // The skill's last (highest) row, or null, logged on behalf of `who`.
  static const StaticSkillVo* TopSkill(int32_t skillId, const char* who);
  // The card shows the hero's skill at its highest level; the row, or null when it has none.
  static const StaticSkillVo* ShowTopSkill(const Engine::Ref<HuoBanTuJianSkillBar>& card, const StaticHeroVo& hero,
                                           int32_t skillId, const char* who);

 protected:
  CellAssets pictures_;
};

class XianDingZhaoMuFuBenInfo1Panel : public XianDingZhaoMuFuBenInfoPanel {
 public:
  static constexpr int32_t kRatings = 6;
  static constexpr int32_t kStars = 5;

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtZhenYing, txtZhiYe, txtJianPing;
  Engine::Ref<Ui::Sprite> imgZhenYing, imgZhiYe;
  // Survival, single-target damage, area damage, healing, weakening, strengthening.
  std::vector<Engine::Ref<Engine::GameObject>> imgShengCunRating, imgDanShangRating, imgQunShangRating, imgHuiFuRating,
      imgXueRuoRating, imgQiangHuaRating;
  Engine::Ref<HuoBanTuJianSkillBar> skillBar;  // the active skill

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

class XianDingZhaoMuFuBenInfo2Panel : public XianDingZhaoMuFuBenInfoPanel {
 public:
  Engine::Ref<Ui::Label> txtJianPing1, txtJianPing2;
  Engine::Ref<HuoBanTuJianSkillBar> skillBar1, skillBar2;  // the two passive skills

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

class XianDingZhaoMuFuBenInfo3Panel : public XianDingZhaoMuFuBenInfoPanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtDesc, txtJianPing;
  Engine::Ref<HuoBanTuJianSkillBar> skillBar;  // the artifact skill

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

}  // namespace Veyrun
