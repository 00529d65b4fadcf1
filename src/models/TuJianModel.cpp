/*
 * Keeps one codex entry per hero and turns the claimed rewards into one attribute list. Entries
 * come in through SetHero, which raises version_; GetAllAtts compares that counter and the table
 * pointers with its cache to decide whether to rebuild the list. UpdateHero accepts its message
 * without reading it.
 */
#include "models/TuJianModel.h"

#include <utility>

#include "base/HotFix.h"
#include "models/ResponseRows.h"
#include "tables/CodexTables.h"
#include "tables/HeroShuXingTool.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

// Appends without merging, so one code may appear many times in `out` until CombineAtts runs. A
// null row, as for a level the table does not hold, adds nothing.
template <class Row>
void AddReward(std::vector<AttributeVo>& out, const Row* row) {
  if (!row || row->rewardType != 1) return;
  out.insert(out.end(), row->rewardAtts.begin(), row->rewardAtts.end());
}

}  // namespace

double TuJianHeroVo::GetWanChengDu() const {
  VEYRUN_HOTFIX(&TuJianHeroVo::GetWanChengDu, this);
  StaticDataPool* store = StaticDataPool::instance;
  if (!store) return 0;
  // Starts at 1 for the obtain reward, which also keeps the divisor above zero when no level table
  // is loaded. With 9 level rows, the obtain reward and 4 claimed levels give 5 / 10 = 0.5.
  size_t rows = 1;
  if (store->staticTuJianHeroWeiJiePool) rows += store->staticTuJianHeroWeiJiePool->GetStaticDataVo(templateId).size();
  if (store->staticTuJianHeroXingJiPool) rows += store->staticTuJianHeroXingJiPool->GetStaticDataVo(templateId).size();
  if (store->staticTuJianHeroZhuangBeiPool)
    rows += store->staticTuJianHeroZhuangBeiPool->GetStaticDataVo(templateId).size();
  if (store->staticTuJianHeroShenHuaPool)
    rows += store->staticTuJianHeroShenHuaPool->GetStaticDataVo(templateId).size();
  if (store->staticTuJianHeroShouHuXingPool)
    rows += store->staticTuJianHeroShouHuXingPool->GetStaticDataVo(templateId).size();
  size_t claimed = (getReward ? 1 : 0) + weiJieLevels.size() + xingJiLevels.size() + zhuangBeiLevels.size() +
                   shenHuaLevels.size() + shouHuXingLevels.size();
  return static_cast<double>(claimed) / static_cast<double>(rows);
}

bool TuJianModel::UpdateHero(const Json& json) {
  VEYRUN_HOTFIX(&TuJianModel::UpdateHero, this, json);
  return true;
}

void TuJianModel::SetHero(TuJianHeroVo vo) {
  VEYRUN_HOTFIX(&TuJianModel::SetHero, this, vo);
  // Raised before the search so that both the replacing and the appending path outdate the cached
  // attributes.
  ++version_;
  for (TuJianHeroVo& held : heros_) {
    if (held.templateId == vo.templateId) {
      held = std::move(vo);
      return;
    }
  }
  heros_.push_back(std::move(vo));
}

// The pointer leads into heros_, so it must not be kept across SetHero, which may overwrite the
// entry or move the whole vector.
const TuJianHeroVo* TuJianModel::GetHeroVo(int32_t templateId) const {
  VEYRUN_HOTFIX(&TuJianModel::GetHeroVo, this, templateId);
  for (const TuJianHeroVo& vo : heros_)
    if (vo.templateId == templateId) return &vo;
  return nullptr;
}

std::vector<AttributeVo> TuJianModel::GetAllAtts() {
  VEYRUN_HOTFIX(&TuJianModel::GetAllAtts, this);
  StaticDataPool* store = StaticDataPool::instance;
  // Without a store these pointers stay null and the result is an empty list, which is cached too;
  // once tables appear the pointers differ and the list is rebuilt.
  Cache now;
  if (store) {
    now.hero = store->staticTuJianHeroPool;
    now.weiJie = store->staticTuJianHeroWeiJiePool;
    now.xingJi = store->staticTuJianHeroXingJiPool;
    now.zhuangBei = store->staticTuJianHeroZhuangBeiPool;
    now.shenHua = store->staticTuJianHeroShenHuaPool;
    now.shouHuXing = store->staticTuJianHeroShouHuXingPool;
  }
  // Tables are compared by address. The cache shares ownership of the ones it used, so a new table
  // cannot turn up at an old one's address and pass for it. A table edited in place would not be
  // noticed.
  if (cache_.valid && cache_.version == version_ && cache_.hero == now.hero && cache_.weiJie == now.weiJie &&
      cache_.xingJi == now.xingJi && cache_.zhuangBei == now.zhuangBei && cache_.shenHua == now.shenHua &&
      cache_.shouHuXing == now.shouHuXing)
    return cache_.atts;

  std::vector<AttributeVo> all;
  for (const TuJianHeroVo& vo : heros_) {
    const int32_t id = vo.templateId;
    if (vo.getReward && now.hero) AddReward(all, now.hero->GetStaticDataVo(id));
    if (now.weiJie)
      for (int32_t lv : vo.weiJieLevels) AddReward(all, now.weiJie->GetStaticDataVoByWeiJie(id, lv));
    if (now.xingJi)
      for (int32_t lv : vo.xingJiLevels) AddReward(all, now.xingJi->GetStaticDataVoByXingJi(id, lv));
    if (now.zhuangBei)
      for (int32_t lv : vo.zhuangBeiLevels) AddReward(all, now.zhuangBei->GetStaticDataVoByLevel(id, lv));
    if (now.shenHua)
      for (int32_t lv : vo.shenHuaLevels) AddReward(all, now.shenHua->GetStaticDataVoByLevel(id, lv));
    if (now.shouHuXing)
      for (int32_t lv : vo.shouHuXingLevels) AddReward(all, now.shouHuXing->GetStaticDataVoByLevel(id, lv));
  }
  now.atts = HeroShuXingTool::CombineAtts(all);
  now.version = version_;
  now.valid = true;
  cache_ = std::move(now);
  return cache_.atts;
}

const std::vector<ResponseTable::Row> TuJianModel::responseRows{
    {1073, {MSG(tuJianModel, TuJianModel, UpdateHero)}},  // RESPONSE_HERO_TUJIAN
};

}  // namespace Veyrun
