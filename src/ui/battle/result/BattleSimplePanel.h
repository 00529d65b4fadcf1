#pragma once
// The background continuous challenge (screen 4011): a small strip that plays tower floors
// (battle type 3) or two-fight advance-trial floors (type 30) one after another on a battle
// controller of its own, without models. A won floor is reported and the server's tower answer
// starts the next; a lost fight, 20 s without an answer or a stop ends the run. The rewards the
// server grants per floor are summed and shown on request by the reward summary (1927).
//
// Run states: 0 new, 1 in progress, 2 stopping (the fight in progress plays out), 3 ended,
// 4 harvested, 5 showing the harvest. Every change goes through UpdateSimplePanelUI.
//
// A stop asked while a won floor's answer is awaited keeps waiting: the answer then ends the run
// as stopped (the time-out still ends it as failed).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/FormationPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleControl;
struct BattleEndReport;
struct StaticBattleEnemyVo;

class BattleSimplePanel : public BattleSimplePanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/BattlePanel/BattleSimplePanel";
  // Seconds a reported floor waits for the server's answer.
  static constexpr float kWaitSeconds = 20;
  static constexpr const char* kTimeOutTip = "后台挑战失败";
  static constexpr const char* kNoRewardTip = "没有获得奖励";

  static Prefab::Node Describe();

  void Awake() override;
  // Nothing of its own.
  void Start() override;
  // The answer's time-out, on the rendered-frame time.
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void CreateHouTaiLianXuWuJin(int32_t type) override;
  void CreateHouTaiLianXuJinJie() override;
  void UpdateSimplePanelUI(int32_t state, bool failed);

  // Event handlers (subscribed from creation to destruction).
  void OnBattleSimpleResult(const Payload& payload);
  void OnWuJinAnswer(const Payload& payload);
  void OnWuJin2Answer(const Payload& payload);
  void OnSuccessTip(const Payload& payload);
  void OnPanelClose(const Payload& payload);
  void BtnClick(Engine::GameObject* clicked);
  // Slides the strip out (true) or aside (false); a request for the current position does nothing.
  void ChangeShowState(bool open);

  // Authored.
  Engine::Ref<BattleControl> battleControl;
  Engine::Ref<Engine::GameObject> groupAllLeftPoint;
  Engine::Ref<Engine::GameObject> groupInBattle;
  Engine::Ref<Ui::Label> labelNowBatLv;
  Engine::Ref<Engine::GameObject> btnTingZhi;
  Engine::Ref<Engine::GameObject> groupFailBat;
  Engine::Ref<Ui::Label> labelShowWin;
  Engine::Ref<Engine::GameObject> btnChaKanShouhuo;
  Engine::Ref<Engine::GameObject> groupHadStopBat;
  Engine::Ref<Engine::GameObject> btnJiXuTiaoZhan;
  Engine::Ref<Engine::GameObject> btnCloseThis;
  Engine::Ref<Ui::TweenPosition> tweenPos;
  Engine::Ref<Engine::GameObject> btnLift;
  Engine::Ref<Engine::GameObject> btnRight;
  Engine::Ref<Engine::GameObject> ptWhenCloseAndFail;
  Engine::Ref<Ui::Label> labelWhenRightState;

  // State.
  int32_t battleType = -1;
  std::shared_ptr<const StaticBattleEnemyVo> tempEnemyVo;
  int32_t simplePanelState = 0;
  std::vector<DropVo> remAllDropVos;
  bool ifshowOpen = true;
  int32_t batStartRemberLv = 0;
  bool waitHouTaiZiDongYanSuan = false;
  float waitTime = kWaitSeconds;

 private:
  // The floor of the run's model (WuJinModel for the tower, WuJinModel2 for the trial).
  int32_t NowLevel() const;
  // The next tower floor, or the trial's next floor from fight 1 (after an answer or a start).
  void StartWuJinFloor();
  void StartJinJieFloor();
  // Fight 2 of the trial's floor; a timeline call, so it never starts inside fight 1's frame.
  void StartJinJieFight2(const Payload& unused);
  // State 1, the floor line, and a fight of `enemy` on `buzhenId`; a floor that cannot be
  // fought (no table row, no stored formation) ends the run as failed, logged.
  void Fight(int32_t buzhenId, const StaticBattleEnemyVo* enemy, const std::string& what);
  void OnWuJinReport(const BattleEndReport& report);
  void OnJinJieReport(const BattleEndReport& report);
  void WaitForAnswer();
  void Harvest();
  void SetHouTaiFlags(bool on);
  void OnSlideEnd(const Payload& open);
};

}  // namespace Veyrun
