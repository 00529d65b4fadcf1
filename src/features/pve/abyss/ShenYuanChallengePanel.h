#pragma once
// The abyss challenge screen (37): the stage track of the player's level row, the current
// stage's enemies, power and reward, the rank, best stage and boss damage, and at the final
// stage the group's leader; enter starts the stage through the battle start tool (the final
// boss asks first), reset asks the server to reset the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class HeroIcon;
class ShenYuanBuffHeroIcon;
struct StaticShenYuanBattleVo;

class ShenYuanChallengeProgressCell : public Engine::Behaviour {
 public:
  // Authored: the stage of this cell.
  int32_t progress = 0;
  int32_t nowProgress = 0;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> objNow, objClear, objLock, objDarkLine;

  static Prefab::Node Describe(int32_t stage, const std::string& name);

  void Start() override;
  void Create(int32_t nowProgress);
  void ShowView();
};

class ShenYuanChallengePanel : public BasePanel {
 public:
  static constexpr int kStages = 10;
  static constexpr int kEnemySlots = 5;
  static constexpr int kRewardCells = 4;
  static constexpr int kHeroSlots = 4;
  static constexpr const char* kBossText = " 即将挑战最终首领，首领生命值无限，伤害越高排名越高，请做好准备。";
  static constexpr const char* kResetText = "重置深渊将保留当前已通关的关卡数及对首领伤害。";

  // Authored.
  Engine::Ref<Ui::Label> txtProgress, txtEnemyZhenLi, txtNowRank, txtMaxLevel, txtMaxDamage, txtBestName, txtBestServer;
  std::vector<Engine::Ref<ShenYuanChallengeProgressCell>> progressCells;
  std::vector<Engine::Ref<HeroIcon>> enemyIcons;
  std::vector<Engine::Ref<DropItem>> dropItems;
  std::vector<Engine::Ref<ShenYuanBuffHeroIcon>> heroIcons;
  Engine::Ref<Engine::GameObject> btnBest, btnEnter, btnReset, ptEnter;

  static Prefab::Node Describe();
  // The final-boss confirm (1919): the common dialog's widgets on a layout of its own.
  static Prefab::Node DescribeBattleConfirm();

  // Runs in place of the base start.
  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);
  void ShowHeroIcon();
  void BtnClick(Engine::GameObject* button);

 private:
  // Starts the stage's battle; refused, logged, without the stage row or its line-up.
  void StartBattle(int32_t stage);
  bool listening_ = false;
};

}  // namespace Veyrun
