/*
 * Describes how the cells of each hero table fill its row type, and answers lookups over the
 * loaded rows. Each Layout function builds its cell map once, and cells that depend on each other
 * go through a hand-written reader. The pools search their rows with a predicate and hand out
 * pointers into their own storage. Two pieces of state change after loading: the cached test-bench
 * list and the position of each hero's next voice clip. The template instantiations at the end
 * depend on the row types and pools being complete.
 */
#include "tables/hero/HeroTables.h"

#include <limits>
#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

// The tail past the voice clips: cell 38 (the voice actor) comes with cell 39, six ratings
// joined by "|". Rows without cell 38 keep zero ratings.
bool ReadRating(StaticHeroVo& vo, const RowCells& cells) {
  if (cells.size() <= 38) return true;
  if (!cells.Need(39)) return false;
  std::vector<std::string_view> pieces;
  std::string reason;
  if (!Tables::SplitList(cells[39], '|', false, pieces, reason)) {
    cells.Error(39, reason);
    return false;
  }
  // The count is checked before the loop because the loop indexes the rating array by piece, and a
  // seventh piece would write past its end.
  if (pieces.size() != vo.rating.size()) {
    cells.Error(39, "needs six ratings joined by \"|\", has " + std::to_string(pieces.size()));
    return false;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Ratings are written straight into the row, so a failure at the fourth piece leaves the first
    // three filled in. The error text counts ratings from 1.
    if (!NumberParse::Int32(pieces[i], vo.rating[i], &reason)) {
      cells.Error(39, "rating " + std::to_string(i + 1) + ": " + reason);
      return false;
    }
  }
  return true;
}

// Four groups of name, partners and bonus from cell 1 on. Partners "0#0" mean no bond; its
// other two cells are not looked at. A bonus "0|0" means none, and so does one that cannot be read.
bool ReadBonds(StaticHeroQingYiVo& vo, const RowCells& cells) {
  for (int32_t group = 0; group < 4; ++group) {
    // Each group takes three cells: group 0 uses cells 1 to 3 and group 3 uses cells 10 to 12.
    const int32_t nameCell = 1 + group * 3;
    const int32_t herosCell = nameCell + 1;
    const int32_t attsCell = nameCell + 2;
    // The bonus cell has the highest index of the three, so asking for it covers the two read
    // before it. It is asked for even when the group turns out to have no bond.
    if (!cells.Need(attsCell)) return false;
    std::string_view partners = cells[herosCell];
    if (partners == "0#0") continue;

    StaticHeroQingYiChildVo bond;
    // The index keeps the group's place in the table. If group 2 is empty, the bonds stored at
    // positions 0 and 1 can carry indexes 1 and 3, so a position in atts must not be taken for the
    // index.
    bond.index = group + 1;
    bond.name = std::string(cells[nameCell]);
    std::vector<std::string_view> pieces;
    std::string reason;
    if (!Tables::SplitList(partners, '#', false, pieces, reason)) {
      cells.Error(herosCell, reason);
      return false;
    }
    bond.heros.reserve(pieces.size());
    for (std::string_view piece : pieces) {
      int32_t heroId = 0;
      // A partner id that cannot be read fails the whole row, unlike an unreadable bonus, which
      // costs only the bonus.
      if (!NumberParse::Int32(piece, heroId, &reason)) {
        cells.Error(herosCell, reason);
        return false;
      }
      bond.heros.push_back(heroId);
    }
    std::string_view bonus = cells[attsCell];
    // An unreadable bonus is reported and the bond kept without one: it can still be activated.
    if (bonus != "0|0" && !Tables::ReadAttributes(bonus, bond.atts, reason)) {
      cells.Error(attsCell, reason);
      // Cleared so that entries read before the error cannot remain as a partial bonus.
      bond.atts.clear();
    }
    vo.atts.push_back(std::move(bond));
  }
  return true;
}

// Duties a test-bench slot takes: supports and assassins fit either slot.
bool FitsTestBenchSlot(int32_t duty, bool ifYuanCheng) {
  // This test comes before the flag is looked at, which is what lets these two duties fit both
  // slots. A duty named in none of the three tests fits neither slot.
  if (duty == HeroDutyDefine::FuZhu || duty == HeroDutyDefine::TuXi) return true;
  if (ifYuanCheng)
    return duty == HeroDutyDefine::ZhiLiao || duty == HeroDutyDefine::FaShi || duty == HeroDutyDefine::SheShou;
  return duty == HeroDutyDefine::TanKe || duty == HeroDutyDefine::ZhanShi;
}

// Bounds the draw loop in GetStaticDataVoByIndex, which would otherwise never end if no hero in
// the list fits the slot.
constexpr int32_t kTestBenchDraws = 20;
constexpr int32_t kTestBenchMinId = 80300000;  // ids up to this one are not on the test bench
// Ranks above this share its row: GetStaticDataVo(150) looks for level 140. Table rows beyond 140
// cannot be reached by that lookup until this is raised.
constexpr int32_t kMaxRankLookup = 140;

}  // namespace

// ---- Hero templates ----

const TableLayout<StaticHeroVo>& StaticHeroVo::Layout() {
  using V = StaticHeroVo;
  // A function-local static is built on the first call and shared by later ones. The numbers are
  // cell positions, so a column inserted in the table shifts every entry after it, including the
  // positions fixed in ReadRating. The voice cells at the tail carry a size condition, which lets
  // shorter rows load.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::color)
                                           .Int32(2, &V::star)
                                           .Text(3, &V::name)
                                           .Text(4, &V::juqing)
                                           .Text(5, &V::icon)
                                           .Attributes(6, &V::weiJieUp)
                                           .Attributes(7, &V::xingUp)
                                           .Attributes(8, &V::shenQiUp)
                                           .Attributes(9, &V::shenHuaUp)
                                           .Int32(10, &V::wuqiId)
                                           .Int32(11, &V::yifuId)
                                           .Int32(12, &V::shipinId)
                                           .Int32(13, &V::shouHuXingId)
                                           .Int32(14, &V::skillIdPuGong)
                                           .Int32(15, &V::skillIdZhuDong)
                                           .Int32(16, &V::skillIdBeiDong1)
                                           .Int32(17, &V::skillIdBeiDong2)
                                           .Int32(18, &V::skillIdShenQi)
                                           .Int32(19, &V::nuqi)
                                           .Int32(20, &V::huinuPuGong)
                                           .Int32(21, &V::huinuShouJi)
                                           .Int32(22, &V::sudu)
                                           .Int32(23, &V::zhongzu)
                                           .Int32(24, &V::gender)
                                           .Int32(25, &V::duty)
                                           .Text(26, &V::desc)
                                           .Text(27, &V::jianPing)
                                           .Int64(28, &V::suipianNeed)
                                           .Int32(29, &V::suipianNum)
                                           .Int32(30, &V::suipianId)
                                           .NotRead(31)
                                           .Text(32, &V::shotName)
                                           .Int32(33, &V::tongyongSuiPian)
                                           .Int32(34, &V::maxLevel)
                                           .FlagOne(35, &V::ifTuJianGuan)
                                           .FlagOne(36, &V::showUpConfig)
                                           .List(37, &V::showUpAudio, '#', false)
                                           .WhenMoreThan(37)
                                           .NoValue(Tables::kEmptyCell)
                                           .Text(38, &V::cv)
                                           .WhenMoreThan(38)
                                           .With("rating", ReadRating);
  return layout;
}

// Rows inside the loaded pool take turns through their clips, so repeated calls can return
// different strings. A copy of a row held elsewhere has no turn of its own and gives its first
// clip each time.
std::string StaticHeroVo::GetShowUpAudio() const {
  VEYRUN_HOTFIX(&StaticHeroVo::GetShowUpAudio, this);
  if (showUpAudio.empty()) return "";
  StaticDataPool* store = StaticDataPool::instance;
  // Ownership has to be settled first, because the pool finds the turn counter from the row's
  // position in its storage.
  if (store && store->staticHeroPool && store->staticHeroPool->Owns(this))
    return store->staticHeroPool->GetShowUpAudio(*this);
  return showUpAudio.front();
}

const StaticHeroVo* StaticHeroPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticDataVo, this, id);
  return First([id](const StaticHeroVo& vo) { return vo.id == id; });
}

// Takes a position in table order, not a hero id; anything outside the table gives null.
const StaticHeroVo* StaticHeroPool::GetStaticDataVoIndex(int32_t indexId) const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticDataVoIndex, this, indexId);
  if (indexId < 0 || static_cast<size_t>(indexId) >= datapool.size()) return nullptr;
  return &datapool[static_cast<size_t>(indexId)];
}

const StaticHeroVo* StaticHeroPool::GetStaticDataVoBySuiPianId(int32_t suiPianId) const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticDataVoBySuiPianId, this, suiPianId);
  return First([suiPianId](const StaticHeroVo& vo) { return vo.suipianId == suiPianId; });
}

// This lookup and the two below it list only heroes with ifTuJianGuan set. The lookups by id,
// position and suipianId ignore that flag.
std::vector<const StaticHeroVo*> StaticHeroPool::GetStaticHeroVoByZhongZu(int32_t zhongzu) const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticHeroVoByZhongZu, this, zhongzu);
  return All([zhongzu](const StaticHeroVo& vo) { return vo.ifTuJianGuan && vo.zhongzu == zhongzu; });
}

std::vector<const StaticHeroVo*> StaticHeroPool::GetAllHero() const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetAllHero, this);
  return All([](const StaticHeroVo& vo) { return vo.ifTuJianGuan; });
}

std::vector<const StaticHeroVo*> StaticHeroPool::GetStaticDataByColor(int32_t color) const {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticDataByColor, this, color);
  return All([color](const StaticHeroVo& vo) { return vo.ifTuJianGuan && vo.color == color; });
}

// The list is built on first use and then reused, so it must not be requested before the rows are
// loaded. It holds pointers into datapool, which reloading or moving the rows would leave
// dangling. An empty result is not remembered and is searched for again on the next call.
const std::vector<const StaticHeroVo*>& StaticHeroPool::GetAllCanUseHero() {
  VEYRUN_HOTFIX(&StaticHeroPool::GetAllCanUseHero, this);
  if (canCeShiHero.empty()) {
    // The lower bound is exclusive, and the two named ids are left out while 80400041 would pass.
    // The ifTuJianGuan flag plays no part here.
    canCeShiHero =
        All([](const StaticHeroVo& vo) { return vo.id > kTestBenchMinId && vo.id != 80400040 && vo.id != 80400042; });
  }
  return canCeShiHero;
}

// Draws at random until a hero fits the slot, then falls back to the first in the list. Null comes
// back only when the list is empty.
const StaticHeroVo* StaticHeroPool::GetStaticDataVoByIndex(bool ifYuanCheng, const RandomRange& random) {
  VEYRUN_HOTFIX(&StaticHeroPool::GetStaticDataVoByIndex, this, ifYuanCheng, random);
  const std::vector<const StaticHeroVo*>& heroes = GetAllCanUseHero();
  if (heroes.empty()) {
    Engine::Debug::LogError("StaticHeroPool: the test bench has no hero to draw");
    return nullptr;
  }
  const int32_t count = static_cast<int32_t>(heroes.size());
  if (random) {
    for (int32_t draw = 0; draw < kTestBenchDraws; ++draw) {
      // The upper bound is passed as the list size, so the source is expected to exclude it: with
      // 5 heroes, the usable picks are 0 to 4.
      const int32_t pick = random(0, count);
      // A pick outside the list counts as a failed draw.
      if (pick < 0 || pick >= count) continue;
      const StaticHeroVo* hero = heroes[static_cast<size_t>(pick)];
      // Heroes are drawn from the whole list and rejected by duty. If half of them fit and the
      // draws are uniform, 20 misses in a row happen about once in a million.
      if (FitsTestBenchSlot(hero->duty, ifYuanCheng)) return hero;
    }
  } else {
    Engine::Debug::LogError("StaticHeroPool: test-bench draw without a random source");
  }
  // Reached without a random source or after the last failed draw. This hero is not checked
  // against the slot, so callers cannot count on its duty matching.
  return heroes.front();
}

bool StaticHeroPool::Owns(const StaticHeroVo* row) const {
  VEYRUN_HOTFIX(&StaticHeroPool::Owns, this, row);
  if (!row || datapool.empty()) return false;
  // The built-in < gives no dependable answer for pointers into different arrays; std::less
  // defines a total order, which is needed because the row may live anywhere.
  const std::less<const StaticHeroVo*> before;
  // The range is half-open: the first row is owned, the address just past the last row is not.
  return !before(row, datapool.data()) && before(row, datapool.data() + datapool.size());
}

// Returns the hero's clips in turn, one per call: three clips play as first, second, third, then
// first again. The counter belongs to the row, so heroes do not disturb each other's order.
std::string StaticHeroPool::GetShowUpAudio(const StaticHeroVo& hero) {
  VEYRUN_HOTFIX(&StaticHeroPool::GetShowUpAudio, this, hero);
  if (hero.showUpAudio.empty()) return "";
  if (!Owns(&hero)) return hero.showUpAudio.front();
  // The counters run parallel to datapool and are created on first use, with new ones starting at
  // the first clip. The resize must come before the reference below is taken, since growing the
  // vector would invalidate it.
  if (showUpAudioIndex.size() < datapool.size()) showUpAudioIndex.resize(datapool.size(), 0);
  // Subtracting the pointers is defined only for a row inside datapool, which the Owns test above
  // has established.
  int32_t& next = showUpAudioIndex[static_cast<size_t>(&hero - datapool.data())];
  const int32_t count = static_cast<int32_t>(hero.showUpAudio.size());
  // Brings a counter back into range if it no longer suits the number of clips.
  if (next < 0 || next >= count) next = 0;
  std::string clip = hero.showUpAudio[static_cast<size_t>(next)];
  // Wraps at the end of the list; with a single clip the counter stays at 0.
  next = next + 1 < count ? next + 1 : 0;
  return clip;
}

// ---- Rank ----

const TableLayout<StaticHeroWeiJieVo>& StaticHeroWeiJieVo::Layout() {
  using V = StaticHeroWeiJieVo;
  // The level cell is the key for GetStaticDataVo, while lLevel groups several rows for
  // GetStaticDataVoLevel. The amounts in cell 4 are raw: HeroShuXingTool multiplies them by the
  // hero's weiJieUp.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::sLevel)
                                           .Int32(2, &V::lLevel)
                                           .Text(3, &V::name)
                                           .Attributes(4, &V::atts)
                                           .Rewards(5, &V::needResources)
                                           .Int32(6, &V::openLevel);
  return layout;
}

const StaticHeroWeiJieVo* StaticHeroWeiJiePool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticHeroWeiJiePool::GetStaticDataVo, this, level);
  // Only the upper end is held. A level below the first row is searched for as it is and not
  // raised to that row.
  const int32_t key = level > kMaxRankLookup ? kMaxRankLookup : level;
  return First([key](const StaticHeroWeiJieVo& vo) { return vo.level == key; });
}

std::vector<const StaticHeroWeiJieVo*> StaticHeroWeiJiePool::GetStaticDataVoLevel(int32_t lLevel) const {
  VEYRUN_HOTFIX(&StaticHeroWeiJiePool::GetStaticDataVoLevel, this, lLevel);
  return All([lLevel](const StaticHeroWeiJieVo& vo) { return vo.lLevel == lLevel; });
}

// ---- Star ----

const TableLayout<StaticHeroShengXingVo>& StaticHeroShengXingVo::Layout() {
  using V = StaticHeroShengXingVo;
  // The suipian cell is the cost of a single row; GetNeedSuiPian adds these up.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::sLevel)
                                           .Int32(2, &V::lLevel)
                                           .Attributes(3, &V::atts)
                                           .Int32(4, &V::suipian)
                                           .Rewards(5, &V::needResources);
  return layout;
}

// Needs an exact level, with no upper hold as in the rank lookup, so a star level past the table
// finds no row and contributes no attributes.
const StaticHeroShengXingVo* StaticHeroShengXingPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticHeroShengXingPool::GetStaticDataVo, this, level);
  return First([level](const StaticHeroShengXingVo& vo) { return vo.level == level; });
}

std::vector<const StaticHeroShengXingVo*> StaticHeroShengXingPool::GetStaticDataVoLevel(int32_t lLevel) const {
  VEYRUN_HOTFIX(&StaticHeroShengXingPool::GetStaticDataVoLevel, this, lLevel);
  return All([lLevel](const StaticHeroShengXingVo& vo) { return vo.lLevel == lLevel; });
}

// Sums the fragments of the given star level and all rows above it, wherever they stand in the
// table. With costs 10, 20 and 30 at levels 1 to 3, star 2 needs 50, and a star above the last row
// needs 0.
int32_t StaticHeroShengXingPool::GetNeedSuiPian(int32_t star) const {
  VEYRUN_HOTFIX(&StaticHeroShengXingPool::GetNeedSuiPian, this, star);
  int64_t sum = 0;
  for (const StaticHeroShengXingVo& vo : datapool)
    if (vo.level >= star) sum += vo.suipian;
  // 32-bit cells cannot overflow a 64-bit sum; the answer is held to the 32-bit range.
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
    Engine::Debug::LogError("StaticHeroShengXingPool: fragment sum " + std::to_string(sum) +
                            " is out of the 32-bit range");
    // The sign of the sum tells which end was passed, because a sum near zero cannot get here.
    return sum > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(sum);
}

// ---- Guardian star ----

const TableLayout<StaticHeroShouHuXingVo>& StaticHeroShouHuXingVo::Layout() {
  using V = StaticHeroShouHuXingVo;
  // A row holds two kinds of attributes: cell 1 grows with the guardian level, and cell 2 grants
  // fixed amounts once a level is reached.
  static const TableLayout<V> layout =
      TableLayout<V>().Int32(0, &V::id).Attributes(1, &V::atts).Bonuses(2, &V::extraAtts).Int32(3, &V::bossId);
  return layout;
}

// The key is the guardian id from the hero template, not a level. The level costs are in a
// separate table, read by the next row type.
const StaticHeroShouHuXingVo* StaticHeroShouHuXingPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticHeroShouHuXingPool::GetStaticDataVo, this, id);
  return First([id](const StaticHeroShouHuXingVo& vo) { return vo.id == id; });
}

const TableLayout<StaticHeroShouHuXingLevelVo>& StaticHeroShouHuXingLevelVo::Layout() {
  using V = StaticHeroShouHuXingLevelVo;
  // Cell 3 is the cost shared by all heroes; cells 4 to 7 each hold the extra cost of one zhongzu,
  // and GetNeedResource picks between them.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::sLevel)
                                           .Int32(2, &V::lLevel)
                                           .Rewards(3, &V::needResources)
                                           .Rewards(4, &V::renzuCost)
                                           .Rewards(5, &V::shouzuCost)
                                           .Rewards(6, &V::yiwangCost)
                                           .Rewards(7, &V::feilunCost);
  return layout;
}

// Works on a copy, so the table row stays unchanged. The shared cost comes first and the zhongzu's
// own cost after it; a zhongzu without a case pays the shared cost alone.
std::vector<DropVo> StaticHeroShouHuXingLevelVo::GetNeedResource(int32_t zhongzu) const {
  VEYRUN_HOTFIX(&StaticHeroShouHuXingLevelVo::GetNeedResource, this, zhongzu);
  std::vector<DropVo> cost = needResources;
  const std::vector<DropVo>* own = nullptr;
  switch (zhongzu) {
    case HeroZhongZu::RenZu: own = &renzuCost; break;
    case HeroZhongZu::ShouRen: own = &shouzuCost; break;
    case HeroZhongZu::YiWang: own = &yiwangCost; break;
    case HeroZhongZu::FeiLun: own = &feilunCost; break;
    default: break;
  }
  // The lists are joined, not merged: a resource in both appears twice, so a caller checking what
  // the player owns has to add the entries up.
  if (own) cost.insert(cost.end(), own->begin(), own->end());
  return cost;
}

const StaticHeroShouHuXingLevelVo* StaticHeroShouHuXingLevelPool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticHeroShouHuXingLevelPool::GetStaticDataVo, this, level);
  return First([level](const StaticHeroShouHuXingLevelVo& vo) { return vo.level == level; });
}

std::vector<const StaticHeroShouHuXingLevelVo*> StaticHeroShouHuXingLevelPool::GetStaticDataVoList(
    int32_t lLevel) const {
  VEYRUN_HOTFIX(&StaticHeroShouHuXingLevelPool::GetStaticDataVoList, this, lLevel);
  return All([lLevel](const StaticHeroShouHuXingLevelVo& vo) { return vo.lLevel == lLevel; });
}

int32_t StaticHeroShouHuXingLevelPool::GetStaticShouHuXingMaxLevel() const {
  VEYRUN_HOTFIX(&StaticHeroShouHuXingLevelPool::GetStaticShouHuXingMaxLevel, this);
  // Reads the last row instead of searching, so the answer is the highest level only while the
  // table is sorted by rising level. An empty table gives 0.
  return datapool.empty() ? 0 : datapool.back().level;
}

// ---- Bonds ----

const TableLayout<StaticHeroQingYiVo>& StaticHeroQingYiVo::Layout() {
  using V = StaticHeroQingYiVo;
  // The bond cells go through a hand-written reader because the partners cell decides whether its
  // neighbours are read at all.
  static const TableLayout<V> layout = TableLayout<V>().Int32(0, &V::templateId).With("bonds", ReadBonds);
  return layout;
}

const StaticHeroQingYiVo* StaticHeroQingYiPool::GetStaticDataVo(int32_t templateId) const {
  VEYRUN_HOTFIX(&StaticHeroQingYiPool::GetStaticDataVo, this, templateId);
  return First([templateId](const StaticHeroQingYiVo& vo) { return vo.templateId == templateId; });
}

// ---- Feature notices ----

const TableLayout<StaticHeroSystemOpenVo>& StaticHeroSystemOpenVo::Layout() {
  using V = StaticHeroSystemOpenVo;
  // Here the first cell is a level and the id comes second, unlike the hero and guardian tables.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::level)
                                           .Int32(1, &V::id)
                                           .Text(2, &V::name)
                                           .Text(3, &V::desc)
                                           .Text(4, &V::icon)
                                           .Int32(5, &V::color)
                                           .Int32(6, &V::xing);
  return layout;
}

// Finds the notices raised by one step up. The type says which value has just changed, and that
// value must match the row exactly, while the other may be left open with -1.
std::vector<const StaticHeroSystemOpenVo*> StaticHeroSystemOpenPool::GetStaticDataVo(int32_t type, int32_t level,
                                                                                     int32_t xing,
                                                                                     int32_t color) const {
  VEYRUN_HOTFIX(&StaticHeroSystemOpenPool::GetStaticDataVo, this, type, level, xing, color);
  return All([=](const StaticHeroSystemOpenVo& vo) {
    // The row's color is a minimum: a row with color 3 applies to heroes of color 3 and above, for
    // both types.
    if (vo.color > color) return false;
    // After a star step, a row with level -1 and xing 5 matches at any level, while a row with
    // level 40 and xing 5 needs both.
    if (type == kStarUp) return vo.level == -1 ? vo.xing == xing : vo.level == level && vo.xing == xing;
    // After a rank step the open value is xing instead: level 40 with xing -1 matches every hero
    // reaching 40. A level of -1 is no wildcard here, so rows meant for star steps alone stay
    // silent.
    if (type == kRankUp) return vo.xing == -1 ? vo.level == level : vo.level == level && vo.xing == xing;
    return false;
  });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticHeroVo, StaticHeroPool>;
template class Tables::ListPool<StaticHeroWeiJieVo, StaticHeroWeiJiePool>;
template class Tables::ListPool<StaticHeroShengXingVo, StaticHeroShengXingPool>;
template class Tables::ListPool<StaticHeroShouHuXingVo, StaticHeroShouHuXingPool>;
template class Tables::ListPool<StaticHeroShouHuXingLevelVo, StaticHeroShouHuXingLevelPool>;
template class Tables::ListPool<StaticHeroQingYiVo, StaticHeroQingYiPool>;
template class Tables::ListPool<StaticHeroSystemOpenVo, StaticHeroSystemOpenPool>;
// Each pool in this file has a ListPool line above and a PoolMaker line here, so a pool added to
// the file takes one of both.
template struct Tables::PoolMaker<StaticHeroPool>;
template struct Tables::PoolMaker<StaticHeroWeiJiePool>;
template struct Tables::PoolMaker<StaticHeroShengXingPool>;
template struct Tables::PoolMaker<StaticHeroShouHuXingPool>;
template struct Tables::PoolMaker<StaticHeroShouHuXingLevelPool>;
template struct Tables::PoolMaker<StaticHeroQingYiPool>;
template struct Tables::PoolMaker<StaticHeroSystemOpenPool>;

}  // namespace Veyrun
