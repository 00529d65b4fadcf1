/*
 * Binds the cells of the recruit, limited recruit, forging and ore tables to record fields and
 * answers the lookups on them. Each Layout() is built on its first call and shared afterwards;
 * most fields come straight from one cell, while a few steps split a joined cell or rework fields
 * that were filled before them. The lookups all match a key exactly and return one record or a
 * list of records, though the key is not always the row's id. Limited recruiting has two parallel
 * groups of pools, and one function picks the whole group so that its tables stay together. The
 * ore records also turn their bare asset names into full paths.
 */
#include "tables/economy/RecruitTables.h"

#include "base/HotFix.h"
#include "tables/StaticDataPool.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// Each root ends in a slash because the path methods join it to the name with nothing between;
// dropping it would fuse the folder and the asset name.
constexpr const char* kOreModelRoot = "Model/DaTie/";
constexpr const char* kUiEffectRoot = "Effects/UIFX/";
constexpr const char* kOre3DEffectRoot = "Effects/3DEft/datie/";

// Both task tables: cell 2 is the parameter and the target count joined by "|".
template <class Row>
TableLayout<Row> EventTaskLayout() {
  // One template serves both record types because it names the members through Row, so both must
  // keep the same field names and their tables the same cell order. A cell 2 of "3|50" stores 3 in
  // param1 and 50 in param2.
  return TableLayout<Row>()
      .Int32(0, &Row::id)
      .Int32(1, &Row::activeType)
      .Rewards(3, &Row::reward)
      .Text(4, &Row::desc)
      .Int32(5, &Row::jifen)
      .Text(6, &Row::icon)
      .Int32(7, &Row::taskType)
      .With("param1|param2", Tables::PairInto<Row, &Row::param1, &Row::param2, 2>);
}

// The featured hero leads the lent heroes.
bool LeadWithImportantHero(StaticXianDingZhaoMuFuBenVo& vo, const RowCells&) {
  // Needs the hero list and the featured hero's id to be filled already, which is why its step
  // stands after both in the layout. With a list cell of "12#15" and a featured hero 30, heroId
  // becomes 30, 12, 15. Code that indexes heroId must count from the featured hero, so the table's
  // first lent hero is at index 1.
  vo.heroId.insert(vo.heroId.begin(), vo.importantHeroId);
  return true;
}

// The table holds a line break as two characters, a backslash followed by the letter n, and the
// text needs a real newline. This works on the stored field, so desc2 must be read before it runs;
// text without the pair is left as it is.
bool BreakLines(StaticXianDingZhaoMuFuBenVo& vo, const RowCells&) {
  std::string& text = vo.desc2;
  // Each replacement puts one character where two stood, so the search resumes one past the new
  // newline. Two pairs in a row are both found: the first becomes the character at 0, and the
  // second then starts at 1. A pair at the very end leaves the search starting at the text's
  // length, which finds nothing and ends the loop.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return true;
}

}  // namespace

const TableLayout<StaticChouJiangVo>& StaticChouJiangVo::Layout() {
  // Cells 4 to 7 are bound to no field, so numId and num come from cells 8 and 9. Keep the gap
  // when adding fields, since the position alone decides what is read.
  static const TableLayout<StaticChouJiangVo> layout = TableLayout<StaticChouJiangVo>()
                                                           .Int32(0, &StaticChouJiangVo::id)
                                                           .Int32(1, &StaticChouJiangVo::huobiType)
                                                           .Int32(2, &StaticChouJiangVo::times)
                                                           .Int32(3, &StaticChouJiangVo::price)
                                                           .Int32(8, &StaticChouJiangVo::numId)
                                                           .Int32(9, &StaticChouJiangVo::num);
  return layout;
}

const StaticChouJiangVo* StaticZhaoMuPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticZhaoMuPool::GetStaticDataVo, this, id);
  return First([id](const StaticChouJiangVo& vo) { return vo.id == id; });
}

const TableLayout<StaticXianDingZhaoMuVo>& StaticXianDingZhaoMuVo::Layout() {
  // The true flag on the lishiId list differs from the false used for the lists of
  // StaticXianDingZhaoMuFuBenVo, where an empty cell is an error.
  static const TableLayout<StaticXianDingZhaoMuVo> layout = TableLayout<StaticXianDingZhaoMuVo>()
                                                                .Int32(0, &StaticXianDingZhaoMuVo::id)
                                                                .Int32(1, &StaticXianDingZhaoMuVo::boxId)
                                                                .Text(2, &StaticXianDingZhaoMuVo::desc)
                                                                .Int32(3, &StaticXianDingZhaoMuVo::heroId)
                                                                .List(4, &StaticXianDingZhaoMuVo::lishiId, '#', true)
                                                                .Int32(5, &StaticXianDingZhaoMuVo::zhaomuquanId);
  return layout;
}

// The key is the hero, not the row's own id, so passing an id here finds the wrong row or none.
const StaticXianDingZhaoMuVo* StaticXianDingZhaoMuPool::GetStaticDataVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&StaticXianDingZhaoMuPool::GetStaticDataVo, this, heroId);
  return First([heroId](const StaticXianDingZhaoMuVo& vo) { return vo.heroId == heroId; });
}

const TableLayout<StaticXianShiDaZaoVo>& StaticXianShiDaZaoVo::Layout() {
  // Same cell order as the limited recruit table, with an item in cell 3 in place of the hero.
  static const TableLayout<StaticXianShiDaZaoVo> layout = TableLayout<StaticXianShiDaZaoVo>()
                                                              .Int32(0, &StaticXianShiDaZaoVo::id)
                                                              .Int32(1, &StaticXianShiDaZaoVo::boxId)
                                                              .Text(2, &StaticXianShiDaZaoVo::desc)
                                                              .Int32(3, &StaticXianShiDaZaoVo::itemId)
                                                              .List(4, &StaticXianShiDaZaoVo::lishiId, '#', true)
                                                              .Int32(5, &StaticXianShiDaZaoVo::zhaomuquanId);
  return layout;
}

// Keyed by the item in cell 3 and not by the row's id; an item without a row gives null.
const StaticXianShiDaZaoVo* StaticXianShiDaZaoPool::GetStaticDataVo(int32_t itemId) const {
  VEYRUN_HOTFIX(&StaticXianShiDaZaoPool::GetStaticDataVo, this, itemId);
  return First([itemId](const StaticXianShiDaZaoVo& vo) { return vo.itemId == itemId; });
}

const TableLayout<StaticXianDingZhaoMuTaskVo>& StaticXianDingZhaoMuTaskVo::Layout() {
  // The shared template returns a fresh layout by value, and this static keeps it alive for the
  // reference handed out. Each record type has its own static, so the two tables never share a
  // layout object.
  static const TableLayout<StaticXianDingZhaoMuTaskVo> layout = EventTaskLayout<StaticXianDingZhaoMuTaskVo>();
  return layout;
}

const TableLayout<StaticXianShiDaZaoTaskVo>& StaticXianShiDaZaoTaskVo::Layout() {
  static const TableLayout<StaticXianShiDaZaoTaskVo> layout = EventTaskLayout<StaticXianShiDaZaoTaskVo>();
  return layout;
}

const StaticXianDingZhaoMuTaskVo* StaticXianDingZhaoMuTaskPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticXianDingZhaoMuTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticXianDingZhaoMuTaskVo& vo) { return vo.id == id; });
}

const StaticXianShiDaZaoTaskVo* StaticXianShiDaZaoTaskPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticXianShiDaZaoTaskPool::GetStaticDataVo, this, id);
  return First([id](const StaticXianShiDaZaoTaskVo& vo) { return vo.id == id; });
}

const TableLayout<StaticXianDingZhaoMuFuBenVo>& StaticXianDingZhaoMuFuBenVo::Layout() {
  using Vo = StaticXianDingZhaoMuFuBenVo;
  // Cell 5 is taken by the pair step further down: "30|2" stores hero 30 and position 2. The last
  // three steps are in a fixed order in one respect: the pair must be stored before the featured
  // hero is put at the head of heroId, or the list would start with the id's default value.
  static const TableLayout<Vo> layout = TableLayout<Vo>()
                                            .Int32(0, &Vo::id)
                                            .Text(1, &Vo::desc)
                                            .Int32(2, &Vo::battleId)
                                            .Rewards(3, &Vo::reward)
                                            .Text(4, &Vo::icon)
                                            // Every part is a number: an empty cell is an error.
                                            .List(6, &Vo::heroId, '#', false)
                                            .Int32(7, &Vo::level)
                                            .Int32(8, &Vo::star)
                                            .Int32(9, &Vo::equip)
                                            .Int32(10, &Vo::shenqi)
                                            .Int32(11, &Vo::shenhua)
                                            .Int32(12, &Vo::shenge)
                                            .Text(13, &Vo::desc2)
                                            .List(14, &Vo::skillId, '#', false)
                                            .Int32(15, &Vo::skillLevel)
                                            .With("importantHeroId|importantHeroPos",
                                                  Tables::PairInto<Vo, &Vo::importantHeroId, &Vo::importantHeroPos, 5>)
                                            .With("heroId", LeadWithImportantHero)
                                            .With("desc2", BreakLines);
  return layout;
}

const StaticXianDingZhaoMuFuBenVo* StaticXianDingZhaoMuFuBenPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticXianDingZhaoMuFuBenPool::GetStaticDataVo, this, id);
  return First([id](const StaticXianDingZhaoMuFuBenVo& vo) { return vo.id == id; });
}

// Only 1 selects the first group; every other value, 0 and negative ones included, selects the
// second. The braces fill the result in the order recruit, tasks, battles, so that order must
// match the members of XianDingZhaoMuSet. Take all three pools from one call, because a task or
// battle id is looked up in the pool of its own group.
XianDingZhaoMuSet XianDingZhaoMuSetOf(const StaticDataPool& store, int32_t modelId) {
  if (modelId == 1)
    return {store.staticXianDingZhaoMuPool, store.staticXianDingZhaoMuTaskPool, store.staticXianDingZhaoMuFuBenPool};
  return {store.staticXianDingZhaoMu2Pool, store.staticXianDingZhaoMuTask2Pool, store.staticXianDingZhaoMuFuBen2Pool};
}

const TableLayout<StaticDaTieOddsVo>& StaticDaTieOddsVo::Layout() {
  static const TableLayout<StaticDaTieOddsVo> layout = TableLayout<StaticDaTieOddsVo>()
                                                           .Int32(0, &StaticDaTieOddsVo::id)
                                                           .Text(1, &StaticDaTieOddsVo::name)
                                                           .Int32(2, &StaticDaTieOddsVo::rate0_499)
                                                           .Int32(3, &StaticDaTieOddsVo::rate500_1000)
                                                           .Int32(4, &StaticDaTieOddsVo::limit)
                                                           .Int32(5, &StaticDaTieOddsVo::jifenUp)
                                                           .Text(6, &StaticDaTieOddsVo::icon)
                                                           .Text(7, &StaticDaTieOddsVo::uieffect)
                                                           .Int32(8, &StaticDaTieOddsVo::jifen)
                                                           .Text(9, &StaticDaTieOddsVo::_3deffect);
  return layout;
}

// An icon of "a1" gives "Model/DaTie/a1"; no file extension is added.
std::string StaticDaTieOddsVo::ModelAsset() const {
  VEYRUN_HOTFIX(&StaticDaTieOddsVo::ModelAsset, this);
  return kOreModelRoot + icon;
}

// An ore without a UI effect gives an empty string instead of the bare folder, so callers can test
// the result with empty() before loading.
std::string StaticDaTieOddsVo::UiEffectAsset() const {
  VEYRUN_HOTFIX(&StaticDaTieOddsVo::UiEffectAsset, this);
  return uieffect.empty() ? std::string() : kUiEffectRoot + uieffect;
}

// The name is joined as it stands, without the empty check that the UI effect has.
std::string StaticDaTieOddsVo::Effect3DAsset() const {
  VEYRUN_HOTFIX(&StaticDaTieOddsVo::Effect3DAsset, this);
  return kOre3DEffectRoot + _3deffect;
}

const StaticDaTieOddsVo* StaticDaTieOddsPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticDaTieOddsPool::GetStaticDataVo, this, id);
  return First([id](const StaticDaTieOddsVo& vo) { return vo.id == id; });
}

// Compares limit for equality and not as an upper bound: with rows of limit 1, 1 and 2, asking for
// 2 returns one row, not three. The entries point to the pool's records and are not the caller's
// to delete.
std::vector<const StaticDaTieOddsVo*> StaticDaTieOddsPool::GetData(int32_t limit) const {
  VEYRUN_HOTFIX(&StaticDaTieOddsPool::GetData, this, limit);
  return All([limit](const StaticDaTieOddsVo& vo) { return vo.limit == limit; });
}

const TableLayout<StaticDaTieYinDaoVo>& StaticDaTieYinDaoVo::Layout() {
  // Here the round comes first and the id second, the reverse of what the other tables' leading id
  // suggests.
  static const TableLayout<StaticDaTieYinDaoVo> layout = TableLayout<StaticDaTieYinDaoVo>()
                                                             .Int32(0, &StaticDaTieYinDaoVo::round)
                                                             .Int32(1, &StaticDaTieYinDaoVo::id)
                                                             .Int32(2, &StaticDaTieYinDaoVo::pos1)
                                                             .Int32(3, &StaticDaTieYinDaoVo::pos2)
                                                             .Int32(4, &StaticDaTieYinDaoVo::pos3);
  return layout;
}

// The id is shared by several rows, so the result can hold one row for each round; picking the
// round is left to the caller.
std::vector<const StaticDaTieYinDaoVo*> StaticDaTieYinDaoPool::GetData(int32_t id) const {
  VEYRUN_HOTFIX(&StaticDaTieYinDaoPool::GetData, this, id);
  return All([id](const StaticDaTieYinDaoVo& vo) { return vo.id == id; });
}

const TableLayout<StaticDaTieBuyVo>& StaticDaTieBuyVo::Layout() {
  static const TableLayout<StaticDaTieBuyVo> layout = TableLayout<StaticDaTieBuyVo>()
                                                          .Int32(0, &StaticDaTieBuyVo::time)
                                                          .Int32(1, &StaticDaTieBuyVo::zuanshiPrice)
                                                          .Int32(2, &StaticDaTieBuyVo::jiejingPrice);
  return layout;
}

// There is no fallback to the last price: with rows for times 1 to 5, asking for 6 gives null, so
// a caller must handle running past the table.
const StaticDaTieBuyVo* StaticDaTieBuyPool::GetData(int32_t time) const {
  VEYRUN_HOTFIX(&StaticDaTieBuyPool::GetData, this, time);
  return First([time](const StaticDaTieBuyVo& vo) { return vo.time == time; });
}

const TableLayout<StaticDaZaoVo>& StaticDaZaoVo::Layout() {
  // needResources is a cost, yet it goes through the same reader as the reward cells, so its cell
  // must be written in the reward format. Cell 3 is bound to no field.
  static const TableLayout<StaticDaZaoVo> layout = TableLayout<StaticDaZaoVo>()
                                                       .Int32(0, &StaticDaZaoVo::id)
                                                       .Text(1, &StaticDaZaoVo::name)
                                                       .Rewards(2, &StaticDaZaoVo::needResources)
                                                       .Int32(4, &StaticDaZaoVo::baodiExp)
                                                       .Int32(5, &StaticDaZaoVo::baodiTotalExp);
  return layout;
}

const StaticDaZaoVo* StaticDaZaoPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticDaZaoPool::GetStaticDataVo, this, id);
  return First([id](const StaticDaZaoVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticChouJiangVo, StaticZhaoMuPool>;
// The header's extern declarations rely on these definitions. They stay inside Veyrun because the
// record and pool names are written without a qualifier.
template class Tables::ListPool<StaticXianDingZhaoMuVo, StaticXianDingZhaoMuPool>;
template class Tables::ListPool<StaticXianShiDaZaoVo, StaticXianShiDaZaoPool>;
template class Tables::ListPool<StaticXianDingZhaoMuTaskVo, StaticXianDingZhaoMuTaskPool>;
template class Tables::ListPool<StaticXianShiDaZaoTaskVo, StaticXianShiDaZaoTaskPool>;
template class Tables::ListPool<StaticXianDingZhaoMuFuBenVo, StaticXianDingZhaoMuFuBenPool>;
template class Tables::ListPool<StaticDaTieOddsVo, StaticDaTieOddsPool>;
template class Tables::ListPool<StaticDaTieYinDaoVo, StaticDaTieYinDaoPool>;
template class Tables::ListPool<StaticDaTieBuyVo, StaticDaTieBuyPool>;
template class Tables::ListPool<StaticDaZaoVo, StaticDaZaoPool>;
// The order differs from the pool list above but has no effect; what matters is that each of those
// pools also appears here.
template struct Tables::PoolMaker<StaticZhaoMuPool>;
template struct Tables::PoolMaker<StaticDaZaoPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuTaskPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuFuBenPool>;
template struct Tables::PoolMaker<StaticXianShiDaZaoPool>;
template struct Tables::PoolMaker<StaticXianShiDaZaoTaskPool>;
template struct Tables::PoolMaker<StaticDaTieYinDaoPool>;
template struct Tables::PoolMaker<StaticDaTieOddsPool>;
template struct Tables::PoolMaker<StaticDaTieBuyPool>;

}  // namespace Veyrun
