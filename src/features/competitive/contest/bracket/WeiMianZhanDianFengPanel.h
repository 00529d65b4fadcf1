#pragma once
// The contest's monthly knockout of 64: six rounds and the third-place match shown one round at
// a time (the first three a block at a time). Live, the bracket is fetched on opening and again
// at the pending round's support opening, support closing and one minute after its battles,
// and each finished stage is announced once per season; replays of decided matches play on the
// battle screen. The last finished season's bracket is rebuilt from its log in the same shape.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/contest/WeiMianZhanDianFengPanelBase.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SelectGroup;
struct StaticWeiMianZhanServerVo;
class WeiMianZhanBiWuModel;
class WeiMianZhanDianFeng2Cell;
class WeiMianZhanDianFeng32Cell;
class WeiMianZhanDianFeng4Cell;

class WeiMianZhanDianFengPanel : public WeiMianZhanDianFengPanelBase {
 public:
  static constexpr int64_t kDecidedFirstRefreshMs = 10000;
  static constexpr int64_t kAfterBattlesMs = 60000;
  static constexpr int32_t kReplayType = 27;
  static constexpr const char* kMusic = "bgm/xueshiwangzuo";

  Engine::Ref<Engine::GameObject> objEmpty, objWait, groupView, groupTime;
  Engine::Ref<Engine::GameObject> group64, group32, group16, group8, group4, group2;
  Engine::Ref<Engine::GameObject> btnReward, btnInfo, btnLeft, btnRight, pt, objTitleNow, objTitlePast;
  Engine::Ref<Ui::Label> txtYaZhuTime, txtStartTime, txtZhanQu;
  std::vector<Engine::Ref<Engine::GameObject>> yazhuPt;
  Engine::Ref<SelectGroup> selectGroup1, selectGroup2, selectGroup3, selectGroup4;
  Engine::Ref<WeiMianZhanDianFeng32Cell> cell32;
  Engine::Ref<WeiMianZhanDianFeng4Cell> cell4;
  Engine::Ref<WeiMianZhanDianFeng2Cell> cell2;

  int32_t nowIndex = -1;
  int32_t maxIndex = -1;
  int32_t nowSelect = 0;
  bool firstInit = true;
  bool ifLog = false;
  const StaticWeiMianZhanServerVo* staticWeiMianZhanServerVo = nullptr;
  std::shared_ptr<WeiMianZhanBiWuModel> biwuModel;
  Bracket::RefreshTimes reflesh;

  static Prefab::Node Describe();
  // The announcement key of a stage for the account and server logged in.
  static std::string TipKey(std::string_view stage);
  // The round a screen index stands for: -1 → 64, 0 → 32 … 4 → 2; any other → 32.
  static int32_t RoundOf(int32_t index);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Create(bool log) override;
  void OnData(const Payload& unused = {});
  void OnBiWu(const Payload& unused = {});
  void OnLogTime(const Payload& unused = {});
  void OnLog(const Payload& unused = {});
  void OnBattleResult(const Payload& unused = {});
  void UpdateRedPoint(const Payload& unused = {});
  void OnSelect(int32_t index);
  void ChangeSelect();
  void ShowView(const Payload& unused = {});
  void CheckTip();
  void CheckReflashTime();
  void UpdateData();
  void BtnClick(Engine::GameObject* button);
  void OnFrame();

 private:
  // Removes what Create and Start subscribed.
  void StopListening();
  bool created_ = false;
  bool listening_ = false;
  bool started_ = false;
  bool hooked_ = false;
};

}  // namespace Veyrun
