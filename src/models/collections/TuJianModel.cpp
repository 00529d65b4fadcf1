/*
 * Reads codex records from messages, keyed by template id, and turns the claims in them into
 * attributes and a completion share by looking them up in the static table pools. UpdateHero and
 * SetHero change heroList and raise version_; GetAllAtts compares that number and the pool
 * pointers with its cache to decide whether to walk the claims again. A record edited in another
 * way leaves version_ as it was, so GetAllAtts goes on returning the earlier attributes.
 */
#include "models/collections/TuJianModel.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/HeroShuXingTool.h"

namespace Veyrun {

namespace {

// The codex tables in the order GetAllAtts walks a hero's claims, for the log.
constexpr const char* kTableNames[] = {"Config/TuJianNewHero", "Config/TuJianEquipLevel", "Config/TuJianShenQu",
                                       "Config/TuJianSign",    "Config/TuJianHeroClass",  "Config/TuJianHeroStar"};

bool ReadHero(TuJianHeroVo& vo, const Json& json, std::string* reason) {
  using V = TuJianHeroVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::templateId, JsonPresence::Id)
                                          .Bool("b", &V::newReward)
                                          .Int32List("c", &V::weijieList)
                                          .Int32List("d", &V::xingList)
                                          .Int32List("e", &V::equipList)
                                          .Int32List("f", &V::shenHuaList)
                                          .Int32List("g", &V::shouhuxingList);
  if (!layout.Read(vo, json, reason)) return false;
  // The completion depends on the claims just read, so the flag is cleared after a successful
  // read; GetWanChengDu itself does not touch it.
  vo.wanchengduUpdated = false;
  return true;
}

bool ReadExhibit(TuJianChenLiePinVo& vo, const Json& json, std::string* reason) {
  using V = TuJianChenLiePinVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::templateId, JsonPresence::Id)
                                          .Bool("b", &V::newReward)
                                          .Int32List("c", &V::juexingList)
                                          .Int32List("d", &V::starList);
  return layout.Read(vo, json, reason);
}

int32_t TemplateOf(const TuJianHeroVo& vo) { return vo.templateId; }

// Counts one hero's rows in one level pool; a null pool counts as 0 rows, so the caller needs no
// check of its own.
template <class Pool>
size_t RowsOf(const std::shared_ptr<Pool>& pool, int32_t heroId) {
  return pool ? pool->GetStaticDataVo(heroId).size() : 0;
}

}  // namespace

// With 4 rank, 5 star, 3 equipment, 2 deification and 1 guardian star rows, a hero has 4 + 1 + 5 +
// 3 + 2 + 1 = 16 entries; the base reward and 3 claimed ranks then give 4 / 16 = 0.25.
float TuJianHeroVo::GetWanChengDu() {
  VEYRUN_HOTFIX(&TuJianHeroVo::GetWanChengDu, this);
  StaticDataPool* store = StaticDataPool::instance;
  // Only the returned number is 0 here; wanchengdu keeps its earlier value.
  if (!store) return 0;
  // The 1 stands for the base reward and keeps the divisor above 0 even when the hero has no level
  // rows.
  const size_t rows = RowsOf(store->staticTuJianHeroWeiJiePool, templateId) + 1 +
                      RowsOf(store->staticTuJianHeroXingJiPool, templateId) +
                      RowsOf(store->staticTuJianHeroZhuangBeiPool, templateId) +
                      RowsOf(store->staticTuJianHeroShenHuaPool, templateId) +
                      RowsOf(store->staticTuJianHeroShouHuXingPool, templateId);
  const size_t claimed = (newReward ? 1 : 0) + weijieList.size() + xingList.size() + equipList.size() +
                         shenHuaList.size() + shouhuxingList.size();
  // Both counts are integers, so they are cast before dividing; 4 / 16 in integers would give 0.
  wanchengdu = static_cast<float>(claimed) / static_cast<float>(rows);
  return wanchengdu;
}

bool TuJianModel::UpdateHero(const Json& json) {
  VEYRUN_HOTFIX(&TuJianModel::UpdateHero, this, json);
  constexpr const char* kWhere = "TuJianModel.UpdateHero";
  if (!Models::IsMessage(json, kWhere, 1073)) return false;
  // Raised before the array is looked up: a message without a usable list costs one needless
  // rebuild in GetAllAtts, but merged claims can never be hidden by the old cache.
  ++version_;
  if (const Json* list = Models::FindArray(json, "tujians", kWhere, 1073))
    KeyedMerge::MergeEach(heroList, *list, TemplateOf, KeyedMerge::IdKey<int32_t>{"a"}, ReadHero,
                          {kWhere, 1073, "hero"});
  return true;
}

bool TuJianModel::UpdateChenLiePin(const Json& json) {
  VEYRUN_HOTFIX(&TuJianModel::UpdateChenLiePin, this, json);
  constexpr const char* kWhere = "TuJianModel.UpdateChenLiePin";
  if (!Models::IsMessage(json, kWhere, 0)) return false;
  // Builds a new list instead of merging, so exhibits absent from the message drop out, unlike
  // heroes in UpdateHero. version_ stays as it is because GetAllAtts reads no exhibits.
  if (const Json* list = Models::FindArray(json, "tujians", kWhere, 0))
    chenliepinList = KeyedMerge::ReadAll<TuJianChenLiePinVo>(*list, ReadExhibit, {kWhere, 0, "exhibit"});
  return true;
}

void TuJianModel::SetHero(TuJianHeroVo vo) {
  VEYRUN_HOTFIX(&TuJianModel::SetHero, this, vo);
  ++version_;
  // The held object is assigned in place, so code that already has a pointer to this record sees
  // the new claims.
  if (Hero held = KeyedMerge::Find(heroList, TemplateOf, vo.templateId)) {
    *held = std::move(vo);
    return;
  }
  heroList.push_back(std::make_shared<TuJianHeroVo>(std::move(vo)));
}

TuJianModel::Hero TuJianModel::GetTuJianHeroVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&TuJianModel::GetTuJianHeroVo, this, heroId);
  return KeyedMerge::Find(heroList, TemplateOf, heroId);
}

void TuJianModel::UpdateTip(int32_t heroId, bool tip) {
  VEYRUN_HOTFIX(&TuJianModel::UpdateTip, this, heroId, tip);
  tipDic[heroId] = tip;
}

std::vector<AttributeVo> TuJianModel::GetAllAtts() {
  VEYRUN_HOTFIX(&TuJianModel::GetAllAtts, this);
  StaticDataPool* store = StaticDataPool::instance;
  // Starts as the key to compare with cache_ and becomes the next cache. Without a store its pool
  // pointers stay null and the walk adds nothing; once pools appear the pointers differ and the
  // list is built again.
  Cache now;
  if (store) {
    now.hero = store->staticTuJianHeroPool;
    now.weiJie = store->staticTuJianHeroWeiJiePool;
    now.xingJi = store->staticTuJianHeroXingJiPool;
    now.zhuangBei = store->staticTuJianHeroZhuangBeiPool;
    now.shenHua = store->staticTuJianHeroShenHuaPool;
    now.shouHuXing = store->staticTuJianHeroShouHuXingPool;
  }
  // The cache shares ownership of the pools it was built from, so a reloaded pool cannot take the
  // address of the old one and pass for it.
  if (cache_.valid && cache_.version == version_ && cache_.hero == now.hero && cache_.weiJie == now.weiJie &&
      cache_.xingJi == now.xingJi && cache_.zhuangBei == now.zhuangBei && cache_.shenHua == now.shenHua &&
      cache_.shouHuXing == now.shouHuXing)
    return cache_.atts;

  std::vector<AttributeVo> all;
  // The table argument indexes kTableNames, so the numbers 0 to 5 passed below must keep the order
  // of that array.
  auto add = [this, &all](size_t table, int32_t heroId, int32_t level, const auto* row) {
    if (!row) {
      // emplace reports true only for a new triple, and the set outlives the cache, so a rebuild
      // does not repeat the line.
      if (missingLogged_.emplace(static_cast<int32_t>(table), heroId, level).second)
        Engine::Debug::LogError("TuJianModel.GetAllAtts: hero " + std::to_string(heroId) + " claimed level " +
                                std::to_string(level) + " without a row in " + kTableNames[table] +
                                "; it adds nothing");
      return;
    }
    if (row->rewardType != 1) return;
    all.insert(all.end(), row->rewardAtts.begin(), row->rewardAtts.end());
  };
  for (const Hero& vo : heroList) {
    const int32_t id = vo->templateId;
    // The base reward has no level; 0 is passed in its place and appears as level 0 in the log.
    if (vo->newReward && now.hero) add(0, id, 0, now.hero->GetStaticDataVo(id));
    // A null pool skips its whole group, so claims are not logged as lacking a row while their
    // table is absent.
    if (now.zhuangBei)
      for (int32_t lv : vo->equipList) add(1, id, lv, now.zhuangBei->GetStaticDataVoByLevel(id, lv));
    if (now.shenHua)
      for (int32_t lv : vo->shenHuaList) add(2, id, lv, now.shenHua->GetStaticDataVoByLevel(id, lv));
    if (now.shouHuXing)
      for (int32_t lv : vo->shouhuxingList) add(3, id, lv, now.shouHuXing->GetStaticDataVoByLevel(id, lv));
    if (now.weiJie)
      for (int32_t lv : vo->weijieList) add(4, id, lv, now.weiJie->GetStaticDataVoByWeiJie(id, lv));
    if (now.xingJi)
      for (int32_t lv : vo->xingList) add(5, id, lv, now.xingJi->GetStaticDataVoByXingJi(id, lv));
  }
  now.atts = HeroShuXingTool::CombineAtts(all);
  now.version = version_;
  now.valid = true;
  cache_ = std::move(now);
  // Returned by value, so a caller may change its list without altering the cache.
  return cache_.atts;
}

const std::vector<ResponseTable::Row> TuJianModel::responseRows{
    {1073, {MSG(tuJianModel, TuJianModel, UpdateHero)}},  // RESPONSE_HERO_TUJIAN
};

}  // namespace Veyrun
