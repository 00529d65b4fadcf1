// The test bench's battle: its heroes on both sides (or a tower or daily template against its
// camp 1), an optional test boss, started at once with the bench's seed.

#if VEYRUN_DEV_TOOLS

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleSetUpSteps.h"
#include "battle/fighter/BattleRoleVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {

using namespace SetUps;

namespace {

// Numbers the heroes consecutively from next and appends each to out. The first null hero or
// failed build stops it with a refusal and false; heroes built before that stay in out, so the
// caller must drop the whole set-up. A null pointer is reported as slot -1.
bool BuildBenchHeroes(BattleControl& control, const std::vector<std::shared_ptr<CeShiHeroVo>>& heroes, int32_t next,
                      std::vector<Built>& out) {
  for (const std::shared_ptr<CeShiHeroVo>& hero : heroes) {
    auto vo = std::make_shared<BattleRoleVo>();
    if (!hero || !vo->InitCeShiByCeShiVo(*hero, next, control)) {
      Refuse(control, "InitCeShi", "bench hero in slot " + std::to_string(hero ? hero->posId : -1));
      return false;
    }
    ++next;
    out.push_back({vo, nullptr});
  }
  return true;
}

}  // namespace

void BattleControl::InitCeShi(int32_t suijiSeed) {
  VEYRUN_HOTFIX(&BattleControl::InitCeShi, this, suijiSeed);
  // A running battle is left as it is: this return comes before the first field is touched, and
  // nothing is refused.
  if (ifWorking) return;
  hadAddAllWait = false;
  ModelSet* m = Models();
  const BattleCeShiModel* bench = m ? m->battleCeShiModel.get() : nullptr;
  if (!bench) return Refuse(*this, "InitCeShi", "no test bench");
  std::vector<Built> camp2, camp1;
  // An id of 1 or more takes camp 2 from a template; 0 or below takes it from the bench's own
  // heroes.
  const bool benchEnemies = bench->ceShiPveBattleId < 1;
  if (benchEnemies) {
    if (!BuildBenchHeroes(*this, bench->heroesCamp2, 1, camp2)) return;
  } else {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticBattleEnemyVo* t = nullptr;
    if (store && store->staticBattleWuJinPool)
      t = store->staticBattleWuJinPool->GetStaticDataVoById(bench->ceShiPveBattleId);
    // The second pool is asked only when the first gave no row, so an id present in both resolves
    // to the first.
    if (!t && store && store->staticBattleMeiRiPool)
      t = store->staticBattleMeiRiPool->GetStaticDataVoById(bench->ceShiPveBattleId);
    if (!t) return Refuse(*this, "InitCeShi", "template " + std::to_string(bench->ceShiPveBattleId));
    for (size_t k = 0; k < t->buZhenVos.size(); ++k) {
      auto vo = std::make_shared<BattleRoleVo>();
      if (!vo->InitEnemy(2, static_cast<int32_t>(k) + 1, *t, t->buZhenVos[k], *this))
        return Refuse(
            *this, "InitCeShi",
            "template " + std::to_string(t->tempLateId) + " enemy " + std::to_string(t->buZhenVos[k].enemyHeroId));
      camp2.push_back({vo, nullptr});
    }
  }
  // Camp 1 is numbered on from camp 2: three enemies hold 1 to 3, so its first hero gets 4. Both
  // sides are built before Begin, so a bad hero ends the set-up before any fighter is added.
  if (!BuildBenchHeroes(*this, bench->heroesCamp1, static_cast<int32_t>(camp2.size()) + 1, camp1)) return;
  for (Built& b : camp2) {
    b.vo->xianShouSpeed += kInitiative;
    if (benchEnemies) AddDataToBattleVideoModeWuJinEnemy();
  }
  AddDataToBattleVideoModelInitCeShi();
  thisBattleBuZhenId = -1;
  Begin(*this, false);
  const int32_t attack2 = AddSide(*this, camp2, false);
  // Template enemies come without a main player, so attack2 is used only for bench heroes.
  if (benchEnemies) {
    const BattleRoleVo::MainSkills skills2 = bench->GetMainSkillVoListByCamp(2);
    AddMainPlayer(*this, 2, 0, &skills2, attack2, 0);
  }
  // The test boss is marked after its fighter is added, as the bench always did.
  if (bench->ceShiIfBOSS && !camp2.empty()) {
    BattleRoleVo& boss = *camp2.back().vo;
    boss.ifBoss = true;
    // Taken from the unscaled initHp, so it must come before the next line: 5000 gives bossShowHp
    // 50000, then initHp and hp 5000000.
    boss.bossShowHp = boss.initHp * 10;
    boss.initHp = boss.hp = boss.initHp * 1000;
    onlyBossRoleVo = camp2.back().vo;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ButOpenBossNotOpenPVE);
  }
  const int32_t attack1 = AddSide(*this, camp1, false);
  for (size_t k = 0; k < camp1.size(); ++k) AddDataToBattleVideoModePlayer();
  const BattleRoleVo::MainSkills skills1 = bench->GetMainSkillVoListByCamp(1);
  AddMainPlayer(*this, 1, 0, &skills1, attack1, 0);
  StartNow(*this, suijiSeed);
  hadAddAllWait = true;
}

}  // namespace Veyrun

#endif
