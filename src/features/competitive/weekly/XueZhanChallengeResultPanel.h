#pragma once
// After a weekly-arena battle: the player's best hero in the 3D result scene on a win, then both
// sides with points, power, remaining health and each side's best fighter, and the assist slots.
// In a series with challenges left it counts three seconds down and asks the hub for the next
// challenge; otherwise a background tap closes it, which may lead to the tier-change show or the
// assist-slot notice.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleResultScene;
class HeroIcon;
class HeroVo;
class XueZhanZhuZhanCell;

class XueZhanChallengeResultCell : public Engine::Behaviour {
 public:
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Sprite> imgHP;
  Engine::Ref<Engine::GameObject> objMVP;
  std::shared_ptr<HeroVo> heroVo;
  std::optional<EnemyBuZhenVo> enemyVo;
  int64_t hp = 0;
  int64_t maxHP = 0;
  bool blMvp = false;

  // The cell's parts, bound to the nearest cell on the node or above.
  static std::vector<Prefab::Node> Parts();

  // Null clears the cell, which then hides.
  void Create(std::shared_ptr<HeroVo> hero, int64_t hp, int64_t maxHP, bool blMvp);
  void CreateEnemy(const EnemyBuZhenVo* enemy, int64_t hp, int64_t maxHP, bool blMvp);
  void ShowView();
};

class XueZhanChallengeResultPanel : public BattleModelResultPanelBase {
 public:
  static constexpr int kCells = 10;
  static constexpr int kAssists = 5;
  static constexpr const char* kSeriesEnded = "自动挑战已结束，点击空白区域关闭";
  static constexpr const char* kTapToClose = "点击空白区域关闭";
  static constexpr const char* kNextIn = "秒后进行下一场挑战";

  std::shared_ptr<BattleModel> battleModel;
  Engine::Ref<Engine::GameObject> objUI, objWin, objFail, btnInfo, btnSkip;
  Engine::Ref<Ui::Label> txtLianSheng, txtLianXu, txtClose;
  float lianXuStartDuration = 3;
  float lianXuStartTime = 0;
  Engine::Ref<Ui::Label> txtNameMe, txtJiFenMe, txtJiFenAddMe, txtZhanLiMe;
  std::vector<Engine::Ref<XueZhanChallengeResultCell>> buzhenCellMe, buzhenCellEnemy;
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> zhuzhanCellMe, zhuzhanCellEnemy;
  Engine::Ref<Ui::Label> txtNameEnemy, txtJiFenEnemy, txtZhanLiEnemy;
  Engine::Ref<BattleResultScene> battleResultScene;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<BattleModel> batModel) override;
  void OnDestroy() override;
  void CheckBest();
  void OnSceneLoaded(Engine::GameObject* root);
  void ShowUI();
  void BtnClick(Engine::GameObject* clicked);
  void ShowView();
  void ShowSelf();
  void ShowEnemy();
  void CheckLianXu();
  void OnCheckWuJinLianXu();

 private:
  // One fighter's cell from its battle entry; a missing entry or no starting health leaves an
  // empty bar and no mark.
  void FillCell(XueZhanChallengeResultCell& cell, int32_t heroId, int32_t camp, int32_t mvpHeroId,
                const std::function<void(int64_t hp, int64_t maxHP, bool mvp)>& create);
  void Unhook();
  bool bound_ = false;
  bool hooked_ = false;
  bool sceneOpened_ = false;
};

}  // namespace Veyrun
