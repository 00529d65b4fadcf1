#pragma once
// The contest's preliminary for a registered player: zone, season points, tier and zone rank,
// today's challenges with the daily box, the countdown to the close of the preliminary, and the
// single challenge or a series. The server counts the challenges, pays the box and refuses a
// challenge in the last minute; this screen only checks what it can and opens the matching.

#include <cstdint>
#include <string>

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
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticWeiMianZhanJiFenVo;

class WeiMianZhanChallengePanel : public BasePanel {
 public:
  static constexpr const char* kClosing = "预选赛即将结算，当前无法参赛";
  static constexpr const char* kNoChallenges = "今日挑战次数已用完";
  static constexpr const char* kBoxClaimed = "今日奖励已领取";
  static constexpr const char* kBoxName = "宝箱";
  static constexpr const char* kBoxInfo = "[FFF5B2]可以获得以下奖励[-]";
  static constexpr const char* kFormationMap = "Model/BattleMap/xuedi";
  static constexpr int32_t kBoxChallenges = 10;
  static constexpr int64_t kLastMinuteMs = 60000;
  static constexpr float kRefreshDelay = 5.0f;

  Engine::Ref<Engine::GameObject> btnStart, btnLianXu, btnBuZhen, btnBox, btnRank, btnZhanJi, btnReward, btnRule;
  Engine::Ref<Engine::GameObject> ptChallenge, ptReward;
  Engine::Ref<Engine::SkeletonAnimation> rankAnim, boxAnim;
  Engine::Ref<Ui::Sprite> imgIcon, imgRankName, imgProgress;
  Engine::Ref<Ui::Label> txtZhanQu, txtZhanQuRank, txtJiFen, txtChallengeNum2, txtCountJieSuan;

  int64_t jieSuanTime = 0;
  bool checkedJieSuan = false;
  bool clickable = true;
  int32_t packetNum = 0;

  static Prefab::Node Describe();
  // The tier row of a point total (the last row outside every band); null without the table.
  static const StaticWeiMianZhanJiFenVo* TierOf(int32_t jifen);
  // Whether the preliminary closes within a minute (or has closed): no challenge starts then.
  static bool Closing();
  // A contest challenge request with that operate code and row id.
  static void Send(int32_t operate, int32_t id = 0);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void CheckJieSuanTime();
  void OnFrameCountDown();
  void OnBuZhen(const Payload& unused = {});
  // The team records are lost with the link: their answers will not come.
  void OnBuZhenLost(const Payload& unused = {});
  void OnXueZhanLianXuChallenge(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void RefreshAfterSettlement(const Payload& unused = {});

 private:
  void ListenBuZhen(bool on);
  bool listening_ = false;
  bool hooked_ = false;
  bool buZhenListening_ = false;
  bool zoneLogged_ = false;
};

}  // namespace Veyrun
