/*
 * Keeps one battle's settings, opening buff effects and fighter statistics. Init sets type, speed
 * and automatic play and empties the buff lists, so buffs have to be added after it. The snapshot
 * at battle start empties heroDic and fills it with a record per counted fighter; hits then add to
 * those records, and the end-of-battle steps rank them by Score. heroDic is a plain list in
 * insertion order, and that order settles ties.
 */
#include "battle/core/BattleModel.h"

#include <functional>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "battle/fighter/BattleRoleVo.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattlePlayModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// The two main players' keys in heroDic; CheckBestConfig leaves both out of its ranking.
constexpr int32_t kOwnMainIndex = -1;
constexpr int32_t kEnemyMainIndex = -2;
constexpr int32_t kMainHeroId = -1;
constexpr int32_t kKillCode = 12;

// Battles whose statistics cover every fighter with its own camp.
bool CountsEveryCamp(int32_t battleType) {
  return battleType == BattleTypeDefine::XUEZHAN || battleType == BattleTypeDefine::XUEZHAN_BIWU ||
         battleType == BattleTypeDefine::CESHI_ZHANDOU || battleType == BattleTypeDefine::CAICAIKANZHANDOU;
}

// The row's own parameter list, shared as the rules expect: a row of the loaded pool keeps that
// pool alive; any other row is borrowed and must outlive the entry. The battle only reads the list.
std::shared_ptr<std::vector<double>> RowParams(const StaticBattleBuffVo& row) {
  // The cast only satisfies the entry's non-const pointer type; writing through it would change
  // the shared table row for later battles.
  auto* list = const_cast<std::vector<double>*>(&row.buffParams);
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticBattleBuffPool* pool = store ? store->staticBattleBuffPool.get() : nullptr;
  if (pool && !pool->datapool.empty()) {
    const StaticBattleBuffVo* first = pool->datapool.data();
    const StaticBattleBuffVo* end = first + pool->datapool.size();
    // std::less gives a total order even for pointers into different arrays, where the built-in <
    // has no specified result.
    std::less<const StaticBattleBuffVo*> before;
    // The pointer aims at the row's list while its ownership comes from Hold, so no list is
    // copied.
    if (!before(&row, first) && before(&row, end)) return std::shared_ptr<std::vector<double>>(pool->Hold(&row), list);
  }
  // An empty owner makes a non-null pointer that frees nothing and keeps nothing alive.
  return std::shared_ptr<std::vector<double>>(std::shared_ptr<void>(), list);
}

float Score(const BattleRoleInfo& info) { return info.GetKillPercent() * static_cast<float>(info.hero_AllOT_Dmg); }

}  // namespace

BattleModel::BattleModel() = default;
BattleModel::~BattleModel() = default;
// Copying is memberwise: the copy gets its own heroDic list but points to the same BattleRoleInfo
// records, so a statistic added through one model shows in the other.
BattleModel::BattleModel(const BattleModel&) = default;
BattleModel& BattleModel::operator=(const BattleModel&) = default;

void BattleModel::Init(int32_t batType, bool if_pvp, bool ifBXZiDong, int32_t wmz_index) {
  VEYRUN_HOTFIX(&BattleModel::Init, this, batType, if_pvp, ifBXZiDong, wmz_index);
  // heroDic is not emptied here; its old records stay until SaveAllActorInfoAtBattleStart.
  _ownExcEftVos.clear();
  _enemyExcEftVos.clear();
  firstOnwFxUrls.clear();
  firstEnemyFxUrls.clear();
  battleType = batType;
  ifPVP = if_pvp;
  ifVideo = ifBXZiDong;
  whenWMZBattleId = wmz_index;
  DataPool* pool = DataPool::instance;
  BattlePlayModel* play = pool && pool->models ? pool->models->battlePlayModel.get() : nullptr;
  if (!play) {
    // On this path batOnlyIndex keeps its previous value, since no number can be drawn.
    Engine::Debug::LogError(
        "BattleModel.Init: no battle play model; speed 1, automatic only when forced, no battle number");
    jiaSuBeiShu = 1;
    ziDongZhanDou = ifPVP || ifVideo;
    return;
  }
  // Has to come before the speeds are read below, so that a value it updates is the one taken.
  play->UpdateJiaSuBeiShu(ifPVP, ifVideo);
  if (ifPVP) {
    ziDongZhanDou = true;
    jiaSuBeiShu = play->battleSpeedPVP;
  } else {
    jiaSuBeiShu = play->battleSpeedPVE;
    // A replay is forced to automatic; otherwise the player's stored choice applies.
    ziDongZhanDou = ifVideo ? true : play->ifPVEZiDong;
  }
  batOnlyIndex = play->NextUseIndex();
}

// Rows given directly are added first, then those found by id, and both orders are kept. A null
// row is skipped silently, an unknown id with an error. Nothing filters duplicates: a buff named
// twice takes effect as two entries.
void BattleModel::AddMapBuffAndBattleBuffWhenBattleBefore(const std::vector<const StaticBattleBuffVo*>* batBuffvos,
                                                          const std::vector<int32_t>* buffIds) {
  VEYRUN_HOTFIX(&BattleModel::AddMapBuffAndBattleBuffWhenBattleBefore, this, batBuffvos, buffIds);
  if (batBuffvos) {
    for (const StaticBattleBuffVo* row : *batBuffvos)
      if (row) AddBattleBuff(*row);
  }
  if (!buffIds) return;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticBattleBuffPool* pool = store ? store->staticBattleBuffPool.get() : nullptr;
  for (int32_t id : *buffIds) {
    const StaticBattleBuffVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
    if (!row) {
      Engine::Debug::LogError("BattleModel: battle buff " + std::to_string(id) +
                              " has no row in \"Config/MapBuff\"; skipped");
      continue;
    }
    AddBattleBuff(*row);
  }
}

void BattleModel::AddBattleBuff(const StaticBattleBuffVo& row) {
  VEYRUN_HOTFIX(&BattleModel::AddBattleBuff, this, row);
  PasSkiEftVo eft;
  eft.skiLogType = row.buffType;
  eft.skiParms = RowParams(row);
  // The camp picks both lists, so within a camp the effect and its fxUrl sit at the same position;
  // adding to one alone would shift the pairs.
  const bool own = row.IsPlayerCamp();
  (own ? _ownExcEftVos : _enemyExcEftVos).push_back(std::move(eft));
  (own ? firstOnwFxUrls : firstEnemyFxUrls).push_back(row.fxUrl);
}

// Fighters come first, then the two main players, whatever the battle type. Where both camps
// count, a fighter is filed under initCamp; elsewhere just those whose now_camp is
// CAMP_ATTACK_ROLE get a record. A main player that is null or has no record is left out without
// an error.
void BattleModel::SaveAllActorInfoAtBattleStart(const std::vector<std::shared_ptr<BaseActive>>& allActor,
                                                BaseActive* ownMainActor, BaseActive* enemyMainActor) {
  VEYRUN_HOTFIX(&BattleModel::SaveAllActorInfoAtBattleStart, this, allActor, ownMainActor, enemyMainActor);
  heroDic.clear();
  const bool everyCamp = CountsEveryCamp(battleType);
  for (const std::shared_ptr<BaseActive>& actor : allActor) {
    if (!actor || !actor->battleRoleVo) {
      Engine::Debug::LogError("BattleModel: a fighter without record at the start; no statistics for it");
      continue;
    }
    const BattleRoleVo& vo = *actor->battleRoleVo;
    if (everyCamp) {
      AddInfo(std::make_shared<BattleRoleInfo>(vo.infoIndex, vo.infoHeroId, vo.initCamp, vo.heroName));
    } else if (vo.now_camp == CAMP_ATTACK_ROLE) {
      AddInfo(std::make_shared<BattleRoleInfo>(vo.infoIndex, vo.infoHeroId, CAMP_ATTACK_ROLE, vo.heroName));
    }
  }
  if (ownMainActor && ownMainActor->battleRoleVo) {
    const BattleRoleVo& vo = *ownMainActor->battleRoleVo;
    AddInfo(std::make_shared<BattleRoleInfo>(vo.infoIndex, vo.infoHeroId, CAMP_ATTACK_ROLE, vo.heroName));
  }
  if (enemyMainActor && enemyMainActor->battleRoleVo) {
    const BattleRoleVo& vo = *enemyMainActor->battleRoleVo;
    AddInfo(std::make_shared<BattleRoleInfo>(vo.infoIndex, vo.infoHeroId, CAMP_DEFENCE_ROLE, vo.heroName));
  }
}

// A type inside kCounters adds parm to that counter; kKillCode adds one kill and ignores parm;
// another code changes no number. Outside CESHI_ZHANDOU, only hits by CAMP_ATTACK_ROLE are taken.
void BattleModel::SaveOnHitBattleInfo(int32_t camp, int32_t attackIndex, int32_t attackHeroId, int32_t type,
                                      int64_t parm) {
  VEYRUN_HOTFIX(&BattleModel::SaveOnHitBattleInfo, this, camp, attackIndex, attackHeroId, type, parm);
  if (camp != CAMP_ATTACK_ROLE && battleType != BattleTypeDefine::CESHI_ZHANDOU) return;
  BattleRoleInfo* info = FindInfo(attackIndex);
  std::shared_ptr<BattleRoleInfo> fresh;
  if (!info) {
    // Summons join after the start and get their record with their first statistic.
    fresh = std::make_shared<BattleRoleInfo>(attackIndex, attackHeroId, camp, "id:" + std::to_string(attackHeroId));
    info = fresh.get();
  }
  if (type >= 0 && type < static_cast<int32_t>(BattleRoleInfo::kCounters.size())) {
    // kCounters holds member pointers, so its order defines the type codes; reordering it would
    // send statistics to the wrong counter.
    int64_t& counter = info->*BattleRoleInfo::kCounters[static_cast<size_t>(type)];
    counter = BattleMath::WrapAdd(counter, parm);  // wraps like the server's longs
  } else if (type == kKillCode) {
    info->hero_killNum = BattleMath::WrapAdd(info->hero_killNum, 1);
  }
  // Appended directly, because FindInfo has just shown that the key is absent. This happens even
  // when the type matched nothing.
  if (fresh) heroDic.emplace_back(attackIndex, std::move(fresh));
}

void BattleModel::SaveEndHpInitHpWhenXuZhanBatEnd(const BattleRoleVo& batRoleVo) {
  VEYRUN_HOTFIX(&BattleModel::SaveEndHpInitHpWhenXuZhanBatEnd, this, batRoleVo);
  if (battleType != BattleTypeDefine::XUEZHAN && battleType != BattleTypeDefine::XUEZHAN_BIWU) return;
  // Main players and fighters that did not come from the formation, such as summons, are left out.
  if (batRoleVo.ifPlayer || !batRoleVo.ifBuZhenHero) return;
  BattleRoleInfo* info = FindInfo(batRoleVo.index);
  if (!info) return;
  info->hero_endHp = batRoleVo.hp;
  info->hero_initHp = batRoleVo.initHp;
}

void BattleModel::WhenBattleEndGetMVPHeroId(int32_t camp) {
  VEYRUN_HOTFIX(&BattleModel::WhenBattleEndGetMVPHeroId, this, camp);
  // Starting at -1 lets a hero with score 0 win. If no record qualifies, battleMvpHeroId keeps its
  // earlier value.
  int64_t best = -1;
  for (const auto& [key, info] : heroDic) {
    // A score beyond the long range has no defined conversion; it saturates.
    const int64_t score = BattleMath::ToInt64(static_cast<double>(Score(*info)));
    // Scores are compared as whole numbers: 10.2 followed by 10.7 is a tie at 10, and the strict
    // test keeps the first. The main player is excluded by hero id here, not by key.
    if (score > best && info->heroId != kMainHeroId) {
      battleMvpHeroId = info->heroId;
      best = score;
    }
  }
  theWinCamp = camp;
}

bool BattleModel::CheckBestConfig() const {
  VEYRUN_HOTFIX(&BattleModel::CheckBestConfig, this);
  // Compares the unrounded floats, unlike the best-hero choice: 10.2 followed by 10.7 picks the
  // second. Equal scores still keep the earlier record.
  float best = -1.0f;
  const BattleRoleInfo* chosen = nullptr;
  for (const auto& [key, info] : heroDic) {
    if (key == kOwnMainIndex || key == kEnemyMainIndex) continue;
    const float score = Score(*info);
    if (score > best) {
      best = score;
      chosen = info.get();
    }
  }
  // Reached with nothing chosen when heroDic is empty or holds just main players.
  if (!chosen) return false;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroPool* heroes = store ? store->staticHeroPool.get() : nullptr;
  const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(chosen->heroId) : nullptr;
  if (!row) {
    Engine::Debug::LogError("BattleModel.CheckBestConfig: hero " + std::to_string(chosen->heroId) +
                            " has no row in \"Config/Hero\"; no show-up");
    return false;
  }
  return row->showUpConfig;
}

// The list is new but its records are shared, so callers see later changes to them. The order is
// that of heroDic: fighters, main players, then late joiners.
std::vector<std::shared_ptr<BattleRoleInfo>> BattleModel::heroInfos() const {
  VEYRUN_HOTFIX(&BattleModel::heroInfos, this);
  std::vector<std::shared_ptr<BattleRoleInfo>> list;
  list.reserve(heroDic.size());
  for (const auto& entry : heroDic) list.push_back(entry.second);
  return list;
}

// A linear search. The returned pointer is owned by heroDic and must not be kept past the next
// clear.
BattleRoleInfo* BattleModel::FindInfo(int32_t key) const {
  VEYRUN_HOTFIX(&BattleModel::FindInfo, this, key);
  for (const auto& entry : heroDic)
    if (entry.first == key) return entry.second.get();
  return nullptr;
}

// Needs a non-null record. The first record for a key wins, which keeps the keys unique for
// FindInfo.
void BattleModel::AddInfo(std::shared_ptr<BattleRoleInfo> info) {
  VEYRUN_HOTFIX(&BattleModel::AddInfo, this, info);
  if (FindInfo(info->index)) {
    Engine::Debug::LogError("BattleModel: fighter statistics key " + std::to_string(info->index) +
                            " repeats; the first record is kept");
    return;
  }
  // Copied out first, since info is empty once it has been moved into the list.
  const int32_t key = info->index;
  heroDic.emplace_back(key, std::move(info));
}

}  // namespace Veyrun
