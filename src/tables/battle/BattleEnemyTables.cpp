/*
 * Turns text rows of battle templates, enemy stats, battle maps and dungeon levels into typed
 * records, and finds them again by id or type. Each record's Layout ties cell numbers to fields;
 * the steps added through With handle what one binding can't express, such as a formation or a
 * grid. ReadSkills, MarkBoss and ReadGrid work on fields that the bindings fill, so they depend on
 * those having run first. A step that meets bad data reports the column through RowCells::Error
 * and returns false. The two TryParse methods assign their output only after every piece they use
 * has been read.
 */
#include "tables/battle/BattleEnemyTables.h"

#include <array>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Tables::kEmptyCell;
using Tables::RowCells;
using Tables::TableLayout;

namespace {

// The first `n` pieces of `text` split at `sep` into `pieces`; returns how many pieces the
// whole text has.
template <size_t N>
size_t SplitPieces(std::string_view text, char sep, std::array<std::string_view, N>& pieces) {
  // The result is the number of separators plus one: an empty text counts as one empty piece, and
  // "1|" as two. The pieces are views into the caller's characters, so they last only as long as
  // that text does.
  size_t count = 0;
  for (;;) {
    size_t at = text.find(sep);
    // Pieces beyond the array are counted but not stored, so the result may exceed N. With N = 4,
    // "1|2|3|4|5" stores four pieces and returns 5, which lets callers tell "exactly four" from
    // "at least four". On the last piece `at` is npos and substr takes the whole remainder.
    if (count < N) pieces[count] = text.substr(0, at);
    ++count;
    if (at == std::string_view::npos) return count;
    text.remove_prefix(at + 1);
  }
}

// Puts the name of the piece in front of the parser's own explanation, so an error tells which
// part of a packed cell is bad. A null `reason` drops the message but not the failure.
bool PieceInt(std::string_view piece, const char* what, int32_t& out, std::string* reason) {
  std::string why;
  if (NumberParse::Int32(piece, out, &why)) return true;
  if (reason) *reason = std::string(what) + ": " + why;
  return false;
}

}  // namespace

// ---- formation cell ----

bool EnemyBuZhenVo::TryParse(std::string_view cell, EnemyBuZhenVo& out, std::string* reason) {
  VEYRUN_HOTFIX(&EnemyBuZhenVo::TryParse, cell, out, reason);
  // Seven slots cover the longer form; further pieces only raise the count.
  std::array<std::string_view, 7> p;
  size_t count = SplitPieces(cell, '|', p);
  if (count < 6) {
    if (reason) *reason = "formation cell \"" + std::string(cell) + "\" needs six pieces";
    return false;
  }
  // Filled locally and copied to `out` at the end, so a failure at any piece leaves the caller's
  // object as it was.
  EnemyBuZhenVo vo;
  std::string why;
  if (!PieceInt(p[0], "position", vo.posId, reason) || !PieceInt(p[1], "enemy id", vo.enemyHeroId, reason))
    return false;
  if (!NumberParse::Float(p[2], vo.QiangHuaXiShu, &why)) {
    if (reason) *reason = "strength factor: " + why;
    return false;
  }
  if (!PieceInt(p[3], "skill level", vo.jiNengLv, reason) || !PieceInt(p[4], "level", vo.weijie, reason)) return false;
  // The count decides what the sixth piece means. In "7|1001|1.5|3|20|900" it is the power and
  // shenQiLv stays 0; in "7|1001|1.5|3|20|4|900" it is the artifact level 4, and the power 900
  // comes seventh.
  if (count > 6) {
    if (!PieceInt(p[5], "artifact level", vo.shenQiLv, reason) || !PieceInt(p[6], "power", vo.zhanli, reason))
      return false;
  } else if (!PieceInt(p[5], "power", vo.zhanli, reason)) {
    return false;
  }
  // Checked before the division, because C++ rounds towards zero: position -1 would give x = -1 in
  // row 0.
  if (vo.posId < 0) {
    if (reason) *reason = "position " + std::to_string(vo.posId) + " lies off the grid";
    return false;
  }
  // Position 42 becomes x = 2, y = 8, since 42 = 8 * 5 + 2.
  vo.x = vo.posId % kGridWidth;
  vo.y = vo.posId / kGridWidth;
  out = vo;
  return true;
}

// ---- battle template ----

namespace {

// Works in two stages: first it collects the filled cells, then it looks at the formation as a
// whole to decide whether it moves up. A single bad cell rejects the formation.
bool ReadFormation(StaticBattleEnemyVo& vo, const RowCells& cells) {
  constexpr int32_t kFirst = 1, kLast = 10;
  // Skipped empty cells make a fighter's index differ from its column. With only cells 1 and 3
  // filled this holds 1 and 3, so the row check below can still name column 3 for the second
  // fighter.
  std::array<int32_t, kLast - kFirst + 1> columnOf{};  // column of each kept formation cell
  vo.buZhenVos.clear();
  for (int32_t c = kFirst; c <= kLast; ++c) {
    if (!cells.Need(c)) return false;
    if (cells[c].empty()) continue;
    EnemyBuZhenVo cell;
    std::string reason;
    if (!EnemyBuZhenVo::TryParse(cells[c], cell, &reason)) {
      cells.Error(c, std::move(reason));
      return false;
    }
    columnOf[vo.buZhenVos.size()] = c;
    vo.buZhenVos.push_back(cell);
  }
  // Settled over the whole formation before anyone moves: one fighter in row 8 shifts the others
  // too, which keeps their places relative to each other.
  vo.tempIfChaoChu = false;
  for (const EnemyBuZhenVo& cell : vo.buZhenVos)
    if (cell.y >= StaticBattleEnemyVo::kShiftFromRow) vo.tempIfChaoChu = true;
  if (!vo.tempIfChaoChu) return true;
  // Runs before any y is changed, so a refusal names the cell by its written row. Rows 3 and 8
  // pass and become 2 and 7; rows 0 and 8 are refused, as row 0 would become -1.
  for (size_t i = 0; i < vo.buZhenVos.size(); ++i) {
    if (vo.buZhenVos[i].y == 0) {
      cells.Error(columnOf[i], "formation spans row 0 and row " + std::to_string(StaticBattleEnemyVo::kShiftFromRow) +
                                   " or below: moving it up one row leaves the grid");
      return false;
    }
  }
  // Only y moves. A fighter written at position 42 ends in row 7 while its posId stays 42, so
  // after a shift posId no longer equals x + 5y; use x and y for the place on the grid.
  for (EnemyBuZhenVo& cell : vo.buZhenVos) --cell.y;
  return true;
}

// Penetration and toughness: all four or none.
bool ReadPenetration(StaticBattleEnemyVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 19;
  if (!cells.Need(kCell)) return false;
  std::array<std::string_view, 4> p;
  // Any count other than four, an empty cell included, leaves the four fields untouched and still
  // accepts the row. Once there are exactly four, each must be a number or the row fails.
  if (SplitPieces(cells[kCell], '|', p) != 4) return true;
  std::string reason;
  if (!PieceInt(p[0], "physical penetration", vo.b_Phy_Pr, &reason) ||
      !PieceInt(p[1], "magic penetration", vo.b_Mag_Pr, &reason) ||
      !PieceInt(p[2], "physical toughness", vo.b_Phy_Rx, &reason) ||
      !PieceInt(p[3], "magic toughness", vo.b_Mag_Rx, &reason)) {
    cells.Error(kCell, std::move(reason));
    return false;
  }
  return true;
}

}  // namespace

// Cells 1 to 10 and 19 have no binding here because the formation and penetration steps read them
// directly. The static is built on the first call and shared by later ones, so rows don't pay for
// building it again.
const TableLayout<StaticBattleEnemyVo>& StaticBattleEnemyVo::Layout() {
  using V = StaticBattleEnemyVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::tempLateId)
                                           .Int32(11, &V::nianYaLv)
                                           .Float(12, &V::nianYaXiShu)
                                           .Int32(13, &V::zhanli)
                                           .Text(14, &V::mapName)
                                           .Int32(15, &V::mapDataId)
                                           .Int32(16, &V::weiJie)
                                           .List(17, &V::battleBuffIds, '#', false)
                                           .NoValue(kEmptyCell)
                                           .Text(18, &V::bgm)
                                           .With("formation", ReadFormation)
                                           .With("penetration", ReadPenetration);
  return layout;
}

std::string StaticBattleEnemyVo::MapModelAsset() const {
  VEYRUN_HOTFIX(&StaticBattleEnemyVo::MapModelAsset, this);
  // The default name gives "Model/BattleMap/xuedi".
  return "Model/BattleMap/" + mapName;
}

std::string StaticBattleEnemyVo::BgmAsset() const {
  VEYRUN_HOTFIX(&StaticBattleEnemyVo::BgmAsset, this);
  return "bgm/" + bgm;
}

const StaticBattleEnemyVo* StaticBattleEnemyPool::GetStaticDataVoById(int32_t templateId) const {
  VEYRUN_HOTFIX(&StaticBattleEnemyPool::GetStaticDataVoById, this, templateId);
  return First([templateId](const StaticBattleEnemyVo& vo) { return vo.tempLateId == templateId; });
}

// Gives a reference to the pool's own vector, not a copy, so it must not be used after the pool is
// gone.
const std::vector<StaticBattleEnemyVo>& StaticBattleEnemyPool::put_datapool() const {
  VEYRUN_HOTFIX(&StaticBattleEnemyPool::put_datapool, this);
  return datapool;
}

// ---- enemy stats ----

namespace {

constexpr size_t kNamedSkills = 5;

// Spreads the first five ids over the named fields by position. "11#12#13#14#15#16" gives
// pugongSkillId 11, dazhaoSkillId 12, the two xiaozhao fields 13 and 14, and shenqiSkillId 15; id
// 16 is found only in skillIds. The size test guards the fixed indexes, and its error names column
// 16, where the list comes from.
bool ReadSkills(StaticEnemyShuXingVo& vo, const RowCells& cells) {
  if (vo.skillIds.size() < kNamedSkills) {
    cells.Error(16, "needs five skill ids, has " + std::to_string(vo.skillIds.size()));
    return false;
  }
  vo.pugongSkillId = vo.skillIds[0];
  vo.dazhaoSkillId = vo.skillIds[1];
  vo.xiaozhaoSkillId1 = vo.skillIds[2];
  vo.xiaozhaoSkillId2 = vo.skillIds[3];
  vo.shenqiSkillId = vo.skillIds[4];
  return true;
}

// Derives the flag from a field already read, so it has nothing to reject. The flag is stored, not
// computed on demand: code that changes JingYingType later must set ifBoss as well.
bool MarkBoss(StaticEnemyShuXingVo& vo, const RowCells&) {
  vo.ifBoss = vo.JingYingType == StaticEnemyShuXingVo::kBossType;
  return true;
}

}  // namespace

// Cells 7 and 8 are each bound twice, so a single number fills both the wuli and the moFa field.
// The two hit-point fields are 64-bit, leaving room for values above 2147483647. Both steps need
// columns read here: skillIds for the named skills, JingYingType for the boss flag.
const TableLayout<StaticEnemyShuXingVo>& StaticEnemyShuXingVo::Layout() {
  using V = StaticEnemyShuXingVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Text(1, &V::name)
                                           .Int32(2, &V::color)
                                           .Int64(3, &V::initHp)
                                           .Int32(4, &V::gongJi)
                                           .Int32(5, &V::wuFang)
                                           .Int32(6, &V::faFang)
                                           .Int32(7, &V::wuliZengShang)
                                           .Int32(7, &V::moFaZengShang)
                                           .Int32(8, &V::wuLiJianShang)
                                           .Int32(8, &V::moFaJianShang)
                                           .Int32(9, &V::suDu)
                                           .Int32(10, &V::ChuShiNuQi)
                                           .Int32(11, &V::PuGongHuiNu)
                                           .Int32(12, &V::ShouJiHuiNu)
                                           .Int32(13, &V::ZhongZu)
                                           .Int32(14, &V::duty)
                                           .Int32(15, &V::gender)
                                           .List(16, &V::skillIds, '#', true)
                                           .Text(17, &V::icon)
                                           .Int32(18, &V::JingYingType)
                                           .Int64(19, &V::showBossHp)
                                           .Text(20, &V::icon2)
                                           .Int32(21, &V::modelRadiu)
                                           .Int32(22, &V::heroId)
                                           .NoValue(kEmptyCell)
                                           .Text(23, &V::shotName)
                                           .With("skills", ReadSkills)
                                           .With("boss", MarkBoss);
  return layout;
}

const StaticEnemyShuXingVo* StaticEnemyShuXingPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticEnemyShuXingPool::GetStaticDataVo, this, id);
  return First([id](const StaticEnemyShuXingVo& vo) { return vo.id == id; });
}

const std::vector<StaticEnemyShuXingVo>& StaticEnemyShuXingPool::GetAllEnemyShuXing() const {
  VEYRUN_HOTFIX(&StaticEnemyShuXingPool::GetAllEnemyShuXing, this);
  return datapool;
}

// ---- battle map ----

FloorPosVo::FloorPosVo(int32_t posX, int32_t posY, int32_t through) : pos_x(posX), pos_y(posY), throughId(through) {}

// A constructor can't return failure, so a bad text is logged instead. The member defaults are set
// before this body runs and TryParse leaves its target alone on failure, hence the zeros.
FloorPosVo::FloorPosVo(std::string_view text) {
  std::string reason;
  if (!TryParse(text, *this, &reason)) Engine::Debug::LogError("FloorPosVo: " + reason);
}

// At least three pieces are needed and later ones are ignored: "3|4|1|9" gives x = 3, y = 4 and
// walk code 1.
bool FloorPosVo::TryParse(std::string_view text, FloorPosVo& out, std::string* reason) {
  VEYRUN_HOTFIX(&FloorPosVo::TryParse, text, out, reason);
  std::array<std::string_view, 3> p;
  if (SplitPieces(text, '|', p) < 3) {
    if (reason) *reason = "grid cell \"" + std::string(text) + "\" needs x|y|walk code";
    return false;
  }
  // The type has no default constructor, so the zeros are spelled out.
  FloorPosVo vo(0, 0, 0);
  if (!PieceInt(p[0], "x", vo.pos_x, reason) || !PieceInt(p[1], "y", vo.pos_y, reason) ||
      !PieceInt(p[2], "walk code", vo.throughId, reason))
    return false;
  out = vo;
  return true;
}

namespace {

// Expands the digit string of cell 6 into listPos, using the width and height from cells 4 and 5.
bool ReadGrid(StaticGameMapVo& vo, const RowCells& cells) {
  constexpr int32_t kCell = 6;
  // The sides are checked before they are cast to size_t, where a negative one would turn into a
  // huge number. The limit also keeps the product w * h at 1048576 or less.
  if (vo.mapLW < 0 || vo.mapLW > StaticGameMapVo::kMaxSide) {
    cells.Error(4,
                "grid width " + std::to_string(vo.mapLW) + " outside 0.." + std::to_string(StaticGameMapVo::kMaxSide));
    return false;
  }
  if (vo.mapLH < 0 || vo.mapLH > StaticGameMapVo::kMaxSide) {
    cells.Error(5,
                "grid height " + std::to_string(vo.mapLH) + " outside 0.." + std::to_string(StaticGameMapVo::kMaxSide));
    return false;
  }
  if (!cells.Need(kCell)) return false;
  std::string_view text = cells[kCell];
  const size_t w = static_cast<size_t>(vo.mapLW), h = static_cast<size_t>(vo.mapLH);
  // Only a short text is an error; characters after the first w * h are ignored. A side of 0 needs
  // no digits and gives an empty grid.
  if (text.size() < w * h) {
    cells.Error(kCell, "grid needs " + std::to_string(w * h) + " digits, has " + std::to_string(text.size()));
    return false;
  }
  vo.listPos.clear();
  vo.listPos.reserve(w * h);
  // The text runs row by row, the list column by column. For width 3 and height 2, "012345" is
  // stored as 0, 3, 1, 4, 2, 5, so cell (x, y) is found at listPos[x * mapLH + y]. Swapping the
  // loops would break that index.
  for (size_t x = 0; x < w; ++x) {
    for (size_t y = 0; y < h; ++y) {
      char c = text[x + y * w];
      // Also guarantees that the subtraction below gives a code from 0 to 9.
      if (c < '0' || c > '9') {
        cells.Error(kCell, "grid cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is not a digit");
        return false;
      }
      vo.listPos.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y), c - '0');
    }
  }
  return true;
}

}  // namespace

// Cell 6 is left to the grid step, which needs mapLW and mapLH in place before it can judge the
// text's length.
const TableLayout<StaticGameMapVo>& StaticGameMapVo::Layout() {
  using V = StaticGameMapVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::tempLateId)
                                           .Text(1, &V::folMapName)
                                           .Text(2, &V::mapdesc)
                                           .Int32(3, &V::couldBuild_z)
                                           .Int32(4, &V::mapLW)
                                           .Int32(5, &V::mapLH)
                                           .With("grid", ReadGrid);
  return layout;
}

const StaticGameMapVo* StaticGameMapPool::GetStaticDataVoBuyId(int32_t templateId) const {
  VEYRUN_HOTFIX(&StaticGameMapPool::GetStaticDataVoBuyId, this, templateId);
  return First([templateId](const StaticGameMapVo& vo) { return vo.tempLateId == templateId; });
}

// ---- dungeon levels ----

const TableLayout<StaticFuBenVo>& StaticFuBenVo::Layout() {
  using V = StaticFuBenVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::type)
                                           .Text(2, &V::levelName)
                                           .Int32(3, &V::battleId)
                                           .Rewards(4, &V::drops)
                                           .Int32(5, &V::needLevel)
                                           .Int32(6, &V::tili)
                                           .Int32(7, &V::level)
                                           .Text(8, &V::icon);
  return layout;
}

// The pool is grouped by StaticFuBenVo::type, as its template arguments state, so the dungeon
// serves directly as the group key.
const std::vector<StaticFuBenVo>* StaticFuBenPool::GetStaticDataVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&StaticFuBenPool::GetStaticDataVoByType, this, type);
  return GetGroup(type);
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticBattleEnemyVo, StaticBattleEnemyPool>;
// The ListPool and GroupedPool lines answer the extern template declarations in the header. Users
// of these pools count on the definitions here, so dropping one can leave them with unresolved
// symbols at link time.
template class Tables::ListPool<StaticEnemyShuXingVo, StaticEnemyShuXingPool>;
template class Tables::ListPool<StaticGameMapVo, StaticGameMapPool>;
template class Tables::GroupedPool<StaticFuBenVo, int32_t, &StaticFuBenVo::type, StaticFuBenPool>;
template struct Tables::PoolMaker<StaticBattleEnemyPool>;
template struct Tables::PoolMaker<StaticEnemyShuXingPool>;
template struct Tables::PoolMaker<StaticGameMapPool>;
template struct Tables::PoolMaker<StaticFuBenPool>;

}  // namespace Veyrun
