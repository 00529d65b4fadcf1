/*
 * Binds the cells of the recharge, shop, pass and sign-in tables to the fields of their row
 * structs, and finds rows in the loaded pools. Each Layout builds its column map once and hands
 * out the same reference from then on; cells that need more care than a plain number, text or
 * reward list go through the two reader functions at the top. The lookups scan a pool from its
 * first row and give back pointers to rows, with null or an empty list when nothing matches. Most
 * are single exact-match searches, while the cumulative-recharge ladder and the daily-recharge
 * gate also depend on the order and numbering of the rows. The instantiations at the end supply
 * the template code that the header declares as extern.
 */
#include "tables/economy/ShopTables.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// One reward item, "type|id|count".
bool ReadShopItem(StaticShopVo& vo, const RowCells& cells) {
  // The cell has to be confirmed before it is indexed below; a row without it leaves the reader
  // here.
  if (!cells.Need(2)) return false;
  std::string reason;
  if (DropVo::TryParse(cells[2], vo.item, &reason)) return true;
  // A malformed item is reported against its cell and the reader returns false, unlike the delay
  // reader below, which replaces a bad value and carries on. An article has no usable default for
  // what it sells.
  cells.Error(2, std::move(reason));
  return false;
}

// The refund delay. One that is no whole number, or negative, is logged and read as 0: the offer
// stays in its place and its refund is claimable at once.
bool ReadZeroBuyDelay(StaticLingYuanGouVo& vo, const RowCells& cells) {
  // A missing cell is the one case in which this reader returns false; a cell that is present but
  // bad still yields a delay.
  if (!cells.Need(2)) return false;
  std::string reason;
  // Text that does not parse takes this branch, so the sign test after it sees nothing but a
  // parsed number. The explicit 0 means the result does not depend on what the parser left in the
  // field.
  if (!NumberParse::Int32(cells[2], vo.sec, &reason)) {
    cells.Error(2, reason + "; the delay is read as 0");
    vo.sec = 0;
  } else if (vo.sec < 0) {
    // The message is built before the field is reset, so the log shows the value from the table: a
    // cell of -5 is logged as -5 and stored as 0.
    cells.Error(2, "negative delay " + std::to_string(vo.sec) + "; read as 0");
    vo.sec = 0;
  }
  // Reached for good and replaced delays alike, so a bad number in this cell does not make the
  // reader fail.
  return true;
}

}  // namespace

const TableLayout<StaticChongZhiJieJingVo>& StaticChongZhiJieJingVo::Layout() {
  // A function-local static is built on the first call, once even when several threads arrive
  // together, and lives to the end of the program. The returned reference can therefore be kept,
  // and the layout is ready even for a caller that runs during static initialisation. The other
  // Layout functions work the same way.
  static const TableLayout<StaticChongZhiJieJingVo> layout = TableLayout<StaticChongZhiJieJingVo>()
                                                                 .Int32(0, &StaticChongZhiJieJingVo::id)
                                                                 .Int32(1, &StaticChongZhiJieJingVo::rmb)
                                                                 .Int32(2, &StaticChongZhiJieJingVo::jiejing)
                                                                 .Int32(3, &StaticChongZhiJieJingVo::zensong)
                                                                 .Text(4, &StaticChongZhiJieJingVo::desc)
                                                                 .Text(5, &StaticChongZhiJieJingVo::icon)
                                                                 .Text(6, &StaticChongZhiJieJingVo::qudaoId);
  return layout;
}

const StaticChongZhiJieJingVo* StaticChongZhiJieJingPool::GetStaticDataVo(int32_t id) const {
  // The hotfix macro comes before the lookup's own work and names this very method with its
  // arguments in order. A lookup copied from another one has to change the name and the arguments
  // here as well.
  VEYRUN_HOTFIX(&StaticChongZhiJieJingPool::GetStaticDataVo, this, id);
  // With duplicate ids the earlier row wins, and the later one cannot be reached through this
  // lookup.
  return First([id](const StaticChongZhiJieJingVo& vo) { return vo.id == id; });
}

const TableLayout<StaticChongZhiVo>& StaticChongZhiVo::Layout() {
  // Each WhenMoreThan guards the column written just before it, so the two must be moved together.
  // A 13-cell row leaves the period, level and group fields at 0. A 14-cell row fills those three,
  // but 14 is not more than 14, so zhekou keeps its default of 100, the full price. A 15-cell row
  // fills them all.
  static const TableLayout<StaticChongZhiVo> layout = TableLayout<StaticChongZhiVo>()
                                                          .Int32(0, &StaticChongZhiVo::id)
                                                          .Int32(1, &StaticChongZhiVo::rmb)
                                                          .Int32(2, &StaticChongZhiVo::zuanshi)
                                                          .Int32(3, &StaticChongZhiVo::zensong)
                                                          .Text(4, &StaticChongZhiVo::desc)
                                                          .Text(5, &StaticChongZhiVo::icon)
                                                          .Int32(6, &StaticChongZhiVo::doubleTime)
                                                          .Int32(7, &StaticChongZhiVo::xuejing)
                                                          .Rewards(8, &StaticChongZhiVo::extraReward)
                                                          .Text(9, &StaticChongZhiVo::qudaoId)
                                                          .Int32(10, &StaticChongZhiVo::xiangou)
                                                          // A row of 12 or 13 cells ignores its tail.
                                                          .Int32(11, &StaticChongZhiVo::shiJianXianGou)
                                                          .WhenMoreThan(13)
                                                          .Int32(12, &StaticChongZhiVo::openLv)
                                                          .WhenMoreThan(13)
                                                          .Int32(13, &StaticChongZhiVo::chongZhiZu)
                                                          .WhenMoreThan(13)
                                                          .Int32(14, &StaticChongZhiVo::zhekou)
                                                          .WhenMoreThan(14);
  return layout;
}

const StaticChongZhiVo* StaticChongZhiPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChongZhiPool::GetStaticDataVo, this, id);
  return First([id](const StaticChongZhiVo& vo) { return vo.id == id; });
}

const TableLayout<StaticChongZhiActiveVo>& StaticChongZhiActiveVo::Layout() {
  static const TableLayout<StaticChongZhiActiveVo> layout = TableLayout<StaticChongZhiActiveVo>()
                                                                .Int32(0, &StaticChongZhiActiveVo::id)
                                                                .Int32(1, &StaticChongZhiActiveVo::activeType)
                                                                // Every piece a number: "" is an error.
                                                                .List(2, &StaticChongZhiActiveVo::param, '|', false)
                                                                .Rewards(3, &StaticChongZhiActiveVo::reward)
                                                                .Text(4, &StaticChongZhiActiveVo::desc)
                                                                .Int32(5, &StaticChongZhiActiveVo::week)
                                                                .Text(6, &StaticChongZhiActiveVo::icon)
                                                                .Int32(7, &StaticChongZhiActiveVo::dangci);
  return layout;
}

const StaticChongZhiActiveVo* StaticChongZhiActivePool::GetStaticDataVoById(int32_t id) const {
  VEYRUN_HOTFIX(&StaticChongZhiActivePool::GetStaticDataVoById, this, id);
  return First([id](const StaticChongZhiActiveVo& vo) { return vo.id == id; });
}

// One kind spans many rows, so this returns every match; an unknown kind gives an empty list. The
// pointers refer to rows of the pool and must not outlive it.
std::vector<const StaticChongZhiActiveVo*> StaticChongZhiActivePool::GetStaticDataVoByType(int32_t activeType) const {
  VEYRUN_HOTFIX(&StaticChongZhiActivePool::GetStaticDataVoByType, this, activeType);
  return All([activeType](const StaticChongZhiActiveVo& vo) { return vo.activeType == activeType; });
}

// Collects the reached steps by recharge total, then extends them by id. This relies on the table
// listing a tier's steps in ascending order with consecutive ids, because the last match stands
// for the highest step reached. The result holds pointers to pool rows, reached steps first.
std::vector<const StaticChongZhiActiveVo*> StaticChongZhiActivePool::GetStaticLeiChongVo(int32_t pay,
                                                                                         int32_t dangci) const {
  VEYRUN_HOTFIX(&StaticChongZhiActivePool::GetStaticLeiChongVo, this, pay, dangci);
  using Vo = StaticChongZhiActiveVo;
  std::vector<const Vo*> steps;
  // Tier 0 has to leave before the fallback below, which would otherwise compute 5986 as its first
  // id and look for steps 5986 to 5988.
  if (dangci == 0) return steps;
  // A step whose threshold equals the total counts as reached. The kind test matters because week
  // and dangci are columns shared by the other activity kinds.
  steps = All(
      [pay, dangci](const Vo& vo) { return vo.activeType == Vo::kLeiChong && vo.week <= pay && vo.dangci == dangci; });
  if (!steps.empty()) {
    // 64-bit: the ids after a last id near the top of 32 bits.
    const int64_t last = steps.back()->id;
    // Adds the next two steps as a preview of what comes after. If the last reached id is 6004,
    // ids 6005 and 6006 are tried.
    for (int64_t k = 1; k <= 2; ++k) {
      const int64_t next = last + k;
      // The next k would be larger still, so the loop can end here; the test also keeps the
      // narrowing cast below within range.
      if (next > INT32_MAX) break;
      const Vo* vo = GetStaticDataVoById(static_cast<int32_t>(next));
      // The tier test stops the preview at the end of a ladder. With 15 steps a tier, tier 1 runs
      // from 6001 to 6015; after 6015 the ids 6016 and 6017 belong to tier 2 and are left out. An
      // id missing from the table is skipped without a log entry.
      if (vo && vo->dangci == dangci) steps.push_back(vo);
    }
    return steps;
  }
  // The tier's first three ids; those the table lacks are left out.
  const int64_t first = int64_t{Vo::kStepsPerTier} * dangci + 5986;
  // Tier 1 gives 15 * 1 + 5986 = 6001, so ids 6001 to 6003 are tried; tier 2 starts at 6016. The
  // formula ties the code to the table's numbering: renumbering the ladder or changing the steps
  // per tier means changing it too. Rows found here are taken by id alone, without a check of
  // their kind or tier.
  for (int64_t id = first; id < first + 3; ++id) {
    // The tier comes from the caller and can push the id outside 32 bits: tier 200000000 gives
    // 3000005986. Such an id is treated as absent instead of being cut down to some other row's
    // id.
    const Vo* vo = id >= INT32_MIN && id <= INT32_MAX ? GetStaticDataVoById(static_cast<int32_t>(id)) : nullptr;
    if (vo) {
      steps.push_back(vo);
    } else {
      // Each absent id is logged on its own and the loop goes on, so an unknown tier logs three
      // errors and returns an empty list.
      Engine::Debug::LogError("StaticChongZhiActivePool.GetStaticLeiChongVo: tier " + std::to_string(dangci) +
                              " has no step " + std::to_string(id));
    }
  }
  return steps;
}

const TableLayout<StaticEveryDayCZRewVo>& StaticEveryDayCZRewVo::Layout() {
  static const TableLayout<StaticEveryDayCZRewVo> layout = TableLayout<StaticEveryDayCZRewVo>()
                                                               .Int32(0, &StaticEveryDayCZRewVo::id)
                                                               .Rewards(1, &StaticEveryDayCZRewVo::reward)
                                                               .Int32(2, &StaticEveryDayCZRewVo::needCZId)
                                                               .Text(3, &StaticEveryDayCZRewVo::desc);
  return layout;
}

const StaticEveryDayCZRewVo* StaticEveryDayCZRewPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEveryDayCZRewPool::GetStaticDataVo, this, id);
  return First([id](const StaticEveryDayCZRewVo& vo) { return vo.id == id; });
}

// Finds the step whose pack purchase governs the given step. If steps 1 and 4 name a pack and 2
// and 3 do not, id 3 yields step 1 and id 4 yields step 4 itself. The id does not have to exist in
// the table.
const StaticEveryDayCZRewVo* StaticEveryDayCZRewPool::GetThisDuanWeiNeedCZId(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEveryDayCZRewPool::GetThisDuanWeiNeedCZId, this, id);
  const StaticEveryDayCZRewVo* gate = nullptr;
  // The scan runs to the end and each match replaces the one before, so the last match in file
  // order wins. That is the nearest gate only while the rows are in ascending id order.
  for (const StaticEveryDayCZRewVo& vo : datapool)
    if (vo.id <= id && vo.needCZId > 0) gate = &vo;
  return gate;
}

const TableLayout<StaticShouChongVo>& StaticShouChongVo::Layout() {
  // This table has no id column: its four cells are all reward lists, and the pool has no lookup
  // by key.
  static const TableLayout<StaticShouChongVo> layout = TableLayout<StaticShouChongVo>()
                                                           .Rewards(0, &StaticShouChongVo::shouChongReward)
                                                           .Rewards(1, &StaticShouChongVo::yuekaReward)
                                                           .Rewards(2, &StaticShouChongVo::jikaReward)
                                                           .Rewards(3, &StaticShouChongVo::zskaReward);
  return layout;
}

const TableLayout<StaticShopVo>& StaticShopVo::Layout() {
  // Cell 2 is absent from the plain columns because ReadShopItem takes it, reporting a malformed
  // item itself. The numbers here are cell positions, so a column inserted in the table shifts
  // them, including the 2 inside that reader.
  static const TableLayout<StaticShopVo> layout = TableLayout<StaticShopVo>()
                                                      .Int32(0, &StaticShopVo::id)
                                                      .Int32(1, &StaticShopVo::shopId)
                                                      .Int32(3, &StaticShopVo::groupId)
                                                      .Int32(4, &StaticShopVo::costType)
                                                      .Int32(5, &StaticShopVo::price)
                                                      .Int32(6, &StaticShopVo::buyNum)
                                                      .Int32(7, &StaticShopVo::showRate)
                                                      .Int32(8, &StaticShopVo::sale)
                                                      .Text(9, &StaticShopVo::desc)
                                                      .Int32(10, &StaticShopVo::shuaxinType)
                                                      .With("item", ReadShopItem);
  return layout;
}

const StaticShopVo* StaticShopPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticShopPool::GetStaticDataVo, this, id);
  return First([id](const StaticShopVo& vo) { return vo.id == id; });
}

std::vector<const StaticShopVo*> StaticShopPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticShopPool::GetStaticDataVoByType, this, type);
  // The parameter is compared with the shop id, not with the cost or refresh type of the article.
  // A shop without articles gives an empty list.
  return All([type](const StaticShopVo& vo) { return vo.shopId == type; });
}

const TableLayout<StaticBuyGoldVo>& StaticBuyGoldVo::Layout() {
  static const TableLayout<StaticBuyGoldVo> layout = TableLayout<StaticBuyGoldVo>()
                                                         .Int32(0, &StaticBuyGoldVo::time)
                                                         .Int32(1, &StaticBuyGoldVo::gold)
                                                         .Int32(2, &StaticBuyGoldVo::rmb)
                                                         .Int32(3, &StaticBuyGoldVo::critRate);
  return layout;
}

const StaticBuyGoldVo* StaticBuyGoldPool::GetStaticDataVo(int32_t time) const {
  VEYRUN_HOTFIX(&StaticBuyGoldPool::GetStaticDataVo, this, time);
  // The match is exact, so a purchase number past the last row gives null and not the price of the
  // last row.
  return First([time](const StaticBuyGoldVo& vo) { return vo.time == time; });
}

const TableLayout<StaticZhanLingVo>& StaticZhanLingVo::Layout() {
  static const TableLayout<StaticZhanLingVo> layout = TableLayout<StaticZhanLingVo>()
                                                          .Int32(0, &StaticZhanLingVo::id)
                                                          .Int32(1, &StaticZhanLingVo::exp)
                                                          .Rewards(2, &StaticZhanLingVo::reward1)
                                                          .Rewards(3, &StaticZhanLingVo::reward2);
  return layout;
}

const StaticZhanLingVo* StaticZhanLingPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticZhanLingPool::GetStaticDataVo, this, id);
  // Looks up by level id and not by accumulated experience; a level past the end of the pass gives
  // null.
  return First([id](const StaticZhanLingVo& vo) { return vo.id == id; });
}

const TableLayout<StaticLingYuanGouVo>& StaticLingYuanGouVo::Layout() {
  // Cell 2, the delay, is left to ReadZeroBuyDelay so that a bad value becomes 0 while price and
  // rewards are read as usual.
  static const TableLayout<StaticLingYuanGouVo> layout = TableLayout<StaticLingYuanGouVo>()
                                                             .Int32(0, &StaticLingYuanGouVo::id)
                                                             .Int32(1, &StaticLingYuanGouVo::price)
                                                             .Rewards(3, &StaticLingYuanGouVo::reward)
                                                             .With("sec", ReadZeroBuyDelay);
  return layout;
}

const StaticLingYuanGouVo* StaticLingYuanGouPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticLingYuanGouPool::GetStaticDataVo, this, id);
  return First([id](const StaticLingYuanGouVo& vo) { return vo.id == id; });
}

const TableLayout<StaticQianDaoVo>& StaticQianDaoVo::Layout() {
  static const TableLayout<StaticQianDaoVo> layout =
      TableLayout<StaticQianDaoVo>().Int32(0, &StaticQianDaoVo::day).Rewards(1, &StaticQianDaoVo::drops);
  return layout;
}

const StaticQianDaoVo* StaticQianDaoPool::GetStaticDataVo(int32_t day) const {
  VEYRUN_HOTFIX(&StaticQianDaoPool::GetStaticDataVo, this, day);
  // Searches the rows of the pool it is called on, so the caller chooses the calendar by choosing
  // the pool. A day outside that calendar gives null.
  return First([day](const StaticQianDaoVo& vo) { return vo.day == day; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticChongZhiJieJingVo, StaticChongZhiJieJingPool>;
// The header's extern template declarations keep other translation units from instantiating these
// bases, so each one needs its definition here. Removing a line leaves its users with unresolved
// symbols at link time.
template class Tables::ListPool<StaticChongZhiVo, StaticChongZhiPool>;
template class Tables::ListPool<StaticChongZhiActiveVo, StaticChongZhiActivePool>;
template class Tables::ListPool<StaticEveryDayCZRewVo, StaticEveryDayCZRewPool>;
template class Tables::ListPool<StaticShouChongVo, StaticShouChongPool>;
template class Tables::ListPool<StaticShopVo, StaticShopPool>;
template class Tables::ListPool<StaticBuyGoldVo, StaticBuyGoldPool>;
template class Tables::ListPool<StaticZhanLingVo, StaticZhanLingPool>;
template class Tables::ListPool<StaticLingYuanGouVo, StaticLingYuanGouPool>;
template class Tables::ListPool<StaticQianDaoVo, StaticQianDaoPool>;
// Every pool instantiated above has its maker in this list too; the order of the lines has no
// effect.
template struct Tables::PoolMaker<StaticChongZhiPool>;
template struct Tables::PoolMaker<StaticBuyGoldPool>;
template struct Tables::PoolMaker<StaticShopPool>;
template struct Tables::PoolMaker<StaticQianDaoPool>;
template struct Tables::PoolMaker<StaticChongZhiActivePool>;
template struct Tables::PoolMaker<StaticShouChongPool>;
template struct Tables::PoolMaker<StaticChongZhiJieJingPool>;
template struct Tables::PoolMaker<StaticEveryDayCZRewPool>;
template struct Tables::PoolMaker<StaticLingYuanGouPool>;
template struct Tables::PoolMaker<StaticZhanLingPool>;

}  // namespace Veyrun
