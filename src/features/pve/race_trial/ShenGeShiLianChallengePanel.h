#pragma once
// The screen every race-trial fight starts from (408): the next stage of one race type with its
// enemies, rewards and weakening, the stage's two best records, challenge once or continuously,
// skip the formation, skip the victory animation in a continuous run, and the ranking. A won
// fight of battle type 19 is reported with operate 1 and its replay lists, a lost one with
// operate 5; no fight starts from 23:58 to midnight (UTC+8). In a continuous run the next stage
// starts once the victory panel has closed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/pve/race_trial/map/RaceTrialMapScreens.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/bars/IRaceTrialLevel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleInfoVo;
class DropItem;
class HeroIcon;
class InstallScope;
class SelfCheckBox;
class ShenGeShiLianVo;
struct BattleEndReport;
struct StaticBattleEnemyVo;
struct StaticShenGeShiLianVo;

class ShenGeShiLianChallengePanel : public BasePanel, public IShenGeShiLianChallengePanel {
 public:
  static constexpr int kEnemyIcons = 5;
  static constexpr int kRewardCells = 4;
  static constexpr const char* kMax = "当前试炼已达最大关卡";
  static constexpr const char* kClosed = "试炼已关闭，请00:00后重新进入";
  static constexpr const char* kSkipLocked = "通关第一关之后开启。";
  static constexpr const char* kAnimOn = "连续挑战已自动关闭MVP动画";
  static constexpr const char* kAnimOff = "连续挑战不再自动关闭MVP动画";

  // The stage shown now; outlives the screen.
  static std::shared_ptr<const StaticShenGeShiLianVo> nowBattle;
  // The level bar of a race-trial battle reads nowBattle while the scope lasts.
  static void Install(InstallScope& scope);

  Engine::Ref<Engine::GameObject> btnChallenge, btnLianXu, btnRanking;
  Engine::Ref<SelfCheckBox> ckeckSkipAnim, checkSkipBuZhen;
  Engine::Ref<Ui::Label> txtName, txtLevel, txtJianbuff, txtFastName, txtZhanLiName;
  std::vector<Engine::Ref<Engine::GameObject>> imgBG;
  Engine::Ref<Engine::GameObject> groupBest, objNoFast, objNoZhanLi;
  Engine::Ref<Ui::Texture> iconFast, iconZhanLi;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> items;
  std::vector<Engine::Ref<HeroIcon>> enemies;

  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;
  std::shared_ptr<const StaticShenGeShiLianVo> staticShenGeShiLianVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  bool max = false;
  std::shared_ptr<BattleInfoVo> fastInfoVo, zhanliInfoVo;
  int32_t lastTime = 0;
  int32_t lastZhanLi = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void Create(std::shared_ptr<ShenGeShiLianVo> record) override;
  void ShowView(const Payload& unused = {});
  void OnBestData(const Payload& unused = {});
  void BattleOnResult(const Payload& report);
  void OnPnClose(const Payload& panel);
  bool CheckTime();
  void PlayRecord(bool lianxu);
  bool CheckRecord() const;
  void ShowCheckBox();
  void OnCheck(SelfCheckBox* box);
  void OnCheckSkipBuZhen(SelfCheckBox* box);
  void OnCheckDisable();
  void BtnClick(Engine::GameObject* button);

 private:
  void Listen(bool on);
  void AskBest();
  void StartFight(bool autoChallenge);
  void ShowRecord(const std::shared_ptr<BattleInfoVo>& record, const Engine::Ref<Ui::Texture>& icon,
                  const Engine::Ref<Engine::GameObject>& none, const Engine::Ref<Ui::Label>& name,
                  std::shared_ptr<BattleInfoVo>& kept);
  bool listening_ = false;
  bool started_ = false;
  bool asked_ = false;
};

}  // namespace Veyrun
