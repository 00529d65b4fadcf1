/*
 * Binds the cells of the goal, pointer guide and altar tables to record fields and answers the
 * lookups on them. Each record type's Layout() builds its cell map once, in a function-local
 * static, and hands out the same reference from then on; the ListPool instantiations at the end
 * tie each record type to its pool. The lookups then work on the loaded rows in two ways: by exact
 * key, where a miss gives null or an empty list, or by band, where a running total selects the row
 * whose range holds it. The one state the lookups change is the flag that limits the empty-table
 * message to one log entry.
 */
#include "tables/economy/GoalTables.h"

#include "base/HotFix.h"
#include "tables/BandLookup.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::TableLayout;

const TableLayout<StaticMuBiaoTaskVo>& StaticMuBiaoTaskVo::Layout() {
  using V = StaticMuBiaoTaskVo;
  // The numbers are zero-based cell positions, so a column inserted into the table shifts every
  // later binding. Cell 2 is absent from the numbered run because the last step splits it: "5|20"
  // stores 5 in param1 and 20 in param2.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::activeType)
                                           .Rewards(3, &V::reward)
                                           .Text(4, &V::desc)
                                           .Int32(5, &V::jifen)
                                           .Text(6, &V::icon)
                                           .Int32(7, &V::taskType)
                                           .NotRead(8)
                                           .Int32(9, &V::guideId)
                                           .Int32(10, &V::repeatTime)
                                           .With("params", Tables::PairInto<V, &V::param1, &V::param2, 2, '|'>);
  return layout;
}

const StaticMuBiaoTaskVo* StaticMuBiaoTaskPool::GetStaticDataVo(int32_t id) const {
  // The hook repeats the method's own address and arguments, so a renamed method or a changed
  // parameter list must be changed here as well. The same holds for the hooks of the other
  // lookups.
  VEYRUN_HOTFIX(&StaticMuBiaoTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticMuBiaoTaskVo& vo) { return vo.id == id; });
}

const TableLayout<StaticMuBiaoJumpVo>& StaticMuBiaoJumpVo::Layout() {
  using V = StaticMuBiaoJumpVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::guideId)
                                           .Int32(1, &V::step)
                                           .Int32(2, &V::pos)
                                           .Text(3, &V::desc)
                                           .Int32(4, &V::delayType)
                                           .Float(5, &V::delayParam);
  return layout;
}

// The cast drops any fraction, so a delayParam of 7 with delayType 2 gives event 7. With delayType
// 1 the same 7 means seconds and the result is 0, which callers must therefore read as "no event"
// and not as an id.
int32_t StaticMuBiaoJumpVo::DelayEventId() const {
  VEYRUN_HOTFIX(&StaticMuBiaoJumpVo::DelayEventId, this);
  // Event ids stay below 2^24, where a float holds every integer.
  return delayType == kDelayEvent ? static_cast<int32_t>(delayParam) : 0;
}

// Both parts of the key must match, since step numbers start again at 0 in every guide. A gap in
// the steps looks the same as the end: with steps 0, 1 and 3, asking for 2 gives null.
const StaticMuBiaoJumpVo* StaticMuBiaoJumpPool::GetStaticDataVo(int32_t guideId, int32_t step) const {
  VEYRUN_HOTFIX(&StaticMuBiaoJumpPool::GetStaticDataVo, this, guideId, step);
  return First([guideId, step](const StaticMuBiaoJumpVo& vo) { return vo.guideId == guideId && vo.step == step; });
}

// Nothing is sorted by step here, so a caller that walks the list as a sequence depends on the
// order of the rows in the table. An unknown guide gives an empty list.
std::vector<const StaticMuBiaoJumpVo*> StaticMuBiaoJumpPool::GetStaticDataVoList(int32_t guideId) const {
  VEYRUN_HOTFIX(&StaticMuBiaoJumpPool::GetStaticDataVoList, this, guideId);
  return All([guideId](const StaticMuBiaoJumpVo& vo) { return vo.guideId == guideId; });
}

const TableLayout<StaticJiTanVo>& StaticJiTanVo::Layout() {
  using V = StaticJiTanVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::exp)
                                           .Attributes(2, &V::atts)
                                           .Int32(3, &V::lLevel)
                                           .Int32(4, &V::sLevel);
  return layout;
}

// Selects by range, not by equality. With levels starting at 10, 100 and 300, a total of 150 gives
// the row of 100, and 450 gives the row of 300; a total of 5 also gives the row of 300. The flag
// is mutable so that this const lookup can record that the empty table was already logged.
const StaticJiTanVo* StaticJiTanPool::GetStaticDataVoByExp(int32_t exp) const {
  VEYRUN_HOTFIX(&StaticJiTanPool::GetStaticDataVoByExp, this, exp);
  return Tables::BandByStart(datapool, &StaticJiTanVo::exp, exp, emptyLogged_, "StaticJiTanPool.GetStaticDataVoByExp");
}

const StaticJiTanVo* StaticJiTanPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticJiTanPool::GetStaticDataVo, this, level);
  return First([level](const StaticJiTanVo& vo) { return vo.level == level; });
}

const TableLayout<StaticJiTanOpenVo>& StaticJiTanOpenVo::Layout() {
  using V = StaticJiTanOpenVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::exp).Int32(1, &V::openNum);
  return layout;
}

// The argument is a spirit total and not a row key, unlike the other methods of this name here.
// With rows 0 for 1 slot and 100 for 2 slots, a total of 60 gives the first row, so openNum is 1.
const StaticJiTanOpenVo* StaticJiTanOpenPool::GetStaticDataVo(int32_t exp) const {
  VEYRUN_HOTFIX(&StaticJiTanOpenPool::GetStaticDataVo, this, exp);
  return Tables::BandByStart(datapool, &StaticJiTanOpenVo::exp, exp, emptyLogged_,
                             "StaticJiTanOpenPool.GetStaticDataVo");
}

// Exact match on the slot count, used the other way round from the band lookup: the row's exp is
// the total needed to reach that count.
const StaticJiTanOpenVo* StaticJiTanOpenPool::GetStaticDataVoByOpenNum(int32_t openNum) const {
  VEYRUN_HOTFIX(&StaticJiTanOpenPool::GetStaticDataVoByOpenNum, this, openNum);
  return First([openNum](const StaticJiTanOpenVo& vo) { return vo.openNum == openNum; });
}

const TableLayout<StaticJiTanExpVo>& StaticJiTanExpVo::Layout() {
  using V = StaticJiTanExpVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::levelExp)
                                           .Int32(2, &V::shenqiExp)
                                           .Int32(3, &V::shengeExp)
                                           .Int32(4, &V::shenhuaExp)
                                           .Int32(5, &V::wuqiExp)
                                           .Int32(6, &V::yifuExp)
                                           .Int32(7, &V::xieziExp);
  return layout;
}

// No clamping: a level above the last row gives null, not the last row.
const StaticJiTanExpVo* StaticJiTanExpPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticJiTanExpPool::GetStaticDataVo, this, level);
  return First([level](const StaticJiTanExpVo& vo) { return vo.level == level; });
}

const TableLayout<StaticMuShenVo>& StaticMuShenVo::Layout() {
  using V = StaticMuShenVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::level).Int32(1, &V::exp).Attributes(2, &V::atts);
  return layout;
}

// Same band rule as the hero-spirit altar, but with a log flag of its own, so an empty table here
// is still reported after the other one was.
const StaticMuShenVo* StaticMuShenPool::GetStaticDataVoByExp(int32_t exp) const {
  VEYRUN_HOTFIX(&StaticMuShenPool::GetStaticDataVoByExp, this, exp);
  return Tables::BandByStart(datapool, &StaticMuShenVo::exp, exp, emptyLogged_,
                             "StaticMuShenPool.GetStaticDataVoByExp");
}

const StaticMuShenVo* StaticMuShenPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticMuShenPool::GetStaticDataVo, this, level);
  return First([level](const StaticMuShenVo& vo) { return vo.level == level; });
}

const TableLayout<StaticMuShenExpVo>& StaticMuShenExpVo::Layout() {
  using V = StaticMuShenExpVo;
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::itemId).Int32(1, &V::exp);
  return layout;
}

// Null means the altar's table has no row for the item, so callers must check before reading exp.
const StaticMuShenExpVo* StaticMuShenExpPool::GetStaticDataVo(int32_t itemId) const {
  VEYRUN_HOTFIX(&StaticMuShenExpPool::GetStaticDataVo, this, itemId);
  return First([itemId](const StaticMuShenExpVo& vo) { return vo.itemId == itemId; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticMuBiaoTaskVo, StaticMuBiaoTaskPool>;
// The header declares these pools extern, which keeps other sources from instantiating them. A new
// pool needs its extern line there and its definition here, or its members can be missing at link
// time.
template class Tables::ListPool<StaticMuBiaoJumpVo, StaticMuBiaoJumpPool>;
template class Tables::ListPool<StaticJiTanVo, StaticJiTanPool>;
template class Tables::ListPool<StaticJiTanOpenVo, StaticJiTanOpenPool>;
template class Tables::ListPool<StaticJiTanExpVo, StaticJiTanExpPool>;
template class Tables::ListPool<StaticMuShenVo, StaticMuShenPool>;
template class Tables::ListPool<StaticMuShenExpVo, StaticMuShenExpPool>;
// Every pool instantiated above has its maker here too; keep the two lists in step.
template struct Tables::PoolMaker<StaticMuBiaoTaskPool>;
template struct Tables::PoolMaker<StaticMuBiaoJumpPool>;
template struct Tables::PoolMaker<StaticJiTanPool>;
template struct Tables::PoolMaker<StaticJiTanOpenPool>;
template struct Tables::PoolMaker<StaticJiTanExpPool>;
template struct Tables::PoolMaker<StaticMuShenPool>;
template struct Tables::PoolMaker<StaticMuShenExpPool>;

}  // namespace Veyrun
