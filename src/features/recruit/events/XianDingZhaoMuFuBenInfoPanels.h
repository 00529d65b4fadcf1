#pragma once
// The three popups a dungeon stage opens over the formation screen about the event's target
// hero: its profile (129), its two passive skills (130), its artifact (131). Each shows what its
// rows give; a missing row is logged and its part left empty.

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

struct StaticHeroVo;
struct StaticSkillVo;

class XianDingZhaoMuFuBenInfoPanel : public BasePanel {
 public:
  const StaticHeroVo* staticHeroVo = nullptr;
  virtual void Create(const StaticHeroVo* hero);

  // The skill's last (highest) row, or null, logged on behalf of `who`.
  static const StaticSkillVo* TopSkill(int32_t skillId, const char* who);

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
  const StaticSkillVo* skillBar = nullptr;  // the active skill at its highest level

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

class XianDingZhaoMuFuBenInfo2Panel : public XianDingZhaoMuFuBenInfoPanel {
 public:
  Engine::Ref<Ui::Label> txtJianPing1, txtJianPing2;
  const StaticSkillVo* skillBar1 = nullptr;
  const StaticSkillVo* skillBar2 = nullptr;

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

class XianDingZhaoMuFuBenInfo3Panel : public XianDingZhaoMuFuBenInfoPanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtDesc, txtJianPing;
  const StaticSkillVo* skillBar = nullptr;  // the artifact skill at its highest level

  static Prefab::Node Describe();
  void Create(const StaticHeroVo* hero) override;
};

}  // namespace Veyrun
