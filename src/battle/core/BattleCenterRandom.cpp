// The battle's seeded random and the record of main-skill casts: the two inputs with which the
// server re-runs a battle and a replay is played again.

#include <cmath>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"

namespace Veyrun {
namespace {

constexpr double kModulus = 1048576.0;  // 2^20
constexpr double kMultiplier = 2045.0;
// A slot casts once per battle, so a replay frame can re-cast at most three times; the walk
// over appended entries stops well after that.
constexpr size_t kReplayWalkGuard = 64;

}  // namespace

double BattleCenter::GetBattleRandom(std::string_view hs, int32_t id) {
  VEYRUN_HOTFIX(&BattleCenter::GetBattleRandom, this, hs, id);
  if (seed.empty()) seed.push_back(0);
  const double next = std::fmod(seed.front() * kMultiplier, kModulus);
  seed.front() = next;
  const double r = (next / kModulus) * 100.0;
  battleControl->trace().Add("SeedFram", surplusFrame, " fun:", hs, " id:", id, "  rnd:", BattleMath::ToInt32(r), "\n");
  return r;
}

void BattleCenter::ShouDongShiYongJiNeng(int32_t needCamp, int32_t indexID) {
  VEYRUN_HOTFIX(&BattleCenter::ShouDongShiYongJiNeng, this, needCamp, indexID);
  if (needCamp == 2) {
    if (campActor2 && campB_WaitUse_Index == -1) campB_WaitUse_Index = indexID;
  } else if (needCamp == 1) {
    if (campActor1 && campA_WaitUse_Index == -1) campA_WaitUse_Index = indexID;
  }
}

void BattleCenter::AddAndSaveOperationRecords(int32_t index) {
  VEYRUN_HOTFIX(&BattleCenter::AddAndSaveOperationRecords, this, index);
  if (index < 0 || index > 2 || ifPVP) return;
  remUseSkiFrames.push_back(static_cast<int32_t>(nowFrame));
  remUseSkis.push_back(index);
}

void BattleCenter::ReplayRecordedUses() {
  VEYRUN_HOTFIX(&BattleCenter::ReplayRecordedUses, this);
  if (!campActor1) return;
  // Re-casts are recorded again and so appended while the lists are walked; the walk re-reads
  // their length, as the rules do.
  const size_t limit = remUseSkiFrames.size() + kReplayWalkGuard;
  for (size_t k = 0; k < remUseSkiFrames.size() && k < remUseSkis.size() && k < limit; ++k) {
    if (remUseSkiFrames[k] == nowFrame) campActor1->MainPlayerUseSki(remUseSkis[k]);
  }
}

}  // namespace Veyrun
