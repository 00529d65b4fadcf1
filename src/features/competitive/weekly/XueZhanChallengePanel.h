#pragma once
// The weekly arena's hub: points, streak, rank, tier and season reward, the ten challenges of
// the day, the daily chest, the formation-lock notice, the countdown to the weekly settlement,
// and the single or continuous challenge. The server resolves every challenge; this screen only
// checks what it can and opens the matching screen.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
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
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class SelfCheckBox;

class XueZhanChallengePanel : public BasePanel {
 public:
  static constexpr const char* kClosedWindow = "每周五18:30至周六0:00无法参加血战竞技场";
  static constexpr const char* kNoChallenges = "今日挑战次数已用完";
  static constexpr const char* kNoFormation = "未布阵不可进行挑战";
  static constexpr const char* kAskFormation = "有尚未上阵（助战/携带）的伙伴（主角技能），是否确认进行挑战";
  static constexpr const char* kBoxClaimed = "今日奖励已领取";
  static constexpr const char* kSkipOn = "连续挑战已自动关闭MVP动画";
  static constexpr const char* kSkipOff = "连续挑战不再自动关闭MVP动画";
  static constexpr const char* kFormationMap = "Model/BattleMap/xuedi";
  static constexpr int64_t kWeekMs = 604'800'000;
  static constexpr float kRefreshDelay = 5.0f;

  Engine::Ref<Engine::GameObject> btnBuZhen, btnRank, btnStart, btnRule, btnZhanJi, btnBox, btnLianXu;
  Engine::Ref<Engine::GameObject> ptBuZhen, objBuZhenLock, objCountDown;
  Engine::Ref<Engine::SkeletonAnimation> rankAnim, boxAnim;
  Engine::Ref<Ui::Sprite> imgIcon, imgRankName, imgProgress;
  Engine::Ref<Ui::Label> txtRank, txtJiFen, txtLianSheng, txtChallengeNum, txtChallengeNum2;
  Engine::Ref<Ui::Label> txtCountDownLock, txtCountJieSuan;
  Engine::Ref<Ui::Widget> widgetJieSuan, widgetItems;
  std::vector<Engine::Ref<Ui::Widget>> widgetListJieSuan;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<SelfCheckBox> ckeckSkipAnim;

  int64_t showCountDownTime = 0;
  int64_t hideCountDownTime = 0;
  int64_t endLockTime = 0;
  int64_t jieSuanTime = 0;
  bool checkedJieSuan = false;
  int32_t testLastJiFen = 0;
  int32_t testNowJiFen = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused = {});
  void CheckLock(const Payload& unused = {});
  void CheckJieSuanTime();
  void CheckBuZhenPoint(const Payload& unused = {});
  void SetCheckBox();
  void OnCheck(SelfCheckBox* box);
  void CheckSaiJi();
  void OnRank(const Payload& unused = {});
  void OnXueZhanLianXuChallenge(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void OnFrameCountDown();
  void RefreshAfterSettlement(const Payload& unused = {});
  // The formation screen with the arena map and the arena formation.
  static void OpenFormation();

#if VEYRUN_DEV_TOOLS
  // Development entries no button reaches.
  void TestResult();
  void TestBattle();
#endif

 private:
  void Challenge(bool lianXu);
  bool listening_ = false;
  bool hooked_ = false;
};

}  // namespace Veyrun
