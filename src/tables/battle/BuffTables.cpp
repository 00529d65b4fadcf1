/*
 * Reads the rows of three tables, two of buffs and one of StaticZhaoHuanVo, and finds a row by its
 * id. Single-value cells are bound to fields by number in each Layout. Two cells of
 * StaticZhaoHuanVo pack several values and go through steps of their own, which cut them up with
 * NextPiece. The steps differ in strictness: a skill cell must be complete, while a critical cell
 * with too few pieces is passed over without an error.
 */
#include "tables/battle/BuffTables.h"

#include <string_view>

#include "base/HotFix.h"
#include "base/NumberParse.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

const TableLayout<StaticBuffVo>& StaticBuffVo::Layout() {
  // A function static is initialised exactly once, even if two threads arrive together; later
  // calls return the same layout.
  static const TableLayout<StaticBuffVo> layout = TableLayout<StaticBuffVo>()
                                                      .Int32(0, &StaticBuffVo::buffId)
                                                      .Text(1, &StaticBuffVo::name)
                                                      .Int32(2, &StaticBuffVo::buffType)
                                                      .TextNullEmpty(3, &StaticBuffVo::url)
                                                      .FlagOne(4, &StaticBuffVo::ifOk)
                                                      .FlagOne(5, &StaticBuffVo::ifCanQuSan)
                                                      .Int32(6, &StaticBuffVo::buffAddType)
                                                      .FlagOne(7, &StaticBuffVo::ifShuaXin)
                                                      .Int32(8, &StaticBuffVo::maxAttch)
                                                      .FlagOne(9, &StaticBuffVo::effectiveForBoss)
                                                      .FlagOne(10, &StaticBuffVo::ifKongZhi)
                                                      .Int32(11, &StaticBuffVo::fxPosType)
                                                      .Text(12, &StaticBuffVo::urlUI)
                                                      .FlagOne(13, &StaticBuffVo::ifSurprise)
                                                      .Text(14, &StaticBuffVo::urlAudio)
                                                      .WhenMoreThan(14);
  return layout;
}

const StaticBuffVo* StaticBuffPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBuffPool::GetStaticDataVo, this, id);
  return First([id](const StaticBuffVo& vo) { return vo.buffId == id; });
}

// Cell 2 holds the parameters joined by '|', so "10|20|30" gives three entries, in the order
// ToPasSkiEftVo hands them on.
const TableLayout<StaticBattleBuffVo>& StaticBattleBuffVo::Layout() {
  // An empty parameter cell is no parameter; an empty piece inside one is a data error.
  static const TableLayout<StaticBattleBuffVo> layout = TableLayout<StaticBattleBuffVo>()
                                                            .Int32(0, &StaticBattleBuffVo::id)
                                                            .Int32(1, &StaticBattleBuffVo::buffType)
                                                            .List(2, &StaticBattleBuffVo::buffParams, '|', false)
                                                            .NoValue(Tables::kEmptyCell)
                                                            .Text(3, &StaticBattleBuffVo::name)
                                                            .Text(4, &StaticBattleBuffVo::icon)
                                                            .Text(5, &StaticBattleBuffVo::desc)
                                                            .Int32(6, &StaticBattleBuffVo::camp)
                                                            .Text(7, &StaticBattleBuffVo::fxUrl)
                                                            .FlagOne(8, &StaticBattleBuffVo::canUse)
                                                            .Text(9, &StaticBattleBuffVo::useDesc)
                                                            .FlagOne(10, &StaticBattleBuffVo::ifShowInUI);
  return layout;
}

// Only camp 1 counts as the player's; 0 and any other number do not.
bool StaticBattleBuffVo::IsPlayerCamp() const {
  VEYRUN_HOTFIX(&StaticBattleBuffVo::IsPlayerCamp, this);
  return camp == 1;
}

// Builds a new object on each call from the type and the parameters alone. The camp and the canUse
// flag are not carried over, so a caller that cares about them must check them on this row.
PasSkiEftVo StaticBattleBuffVo::ToPasSkiEftVo() const {
  VEYRUN_HOTFIX(&StaticBattleBuffVo::ToPasSkiEftVo, this);
  return PasSkiEftVo(buffType, buffParams);
}

const StaticBattleBuffVo* StaticBattleBuffPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBattleBuffPool::GetStaticDataVo, this, id);
  return First([id](const StaticBattleBuffVo& vo) { return vo.id == id; });
}

namespace {

// These two columns have no binding in StaticZhaoHuanVo::Layout; the steps below read them. The
// constants serve the read and the error message alike, so both name the same column.
constexpr int32_t kSkillCell = 12;
constexpr int32_t kCritCell = 17;

// The piece of `text` up to `sep`, and `text` moved past it.
std::string_view NextPiece(std::string_view& text, char sep, bool& more) {
  // Works as a cursor over `text`. Splitting "5|2#6|1" at '#', the first call returns "5|2",
  // leaves "6|1" and sets `more`; the second returns "6|1", leaves nothing and clears it.
  size_t at = text.find(sep);
  std::string_view piece = text.substr(0, at);
  // Tells an empty last piece from the end of the text: after "5#" one empty piece is still to
  // come, after "5" none is.
  more = at != std::string_view::npos;
  // Without a separator `at` is npos, and npos + 1 wraps to 0, which would leave the text in
  // place; hence the separate case.
  text.remove_prefix(more ? at + 1 : text.size());
  return piece;
}

// Cell 12: "id|level" pieces joined by "#"; every piece names both, so the cell lists at least
// one skill. Fields after the level are ignored.
bool ReadSkills(StaticZhaoHuanVo& vo, const RowCells& cells) {
  if (!cells.Need(kSkillCell)) return false;
  std::string_view cell = cells[kSkillCell];
  // The two lists run in parallel: the level at an index belongs to the skill at the same index.
  // "101|3#102|1" gives ids 101, 102 and levels 3, 1.
  vo.skillIds.clear();
  vo.skillLeves.clear();
  // Starts true so that an empty cell is still read as one empty piece, which then fails for want
  // of a level.
  bool more = true;
  while (more) {
    // Tested before each piece is read, so a list of exactly kMaxListItems passes and one more
    // piece rejects the row instead of being cut off.
    if (vo.skillIds.size() == Tables::kMaxListItems) {
      cells.Error(kSkillCell, "more than " + std::to_string(Tables::kMaxListItems) + " skills");
      return false;
    }
    std::string_view piece = NextPiece(cell, '#', more);
    bool hasLevel = false;
    std::string_view id = NextPiece(piece, '|', hasLevel);
    if (!hasLevel) {
      cells.Error(kSkillCell, "skill piece \"" + std::string(id) + "\" has no level");
      return false;
    }
    // Required by NextPiece but not looked at: "5|2|9" is skill 5 at level 2.
    bool rest = false;
    std::string_view level = NextPiece(piece, '|', rest);
    int32_t skillId = 0;
    int32_t skillLevel = 0;
    std::string reason;
    // Both numbers are read into locals before either is stored, so a bad level can't leave an id
    // without its partner.
    if (!NumberParse::Int32(id, skillId, &reason) || !NumberParse::Int32(level, skillLevel, &reason)) {
      cells.Error(kSkillCell, "skill piece: " + reason);
      return false;
    }
    vo.skillIds.push_back(skillId);
    vo.skillLeves.push_back(skillLevel);
  }
  return true;
}

// Cell 17: the four critical values, read only when the cell has at least four pieces.
bool ReadCrits(StaticZhaoHuanVo& vo, const RowCells& cells) {
  if (!cells.Need(kCritCell)) return false;
  std::string_view cell = cells[kCritCell];
  std::string_view pieces[4];
  // Stops at the fourth piece, so "10|20|30|40|50" uses the first four values. This differs from
  // the penetration cell of the battle templates, where a fifth piece makes the cell count as
  // unset.
  size_t count = 0;
  bool more = true;
  while (more && count < 4) pieces[count++] = NextPiece(cell, '|', more);
  // "10|20|30" ends here with the four fields untouched and the row accepted.
  if (count < 4) return true;
  // The order of this array is the order of the pieces in the cell; changing it would put values
  // into the wrong fields.
  int32_t* fields[4] = {&vo.zhwBaoJi, &vo.zhwBaoShang, &vo.zhwKangBao, &vo.zhwBaoShangDiKang};
  for (size_t i = 0; i < 4; ++i) {
    std::string reason;
    if (!NumberParse::Int32(pieces[i], *fields[i], &reason)) {
      // Counted from 1 for the reader, so a bad second piece is reported as critical value 2.
      cells.Error(kCritCell, "critical value " + std::to_string(i + 1) + ": " + reason);
      return false;
    }
  }
  return true;
}

}  // namespace

// The bindings skip cells 12 and 17, which belong to the skills and crits steps at the end of the
// chain.
const TableLayout<StaticZhaoHuanVo>& StaticZhaoHuanVo::Layout() {
  static const TableLayout<StaticZhaoHuanVo> layout = TableLayout<StaticZhaoHuanVo>()
                                                          .Int32(0, &StaticZhaoHuanVo::zhaoHuanId)
                                                          .Int32(1, &StaticZhaoHuanVo::maxHp)
                                                          .Int32(2, &StaticZhaoHuanVo::attack)
                                                          .Int32(3, &StaticZhaoHuanVo::phyDef)
                                                          .Int32(4, &StaticZhaoHuanVo::magDef)
                                                          .Int32(5, &StaticZhaoHuanVo::nuQiAtFirst)
                                                          .Int32(6, &StaticZhaoHuanVo::huiNuPuGong)
                                                          .Int32(7, &StaticZhaoHuanVo::huiNuShouJi)
                                                          .Int32(8, &StaticZhaoHuanVo::speed)
                                                          .Int32(9, &StaticZhaoHuanVo::zhongZu)
                                                          .Int32(10, &StaticZhaoHuanVo::xingBie)
                                                          .Int32(11, &StaticZhaoHuanVo::zhiYe)
                                                          .FlagOne(13, &StaticZhaoHuanVo::ifWuDi)
                                                          .FlagOne(14, &StaticZhaoHuanVo::ifZhanGeZi)
                                                          .FlagOne(15, &StaticZhaoHuanVo::ifCouldMove)
                                                          .Text(16, &StaticZhaoHuanVo::url)
                                                          .FlagOne(18, &StaticZhaoHuanVo::ifCanGetZhiLiao)
                                                          .With("skills", ReadSkills)
                                                          .With("crits", ReadCrits);
  return layout;
}

const StaticZhaoHuanVo* StaticZhaoHuanPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticZhaoHuanPool::GetStaticDataVo, this, id);
  return First([id](const StaticZhaoHuanVo& vo) { return vo.zhaoHuanId == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticBuffVo, StaticBuffPool>;
// An explicit instantiation compiles the template's ordinary members even where nothing here calls
// them, so a record type that doesn't fit its pool shows up as an error in this file.
template class Tables::ListPool<StaticBattleBuffVo, StaticBattleBuffPool>;
template class Tables::ListPool<StaticZhaoHuanVo, StaticZhaoHuanPool>;
template struct Tables::PoolMaker<StaticBuffPool>;
template struct Tables::PoolMaker<StaticBattleBuffPool>;
template struct Tables::PoolMaker<StaticZhaoHuanPool>;

}  // namespace Veyrun
