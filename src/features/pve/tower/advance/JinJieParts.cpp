/*
 * Gives the advance trial's screens null-tolerant access to their model and tables, and turns two
 * fight results into one request. Held() reads the end reports that the screen stored in the
 * model, and FillChallenge() combines such a pair into the packet.
 */
#include "features/pve/tower/advance/JinJieParts.h"

#include <any>
#include <limits>
#include <string>

#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"

namespace Veyrun::JinJieParts {

WuJinModel2* Model() { return ModelOf(&ModelSet::wujinModel2); }

const StaticWuJinVo2* LevelRow(int32_t level) {
  const StaticDataPool* t = StaticDataPool::instance;
  return t && t->staticWuJinPool2 ? t->staticWuJinPool2->GetStaticDataVo(level) : nullptr;
}

std::shared_ptr<const StaticWuJinVo2> HoldLevel(int32_t level) {
  // A row that was found proves that both the instance and the pool exist, so the next line may
  // use them unchecked.
  const StaticWuJinVo2* row = LevelRow(level);
  return row ? StaticDataPool::instance->staticWuJinPool2->Hold(row) : nullptr;
}

std::shared_ptr<const StaticBattleEnemyVo> EnemyOf(const StaticWuJinVo2* row, bool second) {
  const StaticDataPool* t = StaticDataPool::instance;
  if (!row || !t || !t->staticBattleWuJin2Pool) return nullptr;
  const StaticBattleEnemyVo* enemy =
      t->staticBattleWuJin2Pool->GetStaticDataVoById(second ? row->battleId2 : row->battleId1);
  // The shared handle lets a caller keep the row beyond this call, for instance inside a callback
  // that runs when a panel opens.
  return enemy ? t->staticBattleWuJin2Pool->Hold(enemy) : nullptr;
}

std::string SkipBuZhenKey() {
  return GameMain::AccountServerKey() + "_SkipBuZhenBattleType" + std::to_string(kBattleType);
}

std::string SkipAnimKey() { return GameMain::AccountServerKey() + "_WuJin2LianXuSkipAnim"; }

std::shared_ptr<const BattleEndReport> Held(bool second) {
  const WuJinModel2* model = Model();
  if (!model) return nullptr;
  // The pointer form of any_cast answers null on an empty slot or another type instead of
  // throwing. Whoever fills the slot must store exactly this shared_ptr type, const included.
  const auto* held = std::any_cast<std::shared_ptr<const BattleEndReport>>(second ? &model->battle2Result
                                                                                   : &model->battle1Result);
  return held ? *held : nullptr;
}

int32_t Frames32(int64_t frames, const char* which) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  if (frames >= lo && frames <= hi) return static_cast<int32_t>(frames);
  // A count of 2147483648, one above the maximum, is logged and sent as 2147483647.
  Engine::Debug::LogError(std::string("WuJinJinJiePanel: ") + which + " " + std::to_string(frames) +
                          " frames is beyond 32 bits; sent as " + std::to_string(frames < lo ? lo : hi));
  return static_cast<int32_t>(frames < lo ? lo : hi);
}

void FillChallenge(const BattleEndReport& first, const BattleEndReport& second, WuJinPacket2& packet) {
  packet.operate = WuJinPacket2::OPERATE_CHALLENGE;
  packet.time1 = Frames32(first.battleFm, "time1");
  packet.bzId1 = first.buZhenId;
  packet.time2 = Frames32(second.battleFm, "time2");
  packet.bzId2 = second.buZhenId;
  packet.win = first.jieJuType == 1 && second.jieJuType == 1;
  // This reads packet.win, so it must stay below the line that sets it. A won fight with 12 items
  // sends its buff.
  packet.buff1 = packet.win && first.count > 11 ? first.wjBuff : 0;
  packet.buff2 = packet.win && second.count > 11 ? second.wjBuff : 0;
  packet.showWaitingPanel = false;
  packet.offlineSave = true;
}

}  // namespace Veyrun::JinJieParts
