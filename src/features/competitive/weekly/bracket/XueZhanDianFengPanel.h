#pragma once
// The weekly peak bracket of 32: five rounds shown one at a time (the first two a block at a
// time), fetched whole on opening and again at the pending round's support opening, support
// closing and one minute after its battles; replays of decided matches through the battle
// screen; a closed state with a countdown from Monday until the first support window, which
// may look at last week's bracket; and each finished stage announced once per season.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SelectGroup;
class XueZhanDianFeng2Cell;
class XueZhanDianFeng32Cell;
class XueZhanDianFeng4Cell;

class XueZhanDianFengPanel : public BasePanel {
 public:
  // The key builder's suffix: the weekly-arena model's full class name.
  static constexpr const char* kKeySuffix = "Veyrun.XueZhanModel";
  static constexpr int64_t kDecidedFirstRefreshMs = 10000;
  static constexpr int64_t kAfterBattlesMs = 60000;

  Engine::Ref<Engine::GameObject> groupOpen, groupClose, btnLast, groupView;
  Engine::Ref<Engine::GameObject> group32, group16, group8, group4, group2;
  Engine::Ref<Engine::GameObject> btnReward, btnInfo, btnLeft, btnRight, pt, objTitleNow, objTitlePast;
  Engine::Ref<Ui::Label> txtOpenTime, txtYaZhuTime, txtStartTime;
  std::vector<Engine::Ref<Engine::GameObject>> yazhuPt;
  Engine::Ref<SelectGroup> selectGroup, selectGroup2;
  Engine::Ref<XueZhanDianFeng32Cell> cell32;
  Engine::Ref<XueZhanDianFeng4Cell> cell4;
  Engine::Ref<XueZhanDianFeng2Cell> cell2;

  int32_t nowIndex = 0;
  int32_t maxIndex = 0;
  int32_t nowSelect = 0;
  bool firstInit = true;
  int64_t openTime = 0;
  Bracket::RefreshTimes reflesh;

  static Prefab::Node Describe();
  // The announcement key of a stage for the account and server logged in.
  static std::string TipKey(std::string_view stage);
  // The round a screen index stands for: 0 → 32 … 4 → 2; any other → 32.
  static int32_t RoundOf(int32_t index);

  void Start() override;
  void OnDestroy() override;
  void OnBiWu(const Payload& unused);
  void ShowView(const Payload& unused = {});
  void ChangeSelect();
  void OnSelect(int32_t value);
  void BtnClick(Engine::GameObject* button);
  void CheckOpen();
  void CheckTip();
  void CheckReflashTime();
  void OnBattleResult(const Payload& unused);
  void UpdateRedPoint(const Payload& unused = {});
  void UpdateData();
  void OnFrame();

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool hooked_ = false;
};

}  // namespace Veyrun
