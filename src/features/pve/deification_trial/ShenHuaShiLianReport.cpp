/*
 * Starts a deification fight and later sends its damage report, with the state between the two
 * kept in ShenHuaShiLianModel. StartFight checks attempts and table rows, then Started stores the
 * type in reportType and clears the battle index. The result screen supplies that index through
 * ResultShown, and OnBattleResult sends a packet when the index of the ended battle matches.
 * ResultShown therefore has to run before the end report arrives, or the battle is taken for a
 * different one.
 */
#include "features/pve/deification_trial/ShenHuaShiLianReport.h"

#include <memory>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun {
namespace {

using Engine::Debug;
constexpr const char* kNoAttempts = "挑战次数不足";

}  // namespace

// Resetting the index to -1 matters as much as storing the type: otherwise the index of an earlier
// fight could still be compared with the next end report.
void ShenHuaShiLianReport::Started(int32_t type) {
  VEYRUN_HOTFIX(&ShenHuaShiLianReport::Started, type);
  if (ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel)) {
    model->reportType = type;
    model->resultBatOnlyIndex = -1;
  }
}

void ShenHuaShiLianReport::ResultShown(int32_t batOnlyIndex) {
  VEYRUN_HOTFIX(&ShenHuaShiLianReport::ResultShown, batOnlyIndex);
  if (ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel)) model->resultBatOnlyIndex = batOnlyIndex;
}

bool ShenHuaShiLianReport::OnBattleResult(const Payload& payload) {
  VEYRUN_HOTFIX(&ShenHuaShiLianReport::OnBattleResult, payload);
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  // A reportType of 0 means no fight is waiting, so ends of other battles stop here without a log
  // line, as does a second end report for a fight already handled.
  if (!model || model->reportType == 0) return false;
  const auto* held = payload.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Debug::LogError("ShenHuaShiLianReport: a battle result without an end report; nothing is reported");
    return false;
  }
  // Checked before the end type, damage and progress are used: a list of 6 entries is refused, one
  // of 7 passes.
  if (report->count < kNeededEntries) {
    // Too short to read the damage and progress from: the started fight goes unreported.
    model->reportType = 0;
    Debug::LogError("ShenHuaShiLianReport: the end list of battle " + std::to_string(report->batOnlyIndex) + " has " +
                    std::to_string(report->count) + " entries, fewer than the " + std::to_string(kNeededEntries) +
                    " the report reads; nothing is reported");
    return false;
  }
  // reportType is left set on a mismatch, so the end of the right battle can still be reported
  // after an unrelated one.
  if (report->batOnlyIndex != model->resultBatOnlyIndex) {
    Debug::Log("ShenHuaShiLianReport: battle " + std::to_string(report->batOnlyIndex) +
               " is not the deification fight started here; nothing is reported");
    return false;
  }
  const int32_t type = model->reportType;
  // Cleared before the remaining checks, so an end type other than 1 or a missing entry object
  // also uses up the fight; there is no second try.
  model->reportType = 0;  // once per started fight
  if (report->jieJuType != 1) return false;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ShenHuaShiLianReport: no entry object; the damage report is not sent");
    return false;
  }
  ShenHuaShiLianPacket packet;
  packet.operate = 1;
  packet.damage = report->bossDamage;
  packet.bossType = type;
  packet.progress = report->bossGuan;
  main->Send(packet);
  return true;
}

bool ShenHuaShiLianReport::StartFight(int32_t type, bool setLastDamage) {
  VEYRUN_HOTFIX(&ShenHuaShiLianReport::StartFight, type, setLastDamage);
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenHuaBossPool* bosses = tables ? tables->staticShenHuaBossPool.get() : nullptr;
  const StaticBattleEnemyPool* enemies = tables ? tables->staticBattleShenHuaPool.get() : nullptr;
  if (!model || !bosses) {
    Debug::LogError("ShenHuaShiLianReport: no deification model or boss table; type " + std::to_string(type) +
                    " is not fought");
    return false;
  }
  const std::vector<const StaticShenHuaBossVo*> rows = bosses->GetStaticDataVo(type);
  const StaticShenHuaBossVo* boss = rows.empty() ? nullptr : rows.front();
  if (!boss) {
    Debug::LogError("ShenHuaShiLianReport: no boss row for type " + std::to_string(type) + "; no fight");
    return false;
  }
  std::shared_ptr<ShenHuaShiLianVo> record = model->GetShenGeShiLianVo(type);
  // time counts attempts used: with a limit of 3, a record at 2 may fight and one at 3 gets the
  // tip.
  if (record->time >= boss->challengeTime) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kNoAttempts);
    return false;
  }
  const StaticBattleEnemyVo* enemy = enemies ? enemies->GetStaticDataVoById(boss->battleId) : nullptr;
  if (!enemy) {
    Debug::LogError("ShenHuaShiLianReport: no enemy row " + std::to_string(boss->battleId) +
                    " in Config/BattleShenHua for type " + std::to_string(type) + "; no fight");
    return false;
  }
  // Set before the formation screen opens: its start request reads the type.
  model->nowChllengeTpe = type;
  // Keeps the best damage from before the fight; the result panel's Create reads lastDamage as the
  // figure its count-up starts from.
  if (setLastDamage) model->lastDamage = record->maxDamage;
  // Comes after every refusal above, so a fight that was turned down leaves no pending report
  // behind.
  Started(type);
  std::make_shared<BattleStartTool>()->InitShenHuaShiLian(record, bosses->Hold(boss), enemies->Hold(enemy), nullptr);
  return true;
}

}  // namespace Veyrun
