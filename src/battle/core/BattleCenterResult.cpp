// Victory, defeat and time-out: the judgements of the battle centre and the one place where a
// battle ends.

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The comparison rests on the order of the state values: everything up to and including REVIVE
// still holds its camp, and only higher values count as gone.
bool Live(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::REVIVE; }

// The random state as the end log shows it: shortest round-trip decimal.
std::string StateText(const std::vector<double>& seed) {
  if (seed.empty()) return "";
  BattleTrace text(BattleTraceMode::Text);
  text.Add(seed.front());
  return text.text();
}

}  // namespace

// The answer is read from the models at each call, so the abyss counts as won only while its
// progress is exactly 10. Without a pool or abyss model the battle is judged like an ordinary one.
bool BattleCenter::EveryEndWins() const {
  VEYRUN_HOTFIX(&BattleCenter::EveryEndWins, this);
  const int32_t type = battleControl->battleModel->battleType;
  if (type == BattleTypeDefine::SHENHUASHILIAN) return true;
  if (type != BattleTypeDefine::SHENYUAN) return false;
  DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->shenYuanModel &&
         pool->models->shenYuanModel->shenYuanData.progress == 10;
}

// Ends the battle at once if one side has no live fighter. The other side is tested first, so a
// list with nobody live at all is a win for camp 1. A now_camp other than 1 counts as the other
// side.
void BattleCenter::ZhanDouKaiShiPanDuanShengFu() {
  VEYRUN_HOTFIX(&BattleCenter::ZhanDouKaiShiPanDuanShengFu, this);
  int camp1 = 0;
  int others = 0;
  for (const auto& actor : activeList) {
    if (!Live(*actor)) continue;
    if (actor->battleRoleVo->now_camp == 1)
      ++camp1;
    else
      ++others;
  }
  if (others == 0)
    BattleEndResult(1);
  else if (camp1 == 0)
    BattleEndResult(2);
}

// Only notes a pending result in nowShengFuState and does not call BattleEndResult, so the step
// that called this can still finish. Fighters count for their present now_camp, not the one they
// began in.
void BattleCenter::PanDuanShengFu(int32_t initCamp, bool ifCanAddTiBu) {
  VEYRUN_HOTFIX(&BattleCenter::PanDuanShengFu, this, initCamp, ifCanAddTiBu);
  if (!ifWorking) return;
  allDeadActorNum += 1;
  bool camp1Empty = true;
  bool camp2Empty = true;
  for (const auto& actor : activeList) {
    if (!Live(*actor)) continue;
    if (actor->battleRoleVo->now_camp == 1) camp1Empty = false;
    if (actor->battleRoleVo->now_camp == 2) camp2Empty = false;
  }
  if (!camp1Empty && !camp2Empty) return;
  // If both camps are empty together, camp1Empty decides and the result is 2, except where every
  // end wins.
  const int32_t pending = EveryEndWins() ? 1 : (camp1Empty ? 2 : 1);
  // The first pending result stays: after a 1, a later call that finds camp 1 empty cannot turn it
  // into a 2.
  if (nowShengFuState == 0) nowShengFuState = pending;
}

// Outside PVP a time-out is a defeat unless every end wins. In PVP live fighters are compared
// first, then hit points, then damage suffered, each only on a tie before it. With 3 live against
// 3 and 900 hit points against 700, camp 1 wins at the second step.
void BattleCenter::ShiJianJieShuPanDuanShengFu() {
  VEYRUN_HOTFIX(&BattleCenter::ShiJianJieShuPanDuanShengFu, this);
  if (EveryEndWins()) {
    BattleEndResult(1);
    return;
  }
  if (!ifPVP) {
    BattleEndResult(2);
    return;
  }
  int liveCamp1 = 0;
  int liveOther = 0;
  for (const auto& actor : activeList) {
    const BattleRoleVo& vo = *actor->battleRoleVo;
    if (!vo.ifBuZhenHero || !Live(*actor)) continue;
    if (vo.now_camp == 1)
      ++liveCamp1;
    else
      ++liveOther;
  }
  if (liveCamp1 != liveOther) {
    BattleEndResult(liveCamp1 > liveOther ? 1 : 2);
    return;
  }
  int64_t hpCamp1 = 0;
  int64_t hpOther = 0;
  for (const auto& actor : activeList) {
    const BattleRoleVo& vo = *actor->battleRoleVo;
    // This sum has no Live test, unlike the count above.
    if (!vo.ifBuZhenHero) continue;
    int64_t& sum = vo.now_camp == 1 ? hpCamp1 : hpOther;
    sum = BattleMath::WrapAdd(sum, vo.hp);
  }
  if (hpCamp1 != hpOther) {
    BattleEndResult(hpCamp1 > hpOther ? 1 : 2);
    return;
  }
  int64_t lostCamp1 = 0;
  int64_t lostOther = 0;
  for (const auto& actor : activeList) {
    const BattleRoleVo& vo = *actor->battleRoleVo;
    // Losses go to the camp a fighter began in, and here each listed fighter counts, with or
    // without ifBuZhenHero.
    int64_t& sum = vo.initCamp == 1 ? lostCamp1 : lostOther;
    sum = BattleMath::WrapAdd(sum, vo.allloseHp);
  }
  // Camp 1 must have lost strictly less than the others; 500 against 500 gives 2.
  BattleEndResult(lostOther > lostCamp1 ? 1 : 2);
}

// ifWorking is the latch that lets a battle end once: it is cleared before anything is reported,
// so a second or nested call returns at the top. A result of 0 means undecided and ends nothing.
void BattleCenter::BattleEndResult(int32_t jieJuType) {
  VEYRUN_HOTFIX(&BattleCenter::BattleEndResult, this, jieJuType);
  if (!ifWorking || jieJuType == 0) return;
  nowShengFuState = jieJuType;
  ifWorking = false;
  battleControl->WhenBattleEnd();
  BattleModel& model = *battleControl->battleModel;
  if (model.battleType == BattleTypeDefine::CESHI_ZHANDOU && !model.ifHavePfb) {
    TestBattleStats stats{jieJuType, remberAtFirstRamNumber, nowFrame, model.heroInfos()};
    EventCenter::instance().CallEvent(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, Payload::Of(std::move(stats)));
  } else {
    battleControl->MakeSendDataWhenBattleEnd(jieJuType, nowFrame, campActor1 ? campActor1->battleRoleVo->nuqi : 0);
  }
  battleControl->battleSkiUnitCenter->WhenBattleEnd();
  LogBattleEnd();
}

void BattleCenter::CeShiZhanDouJieShu(int32_t jieJuType) {
  VEYRUN_HOTFIX(&BattleCenter::CeShiZhanDouJieShu, this, jieJuType);
  BattleEndResult(jieJuType);
}

// Stops the battle without a result: no report goes out, nowShengFuState keeps its value, and a
// later BattleEndResult returns early because ifWorking is already false.
void BattleCenter::BattleEndInterrupt() {
  VEYRUN_HOTFIX(&BattleCenter::BattleEndInterrupt, this);
  ifWorking = false;
  battleControl->battleSkiUnitCenter->WhenBattleEnd();
}

void BattleCenter::LogBattleEnd() const {
  VEYRUN_HOTFIX(&BattleCenter::LogBattleEnd, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || main->platId != PlatDefine::Plat_Test || !Engine::Application::isEditor()) return;
  const int32_t type = battleControl->battleModel->battleType;
  const std::string seedText = std::to_string(remberAtFirstRamNumber);
  const std::string frames = std::to_string(nowFrame);
  std::string line;
  if (type == BattleTypeDefine::WUJIN) {
    DataPool* pool = DataPool::instance;
    const int32_t level = pool && pool->models && pool->models->wujinModel ? pool->models->wujinModel->nowLevel : 0;
    line = std::to_string(level) + "seed:" + seedText + "花费" + frames + "帧,结束时随机数" + StateText(seed);
  } else if (type == BattleTypeDefine::SHENYUAN) {
    // Frames spent are derived from those left: with 1500 of the 1800 left, 300 are shown.
    line = "随机数：" + seedText + "花费帧：" + std::to_string(kFrameLimit - surplusFrame);
    if (!activeList.empty()) {
      const BattleRoleVo& first = *activeList.front()->battleRoleVo;
      line += "index:" + std::to_string(first.index) + "  templateId:" + std::to_string(first.templateId) +
              " hp:" + std::to_string(first.hp);
    }
  } else if (type == BattleTypeDefine::WUXIANBOSS) {
    if (activeList.empty()) return;
    const BattleRoleVo& first = *activeList.front()->battleRoleVo;
    line = "随机数" + seedText + "花费" + frames + "帧" + "无限boss:" + std::to_string(first.templateId) + "loseHp" +
           std::to_string(first.allloseHp) + "endHp:" + std::to_string(first.hp);
  } else if (type == BattleTypeDefine::JINJIESHILIAN) {
    return;
  } else {
    line =
        std::to_string(nowShengFuState) + "随机数" + seedText + "花费" + frames + "帧,结束时随机数" + StateText(seed);
  }
  Engine::Debug::Log(line);
}

}  // namespace Veyrun
