#pragma once
// The endless boss ladder (439): four levels around the current one in a list, each a row with
// the boss's rank and skills, the level's best record and rewards; the current level's row has
// the boss's remaining hit points and the challenge. The server resolves every fight: the
// formation screen sends the challenge and plays the record it answers with. After a win the
// list stays on the beaten level until the win panel closes, then scrolls on.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "features/pve/boss_ladders/BossSkillIcons.h"
#include "framework/ui/BasePanel.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/list/EndlessScrollBar.h"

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

class DropItem;
class EndlessScrollView;
class TweenController;
class WuXianBossVo;
struct EnemyBuZhenVo;
struct StaticBattleEnemyVo;
struct StaticEnemyShuXingVo;

class WuXianBossBar : public EndlessScrollBar {
 public:
  static constexpr const char* kSmallPath = "UI/WuXianBossPanel/WuXianBossSmallBar";
  static constexpr const char* kBigPath = "UI/WuXianBossPanel/WuXianBossBigBar";
  static constexpr int kSkillSlots = 5;
  static constexpr int kRewardCells = 4;

  // Authored.
  Engine::Ref<Ui::Label> txtBossWeiJie;
  Engine::Ref<Ui::Widget> skillContainer;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Engine::GameObject> groupZuiJiaHero, btnShowZuiJia, objNoZuiJia;
  Engine::Ref<Ui::Texture> iconZuiJia;
  Engine::Ref<Ui::Label> txtZuiJiaName, txtZuiJiaDmg, txtZuiJiaTime;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> items;
  Engine::Ref<Engine::GameObject> groupBtnTiaoZhan, ptChallenge, btnChallenge;
  Engine::Ref<Ui::Label> txtShengYuCiShu, txtHpPfb;
  Engine::Ref<Ui::Sprite> imgBossHpPfb;

  std::optional<StaticWuXianBossVo> staticWuXianBossVo;
  std::shared_ptr<WuXianBossVo> wuXianBossVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  const EnemyBuZhenVo* enemyBuZhenVo = nullptr;
  const StaticEnemyShuXingVo* staticEnemyShuXingVo = nullptr;
  BossSkillIcons skills;

  // Both row templates carry the big-row component; `big` tells them apart.
  static Prefab::Node Describe(bool big);

  void Start() override;
  void OnDestroy() override;
  // Takes the level's StaticWuXianBossVo; anything else leaves the row unfilled.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void SkillClick(Engine::GameObject* clicked);
  virtual void ShowView();
  // All three lookups found: the row can be filled.
  bool Complete() const { return staticWuXianBossVo && staticBattleEnemyVo && enemyBuZhenVo && staticEnemyShuXingVo; }
};

class WuXianBossBigBar : public WuXianBossBar {
 public:
  // Authored.
  Engine::Ref<TweenController> tweenController;
  Engine::Ref<Engine::GameObject> objLock;

  void Start() override;
  void OnDestroy() override;
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView() override;
  void PlayAnim();

  // The current level's remaining share, 1 … 100, of full = factor × initial hit points (single
  // precision, truncated); nullopt when full is below 1 (the display is left as it is).
  static std::optional<int32_t> HpPercent(float factor, int64_t initHp, int64_t lost);
};

class WuXianBossPanel : public BasePanel {
 public:
  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;  // the list is fitted between them
  Engine::Ref<Engine::GameObject> btnRank;
  Engine::Ref<Ui::Label> txtWorkTime, txtHadBeatBoss;

  float animDelay = 1.0f;
  float springDuration = 0.3f;
  int32_t nowIndex = 0;
  int32_t lastLevel = 0;
  bool ifHuoDongWork = true;
  int32_t lastRemberTime = 0;
  int64_t lastRemberDmg = 0;

  static Prefab::Node Describe();

  // The first and last level shown for current level n of a ladder of max levels: never below 1.
  static std::pair<int32_t, int32_t> Window(int32_t n, int32_t max);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  void OnPnClose(const Payload& panel);
  void BattleOnResult(const Payload& list);
  void ScrollNext();
  void TestAnim();

 private:
  void Listen(bool on);
  void PlayBeatenRow();
  void SpringOn(const Payload& unused);
  bool listening_ = false;
};

}  // namespace Veyrun
