#pragma once
// The arena: the player's tier and statistics, attempts and their purchase, the daily chest, the
// opponent refresh, the season rewards with the countdown to the weekly settlement, and the
// offered opponents, each a row that unfolds into its team and starts the challenge. The screen
// changes only on the arena data (1012), the role data (1001) and the formations (1047).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/arena/ArenaParts.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollUnfoldAddon;
class EndlessScrollView;
class PVPRoleVo;

struct PVPChallengeBarData {
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  std::function<void(int32_t index)> callback;
};

class PVPChallengeBar : public TeamBar {
 public:
  static constexpr const char* kPrefabPath = "UI/PVPPanel/PVPChallengeBar";
  static constexpr const char* kNoAttempts = "挑战次数不足。";
  static constexpr int kFolded = 160;
  static constexpr int kUnfolded = 360;

  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  std::function<void(int32_t index)> callback;

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRankLevel;
  Engine::Ref<Ui::Label> txtDuanWei;
  Engine::Ref<Ui::Widget> widgetRank;
  std::vector<Engine::Ref<Ui::Widget>> fitWidget;
  Engine::Ref<Ui::Widget> widgetHero;
  Engine::Ref<Engine::GameObject> btnChallenge;
  Engine::Ref<Engine::GameObject> imgWin;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a PVPChallengeBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnUnFoldStart(int origin, int target, bool open) override;
  void ResetUnfolding() override;
};

class PVPPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PVPPanel/PVPPanel";
  static constexpr const char* kClaimed = "今日已领取。";
  static constexpr const char* kNoBuys = "购买次数不足。";
  static constexpr const char* kNoDiamonds = "钻石不足。";
  static constexpr const char* kAskFree = "是否立刻免费刷新？";
  static constexpr const char* kAskPaid = "是否消耗20钻石立刻刷新？";
  static constexpr int64_t kFreeRefreshMs = 600000;
  static constexpr int32_t kRefreshPrice = 20;
  static constexpr int32_t kAttemptPrice = 10;

  // The player's score just before the latest challenge; the result screens compare with it.
  static int32_t lastJiFen;

  std::vector<int32_t> lianShengArray;
  int64_t shuaxinTime = 0;
  int64_t jieSuanTime = 0;
  bool checkedJieSuan = false;

  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRankLevel;
  Engine::Ref<Ui::Label> txtRankName;
  Engine::Ref<Ui::Label> txtJiFen;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtBattleNum;
  Engine::Ref<Ui::Label> txtWinLose;
  Engine::Ref<Ui::Label> txtWinPercent;
  Engine::Ref<Ui::Label> txtLianSheng;
  Engine::Ref<Ui::Label> txtLianShengJiangLi;
  Engine::Ref<Ui::Label> txtChallengeTime;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnFreeFlesh;
  Engine::Ref<Engine::GameObject> btnFlesh;
  Engine::Ref<Ui::Label> txtFleshTime;
  Engine::Ref<Engine::GameObject> btnBox;
  Engine::Ref<Ui::Sprite> imgBox;
  Engine::Ref<Engine::GameObject> objBoxKeLingQu;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<Ui::Label> txtBoxTime;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> widgetItems;
  Engine::Ref<Ui::Label> txtCountJieSuan;
  Engine::Ref<Ui::Widget> widgetJieSuan;
  std::vector<Engine::Ref<Ui::Widget>> widgetListJieSuan;
  Engine::Ref<Engine::GameObject> btnRanking;
  Engine::Ref<Engine::GameObject> btnDuanWei;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<EndlessScrollUnfoldAddon> scrollViewUnFold;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;

  static Prefab::Node Describe();
  // The next weekly settlement: the coming Monday 00:00 at UTC+8 (a week on, on a Monday).
  static int64_t NextSettlement();
  // The streak bonus of a streak: 0 below 1, else the table's entry of min(streak, 10).
  int32_t StreakBonus(int32_t streak) const;

  void Start() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused = {});
  void ShowAttempts(const Payload& unused = {});
  void ShowZhanLi(const Payload& unused = {});
  void UpdateBars();
  void ShowTime();
  void CheckJieSuanTime();
  void BtnClick(Engine::GameObject* clicked);
  void OnClickBar(int32_t index);
  void BuyTimes(const Payload& count);
  void Refresh(const Payload& unused);
  void ClaimBox(const Payload& unused);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool hooked_ = false;
};

}  // namespace Veyrun
