/*
 * Holds the boss raid: the bosses with their challengers, the shop groups and two notice flags.
 * Message 1146 feeds UpdateBossData and 1147 feeds Update; both read their plain fields straight
 * into the model and then merge their list by id. Bosses and shop groups fetch their table row on
 * demand and cache it until the id it was found by changes. The shop notice compares a day stored
 * in PlayerPrefs with today, and EventCenter announces the result.
 */
#include "models/bosses/ShouLingZhanModel.h"

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/AccountMarks.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"

namespace Veyrun {

namespace {

constexpr int32_t kBossDataCode = 1146;

// These accessors must return the same field that the matching IdKey reads from the JSON: "g" for
// roleId, "a" for index and groupId. If they differed, a merge would compare unrelated values.
const std::string& RoleIdOf(const ShouLingChallengeRoleVo& vo) { return vo.roleId; }
int32_t IndexOf(const ShouLingBossVo& vo) { return vo.index; }
int32_t GroupOf(const ShouLingZhanShopVo& vo) { return vo.groupId; }
bool ReadChallenger(ShouLingChallengeRoleVo& vo, const Json& json, std::string* reason) {
  return vo.Update(json, reason);
}
bool ReadBoss(ShouLingBossVo& vo, const Json& json, std::string* reason) { return vo.Update(json, reason); }
bool ReadGroup(ShouLingZhanShopVo& vo, const Json& json, std::string* reason) { return vo.Update(json, reason); }

// Returns 0 when there is no DataPool; real days run from 1 to 31, so it cannot be mistaken for
// one.
int32_t TodayOfMonth() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetNowDate()->Day() : 0;
}

}  // namespace

bool ShouLingChallengeRoleVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShouLingChallengeRoleVo::Update, this, json, reason);
  using V = ShouLingChallengeRoleVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Text("a", &V::roleName)
                                          .Int32("b", &V::level)
                                          .Int32("c", &V::challengeNum)
                                          .Int64("d", &V::damage)
                                          .Text("e", &V::reward)
                                          .Bool("f", &V::hadGetReward)
                                          .Text("g", &V::roleId, JsonPresence::Id)
                                          .Int32("h", &V::templateId);
  return layout.Read(*this, json, reason);
}

bool ShouLingBossVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShouLingBossVo::Update, this, json, reason);
  using V = ShouLingBossVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::index, JsonPresence::Id)
                                          .Int32("b", &V::battleId)
                                          .Text("c", &V::roleId)
                                          .Text("d", &V::roleName)
                                          .Int64("f", &V::nowHp)
                                          .Int64("e", &V::maxHp)
                                          .Int64("g", &V::startTime)
                                          .Bool("h", &V::rankReward)
                                          .Bool("j", &V::qiuzhu)
                                          .Text("k", &V::defeatRoleId);
  // Remembered because the read overwrites battleId. Going from 5 to 6 must drop the cached row,
  // or staticShouLingZhanVo would keep returning the row of 5.
  const int32_t heldBattle = battleId;
  if (!layout.Read(*this, json, reason)) return false;
  if (battleId != heldBattle) staticVo_.reset();
  // Its challengers merge by role id; without "i" they stay as they were.
  KeyedMerge::MergeNested(challengeRoleVo, json, "i", RoleIdOf, KeyedMerge::IdKey<std::string>{"g"}, ReadChallenger,
                          reason);
  return true;
}

ShouLingBossVo::Challenger ShouLingBossVo::GetChallengeVo(const std::string& id) const {
  VEYRUN_HOTFIX(&ShouLingBossVo::GetChallengeVo, this, id);
  return KeyedMerge::Find(challengeRoleVo, RoleIdOf, id);
}

const StaticShouLingZhanVo* ShouLingBossVo::staticShouLingZhanVo() const {
  VEYRUN_HOTFIX(&ShouLingBossVo::staticShouLingZhanVo, this);
  // The row is fetched on first use and tried again on later calls while it is null. The returned
  // pointer is borrowed from staticVo_, so do not keep it across an Update that changes battleId.
  if (!staticVo_) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticShouLingZhanPool* table = store ? store->staticShouLingZhanPool.get() : nullptr;
    if (table) staticVo_ = table->Hold(table->GetStaticDataVo(battleId));
  }
  return staticVo_.get();
}

bool ShouLingZhanShopVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShouLingZhanShopVo::Update, this, json, reason);
  using V = ShouLingZhanShopVo;
  static const JsonLayout<V> layout =
      JsonLayout<V>().Int32("a", &V::groupId, JsonPresence::Id).Int32List("b", &V::buyIndex).Bool("c", &V::reward);
  // Same rule as for a boss's battleId: a new groupId makes the cached shop row stale.
  const int32_t held = groupId;
  if (!layout.Read(*this, json, reason)) return false;
  if (groupId != held) staticVo_.reset();
  return true;
}

const StaticShouLingZhanShopVo* ShouLingZhanShopVo::staticShouLingZhanShopVo() const {
  VEYRUN_HOTFIX(&ShouLingZhanShopVo::staticShouLingZhanShopVo, this);
  if (!staticVo_) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticShouLingZhanShopPool* table = store ? store->staticShouLingZhanShopPool.get() : nullptr;
    if (table) staticVo_ = table->Hold(table->GetStaticDataVo(groupId));
  }
  return staticVo_.get();
}

bool ShouLingZhanModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::UpdateBossData, this, json);
  using M = ShouLingZhanModel;
  static const JsonLayout<M> layout =
      JsonLayout<M>().Int32("a", &M::nowBossId).Int32("b", &M::nowBossLevel).Int64("c", &M::nowbossDamage);
  constexpr const char* kWhere = "ShouLingZhanModel.UpdateBossData";
  // Reads into the model itself, not a copy, so these fields stay updated even when "bossList"
  // turns out to be missing; the method then still returns true and the bosses are kept.
  if (!Models::ReadWhole(layout, *this, json, kWhere, kBossDataCode)) return false;
  if (const Json* bosses = Models::FindArray(json, "bossList", kWhere, kBossDataCode)) {
    KeyedMerge::MergeEach(bossVos, *bosses, IndexOf, KeyedMerge::IdKey<int32_t>{"a"}, ReadBoss,
                          {kWhere, kBossDataCode, "boss"});
  }
  return true;
}

bool ShouLingZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::Update, this, json);
  using M = ShouLingZhanModel;
  static const JsonLayout<M> layout = JsonLayout<M>().Int32("a", &M::challengeNum).Int32("b", &M::zhaohuanNum);
  constexpr const char* kWhere = "ShouLingZhanModel.Update";
  if (!Models::ReadWhole(layout, *this, json, kWhere, 1147)) return false;
  if (const Json* groups = Models::FindArray(json, "c", kWhere, 1147))
    KeyedMerge::MergeEach(shopVos, *groups, GroupOf, KeyedMerge::IdKey<int32_t>{"a"}, ReadGroup,
                          {kWhere, 1147, "shop group"});
  // Clearing init limits this to one message, so later ones do not raise the login notice again
  // unless init is set anew. It has to follow ReadWhole, which fills challengeNum.
  if (init) {
    init = false;
    if (challengeNum > 0) challengeLoginTip = true;
    UpdateShopTip();
  }
  return true;
}

ShouLingZhanModel::Boss ShouLingZhanModel::GetShouLingBossVo(int32_t index) const {
  VEYRUN_HOTFIX(&ShouLingZhanModel::GetShouLingBossVo, this, index);
  return KeyedMerge::Find(bossVos, IndexOf, index);
}

ShouLingZhanModel::Boss ShouLingZhanModel::GetShouLingBossVoByRoleId(const std::string& roleId) const {
  VEYRUN_HOTFIX(&ShouLingZhanModel::GetShouLingBossVoByRoleId, this, roleId);
  // Bosses are keyed by index, not by roleId, so several may match; the first in list order is
  // returned.
  for (const Boss& boss : bossVos)
    if (boss->roleId == roleId) return boss;
  return nullptr;
}

ShouLingZhanModel::ShopGroup ShouLingZhanModel::GetShouLingShopVo(int32_t groupId) const {
  VEYRUN_HOTFIX(&ShouLingZhanModel::GetShouLingShopVo, this, groupId);
  return KeyedMerge::Find(shopVos, GroupOf, groupId);
}

void ShouLingZhanModel::ClearBossList() {
  VEYRUN_HOTFIX(&ShouLingZhanModel::ClearBossList, this);
  // No event is raised here, unlike in RemoveVo.
  bossVos.clear();
}

void ShouLingZhanModel::RemoveVo(const Boss& boss) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::RemoveVo, this, boss);
  for (auto it = bossVos.begin(); it != bossVos.end(); ++it) {
    // Matches the object itself, so another boss with equal fields is not removed. Leaving the
    // loop at once is required, because erase invalidates the iterator and the boss argument may
    // refer to an element of this very list.
    if (*it == boss) {
      bossVos.erase(it);
      break;
    }
  }
  // Uses response code 1146 as the event id, and fires even when nothing was removed.
  EventCenter::instance().CallEvent(kBossDataCode);
}

void ShouLingZhanModel::UpdateShopTip() {
  VEYRUN_HOTFIX(&ShouLingZhanModel::UpdateShopTip, this);
  // The -1 for a missing mark equals neither a real day nor the 0 of TodayOfMonth, so an account
  // without a mark gets the notice. With 14 stored, it is off on the 14th and on again on the
  // 15th.
  shopDayTip = AccountMarks::ReadInt(AccountMarks::Key(kShopDayTipSuffix), -1) != TodayOfMonth();
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShouLingZhanTip);
}

void ShouLingZhanModel::ClickShopTip() {
  VEYRUN_HOTFIX(&ShouLingZhanModel::ClickShopTip, this);
  // Only the day of the month: installed clients read this int.
  Store::PlayerPrefs::SetInt(AccountMarks::Key(kShopDayTipSuffix), TodayOfMonth());
  // Cleared before the event, so that listeners reading the flag see the new value.
  shopDayTip = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShouLingZhanTip);
}

const std::vector<ResponseTable::Row> ShouLingZhanModel::responseRows{
    {1146, {MSG(shouLingZhanModel, ShouLingZhanModel, UpdateBossData)}},  // RESPONSE_BOSSRAID_DATA
    {1147, {MSG(shouLingZhanModel, ShouLingZhanModel, Update)}},          // RESPONSE_BOSSRAID_MEDATA
};

}  // namespace Veyrun
