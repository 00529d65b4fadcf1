#pragma once
// The card that slides in over the formation and battle statistics screens for a tapped hero or
// enemy slot: portrait, rank, power, main attributes, attack interval, stars and up to five skill
// icons, each opening its detail; for an own hero also the attribute screen and the button that
// takes the hero off the formation (BuZhenHeroCellClick).
//
// Callers pair the calls: when CheckOpen(object) is true, PlayTween(true) and the matching Create;
// else PlayTween(false). The shown object stays while closed, so reopening on it does not redraw.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "models/hero/HeroVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroStaticInfoComponent;
class Payload;
struct StaticHeroVo;

class BuZhenHeroInfo : public Engine::Behaviour {
 public:
  static constexpr int kStars = 5;
  static constexpr int kSkills = 5;  // normal attack, active, passive 1, passive 2, artifact
  static constexpr int kSkillSpace = 25;
  static constexpr int kShenQiIcon = 4;
  static constexpr const char* kStarGrey = "TY_xinghui";
  static constexpr const char* kStarGold = "TY_xingjin";
  static constexpr const char* kStarRed = "TY_xinghong";
  // Logic codes of the hero's attribute entries.
  static constexpr int32_t kHp = 10, kGongJi = 12, kWuFang = 14, kFaFang = 18, kBaoJi = 20, kKangBao = 22,
                           kNuQi = 31, kGongSu = 49;
  // Skill types the skill detail takes for icons 0 to 3.
  static constexpr int32_t kSkillTypes[4] = {3, 0, 1, 1};

  // ---- Authored.
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<Engine::GameObject> objWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtShengMing;
  Engine::Ref<Ui::Label> txtNuQi;
  Engine::Ref<Ui::Label> txtGongJi;
  Engine::Ref<Ui::Label> txtWuFang;
  Engine::Ref<Ui::Label> txtFaFang;
  Engine::Ref<Ui::Label> txtGongSu;
  Engine::Ref<Ui::Label> txtBaoJi;
  Engine::Ref<Ui::Label> txtKangBao;
  Engine::Ref<Engine::GameObject> btnShuXing;
  Engine::Ref<Engine::GameObject> btnXiaZhen;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Ui::Widget> skillWidget;
  Engine::Ref<Engine::GameObject> groupBaoJi;
  Engine::Ref<Engine::GameObject> groupKangBao;

  // ---- Shown. At most one of the hero and the enemy slot is set; the rows are copies, so a
  // table reload under an open card changes nothing shown.
  std::optional<EnemyBuZhenVo> enemyBuZhenVo;
  std::optional<StaticEnemyShuXingVo> staticEnemyShuXingVo;
  Engine::Ref<HeroVo> heroVo;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  bool blOpen = false;
  std::vector<StaticSkillVo> showedSkillVo;
  std::vector<SkillLevelVo> showedSkillLevelVo;
  std::vector<Engine::Ref<Ui::Texture>> showedSkillIcon;
  int32_t battleType = 0;
  CellAssets assetHandles;  // released with the card

  static Prefab::Node Describe();

  void Awake() override;

  void Create(HeroVo* hero, int32_t type);
  // The slot is compared by its address, as the template holds it.
  void Create(const EnemyBuZhenVo* enemy);
  // The enemy slot a shown-hero notice (BuZhenShowHeroInfo) carries, in any of the forms its
  // senders use; null for anything else.
  static const EnemyBuZhenVo* EnemyOf(const Payload& payload);
  // True when the card is closed or shows neither this hero nor this slot.
  bool CheckOpen(const HeroVo* hero) const;
  bool CheckOpen(const EnemyBuZhenVo* enemy) const;
  void PlayTween(bool open);
  void BtnClick(Engine::GameObject* button);
  void SkillClick(Engine::GameObject* icon);

 private:
  void ShowHero();
  void ShowEnemy();
  void ShowRank(int32_t level);
  // Icon `i` with record `record` (none hides it).
  void ShowSkill(int i, const SkillLevelVo* record);
  void CenterSkills();

  const EnemyBuZhenVo* shownEnemy_ = nullptr;  // identity only, never read through
};

}  // namespace Veyrun
