#pragma once
// The tower's advance trial (battle type 30) screen (357) over its 3D backdrop (scene 27): the
// level to fight next in its cell, the daily box and the ranking. A level is two fights, team 1
// (formation 700) then team 2 (701); the screen holds each result in WuJinModel2 and reports both
// in one request. A won first fight is kept on the device (WuJinJinJieSkipCheckComponent), so a
// lost second fight is fought again alone. Only the fights this screen started are taken.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/pve/tower/TowerCell.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfCheckBox;
class WuJinVo;
struct BattleEndReport;
struct StaticBattleEnemyVo;
struct StaticWuJinVo2;

// The level cell: the records of both teams, rewards, daily rewards, weakening, check boxes and
// the challenges.
class WuJinCell2 : public TowerCell {
 public:
  static constexpr int kEverydayItems = 6;

  Engine::Ref<Ui::Label> txtBaoShi, txtXiLianJi;
  Engine::Ref<Engine::GameObject> btnBaoShiInfo, btnXiLianJiInfo;
  Engine::Ref<Ui::Widget> widgetEverydayItem;
  std::vector<Engine::Ref<DropItem>> everydayItems;
  std::shared_ptr<const StaticWuJinVo2> staticWuJinVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo1, staticBattleEnemyVo2;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // The level and its row (null when the table lacks it: the number shows, fights are refused).
  void Create(int32_t level, std::shared_ptr<const StaticWuJinVo2> row);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void ShowSkipBuZhen();
  void OnCheck(SelfCheckBox* box);
  void OnCheckSkipBuZhen(SelfCheckBox* box);
  void OnBattleFail();

 private:
  // Tips and answers true when the tower floor is below the row's need.
  bool Locked() const;
  void StartFight(bool houTai);
};

class WuJinJinJiePanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnRank, btnBox;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<WuJinCell2> wujinCell;
  std::shared_ptr<WuJinVo> nowWuJinVo;
  int32_t lastTime = 0;
  int32_t lastZhanLi = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;
  void ShowView(const Payload& unused = {});
  void ChangeBoxState();
  void BtnClick(Engine::GameObject* clicked);
  void OnPnClose(const Payload& closed);
  // A fight this screen started has ended (the results of other fights never come here).
  void BattleOnResult(const BattleEndReport& report);
  bool CheckRecord();
  void PlayRecord(bool lianxu);
  // Starts watching for the result of the fight just started.
  static void WatchFight();

 private:
  void StartSecondFight();
  void TakeDown();
  bool listening_ = false;
};

// The advance trial's 3D backdrop: its content comes with the asset.
class WuJinJinJieScene : public Base3DScene {
 public:
  static Prefab::Node Describe();
  void ShowView();
};

}  // namespace Veyrun
