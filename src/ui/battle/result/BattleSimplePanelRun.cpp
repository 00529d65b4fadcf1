// The background runs: floors fought on the panel's own controller, the reports of won and lost
// fights, the server's tower answers and the reward notices merged into the harvest.

#include <any>
#include <memory>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleSetUpTable.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/result/BattleSimplePanel.h"

namespace Veyrun {

namespace {

using Report = std::shared_ptr<const BattleEndReport>;

// A missing pool gives the same null as a missing row, so callers pass the result on unchecked and
// Fight alone turns it into a failed run.
const StaticBattleEnemyVo* EnemyOf(const std::shared_ptr<StaticBattleEnemyPool>& pool, int32_t id) {
  return pool ? pool->GetStaticDataVoById(id) : nullptr;
}

// The template of fight 1 or 2 of that advance-trial level, null when the tables lack it.
const StaticBattleEnemyVo* TrialEnemy(int32_t level, bool second) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticWuJinVo2* row =
      store && store->staticWuJinPool2 ? store->staticWuJinPool2->GetStaticDataVo(level) : nullptr;
  // A row can only have come from a store, so a non-null row also proves that store is set.
  return row ? EnemyOf(store->staticBattleWuJin2Pool, second ? row->battleId2 : row->battleId1) : nullptr;
}

// The tower buff of a report (item 11), 0 when the report is too short to hold it.
int32_t BuffOf(const BattleEndReport& report) { return report.count > 11 ? report.wjBuff : 0; }

// The pointer form of any_cast gives null, not an exception, for an empty value. It also needs the
// exact stored type: a shared_ptr to a non-const report would count as no win.
bool Won(const std::any& stored) {
  const Report* report = std::any_cast<Report>(&stored);
  return report && *report && (*report)->jieJuType == 1;
}

// Without an entry object the request is logged and dropped. A won floor then gets no answer and
// the run ends by the time-out.
void SendQuietly(BasePacket& packet) {
  packet.showWaitingPanel = false;
  packet.offlineSave = true;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(packet);
  else
    Engine::Debug::LogError("BattleSimplePanel: no entry object; request " + std::to_string(packet.pktId) +
                            " is not sent");
}

}  // namespace

// The type is stored before NowLevel is called, since that method takes no argument and has to
// find the run's model from the panel. State 0 comes before the first floor, so a stop left in the
// state cannot end the new run at once.
void BattleSimplePanel::CreateHouTaiLianXuWuJin(int32_t type) {
  VEYRUN_HOTFIX(&BattleSimplePanel::CreateHouTaiLianXuWuJin, this, type);
  battleType = type;
  batStartRemberLv = NowLevel();
  UpdateSimplePanelUI(0, false);
  StartWuJinFloor();
}

void BattleSimplePanel::CreateHouTaiLianXuJinJie() {
  VEYRUN_HOTFIX(&BattleSimplePanel::CreateHouTaiLianXuJinJie, this);
  battleType = BattleTypeDefine::JINJIESHILIAN;
  batStartRemberLv = NowLevel();
  const WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // A run can pick up a half-done floor: with zhanliTeam1 above 0 it begins at fight 2, and that
  // fight's report is later paired with the battle1Result already in the model.
  if (wuJin2 && wuJin2->zhanliTeam1 > 0) {
    // Fight 1 of this floor is already won and kept.
    StartJinJieFight2({});
    return;
  }
  UpdateSimplePanelUI(0, false);
  StartJinJieFloor();
}

void BattleSimplePanel::StartWuJinFloor() {
  VEYRUN_HOTFIX(&BattleSimplePanel::StartWuJinFloor, this);
  // Tested before Fight, because Fight sets state 1 and would wipe out the pending stop. The run
  // then ends as stopped, not as failed.
  if (simplePanelState == 2) {
    UpdateSimplePanelUI(3, false);
    return;
  }
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticWuJinVo* floor =
      store && store->staticWuJinPool ? store->staticWuJinPool->GetStaticDataVo(NowLevel()) : nullptr;
  const StaticBattleEnemyVo* enemy = floor && store ? EnemyOf(store->staticBattleWuJinPool, floor->battleId) : nullptr;
  Fight(BackgroundBuZhenId(battleType, 0), enemy, "tower floor");
}

void BattleSimplePanel::StartJinJieFloor() {
  VEYRUN_HOTFIX(&BattleSimplePanel::StartJinJieFloor, this);
  if (simplePanelState == 2) {
    UpdateSimplePanelUI(3, false);
    return;
  }
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) {
    // Old results are dropped so that a report of the previous floor cannot be paired with one of
    // this floor. The first is kept while zhanliTeam1 is not 0, as it then still stands for a won
    // fight 1.
    if (wuJin2->zhanliTeam1 == 0) wuJin2->battle1Result.reset();
    wuJin2->battle2Result.reset();
  }
  Fight(BackgroundBuZhenId(battleType, 0), TrialEnemy(NowLevel(), false), "advance-trial fight 1");
}

void BattleSimplePanel::StartJinJieFight2(const Payload& unused) {
  VEYRUN_HOTFIX(&BattleSimplePanel::StartJinJieFight2, this, unused);
  // A stop asked during fight 1 takes effect here, before fight 2 is set up. The report of fight 1
  // stays in the model.
  if (simplePanelState == 2) {
    UpdateSimplePanelUI(3, false);
    return;
  }
  Fight(BackgroundBuZhenId(battleType, 1), TrialEnemy(NowLevel(), true), "advance-trial fight 2");
}

void BattleSimplePanel::Fight(int32_t buzhenId, const StaticBattleEnemyVo* enemy, const std::string& what) {
  VEYRUN_HOTFIX(&BattleSimplePanel::Fight, this, buzhenId, enemy, what);
  UpdateSimplePanelUI(1, false);
  // Also when the run was in progress already: the line follows the model's floor.
  if (Ui::Label* line = labelNowBatLv.Get()) line->text = "正在挑战" + std::to_string(NowLevel()) + "层";
  BattleControl* control = battleControl.Get();
  if (enemy && control) {
    // The panel keeps its own copy of the template because Init receives a pointer to its
    // battleBuffIds. The copy lives until the next fight replaces it, so that pointer does not
    // depend on the table row.
    tempEnemyVo = std::make_shared<const StaticBattleEnemyVo>(*enemy);
    control->Init(battleType, false, false, &tempEnemyVo->battleBuffIds, 0, nullptr);
    control->InitNoPfbHouTaiPVE(buzhenId, *tempEnemyVo, 0);
    // Set-up reports its outcome only through ifWorking. No template, no controller and a refused
    // formation all fall through to the single failure exit below.
    if (control->ifWorking) return;
  }
  Engine::Debug::LogError(
      "BattleSimplePanel: the " + what + " of level " + std::to_string(NowLevel()) +
      (enemy ? " could not be set up on formation " + std::to_string(buzhenId) : " has no battle template") +
      "; the background run has failed");
  UpdateSimplePanelUI(3, true);
}

// Gives each won floor the full 20 s again. Callers run it before they send, so an answer handled
// during the send already finds the flag set.
void BattleSimplePanel::WaitForAnswer() {
  VEYRUN_HOTFIX(&BattleSimplePanel::WaitForAnswer, this);
  waitHouTaiZiDongYanSuan = true;
  waitTime = kWaitSeconds;
}

void BattleSimplePanel::OnBattleSimpleResult(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnBattleSimpleResult, this, payload);
  const Report* held = payload.As<Report>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  const BattleControl* control = battleControl.Get();
  if (!report || !control || !control->battleModel) return;
  // A report needs at least 11 items and the batOnlyIndex of the battle on this panel's
  // controller. One with 10 items, or one of another battle, is logged and leaves the run as it
  // is.
  if (report->count <= 10 || report->batOnlyIndex != control->battleModel->batOnlyIndex) {
    Engine::Debug::Log("BattleSimplePanel: a report of " + std::to_string(report->count) + " items for battle " +
                       std::to_string(report->batOnlyIndex) + " is not this run's (battle " +
                       std::to_string(control->battleModel->batOnlyIndex) + "); ignored");
    return;
  }
  const int32_t type = control->battleModel->battleType;
  if (type == BattleTypeDefine::WUJIN)
    OnWuJinReport(*report);
  else if (type == BattleTypeDefine::JINJIESHILIAN)
    OnJinJieReport(*report);
}

// Win and loss are both sent, but only a win waits. A loss goes out with buff 0 and without the
// copied report, and since the wait flag is cleared, OnWuJinAnswer ignores whatever comes back for
// it.
void BattleSimplePanel::OnWuJinReport(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnWuJinReport, this, report);
  WuJinPacket packet;
  packet.operate = WuJinPacket::OPERATE_WUJINGUAJI;
  packet.time = static_cast<int32_t>(report.battleFm);
  packet.bzId = report.buZhenId;
  if (report.jieJuType == 1) {
    WaitForAnswer();
    packet.win = true;
    packet.buff = BuffOf(report);
    CopyReportIntoPacket(report, packet);
    SendQuietly(packet);
    return;
  }
  waitHouTaiZiDongYanSuan = false;
  packet.win = false;
  packet.buff = 0;
  SendQuietly(packet);
  UpdateSimplePanelUI(3, true);
}

// A loss in either fight ends the run without a request. A won fight 1 is only stored, and a won
// fight 2 sends one request that covers both.
void BattleSimplePanel::OnJinJieReport(const BattleEndReport& report) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnJinJieReport, this, report);
  if (report.jieJuType != 1) {
    waitHouTaiZiDongYanSuan = false;
    UpdateSimplePanelUI(3, true);
    return;
  }
  WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
  // Copied because the model keeps the report after this call. The pointer to const is the exact
  // type that Won and the any_cast below look for.
  auto kept = std::make_shared<const BattleEndReport>(report);
  // The two fights are told apart by formation id alone, so the ids for index 0 and index 1 must
  // differ. If they were equal, fight 2 would be taken for fight 1 and the floor would not be
  // reported.
  if (report.buZhenId == BackgroundBuZhenId(BattleTypeDefine::JINJIESHILIAN, 0)) {
    if (wuJin2) wuJin2->battle1Result = kept;
    WuJinJinJieSkipCheckComponent::Create(report);
    // On the next timeline update: this report is raised from inside fight 1's last frame.
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleSimplePanel::StartJinJieFight2), 0, {}, gameObject());
    return;
  }
  WaitForAnswer();
  if (wuJin2) wuJin2->battle2Result = kept;
  const Report* first = wuJin2 ? std::any_cast<Report>(&wuJin2->battle1Result) : nullptr;
  if (!wuJin2 || !Won(wuJin2->battle1Result) || !first) {
    // Nothing can be reported without both wins: the floor is lost now rather than by the time-out.
    Engine::Debug::LogWarning("BattleSimplePanel: advance-trial level " + std::to_string(NowLevel()) +
                              " has no won fight 1 to report with fight 2; the run has failed");
    UpdateSimplePanelUI(3, true);
    return;
  }
  WuJinPacket2 packet;
  packet.operate = WuJinPacket2::OPERATE_CHALLENGE;
  packet.time1 = static_cast<int32_t>((*first)->battleFm);
  packet.time2 = static_cast<int32_t>(report.battleFm);
  packet.bzId1 = (*first)->buZhenId;
  packet.bzId2 = report.buZhenId;
  packet.win = true;
  packet.buff1 = BuffOf(**first);
  packet.buff2 = BuffOf(report);
  SendQuietly(packet);
  WuJinJinJieSkipCheckComponent::ResetBattle(false);
}

void BattleSimplePanel::OnWuJinAnswer(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnWuJinAnswer, this, payload);
  if (!waitHouTaiZiDongYanSuan || battleType != BattleTypeDefine::WUJIN) return;
  // Cleared before the next floor starts, so a second answer to the same floor is ignored instead
  // of starting another fight over the one in progress.
  waitHouTaiZiDongYanSuan = false;
  StartWuJinFloor();
}

// Same gate as OnWuJinAnswer, for the trial. The next floor goes through StartJinJieFloor and so
// begins at fight 1.
void BattleSimplePanel::OnWuJin2Answer(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnWuJin2Answer, this, payload);
  if (!waitHouTaiZiDongYanSuan || battleType != BattleTypeDefine::JINJIESHILIAN) return;
  waitHouTaiZiDongYanSuan = false;
  StartJinJieFloor();
}

void BattleSimplePanel::OnSuccessTip(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnSuccessTip, this, payload);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!tip || tip->successType != 1) return;
  // A tower notice must also carry param1 4; a trial notice has no such test. The wait flag is not
  // looked at, so rewards count whether the notice comes before or after the floor's answer.
  const bool tower =
      tip->requestId == Opcodes::REQUEST_WUJING && battleType == BattleTypeDefine::WUJIN && tip->param1 == 4;
  const bool trial = tip->requestId == Opcodes::REQUEST_PATA2 && battleType == BattleTypeDefine::JINJIESHILIAN;
  if (!tower && !trial) return;
  for (const DropVo& drop : DropVo::GetList(tip->param2)) {
    bool merged = false;
    // Adds the amount to the entry with the same type and id. With 5 of an item held, a drop of 3
    // makes 8 in one entry, and a drop listed twice in one notice is joined the same way. New
    // entries are appended after this loop, since growing the vector inside it would invalidate
    // its iterators.
    for (DropVo& held : remAllDropVos) {
      if (held.itemType != drop.itemType || held.itemId != drop.itemId) continue;
      held.itemNum += drop.itemNum;
      merged = true;
      break;
    }
    if (!merged) remAllDropVos.emplace_back(drop.itemType, drop.itemId, drop.itemNum);
  }
}

}  // namespace Veyrun
