/*
 * Reads the main-character rank table and the rank-boss table into typed rows and looks rows up in
 * them. Each layout ties column numbers to fields, and the experience and unlock cells go through
 * their own reader functions because they need checks beyond a plain conversion. Unlock text has a
 * strict path, which stops at the first bad piece and serves the table, and a lenient one, which
 * logs a bad piece and keeps the rest. Both rest on the same single-unlock parser, so they accept
 * the same syntax.
 */
#include "tables/hero/RankTables.h"

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::TableLayout;

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The exp cell is written as a 32-bit number; anything wider is a broken table, not a big rank.
bool ReadExp(StaticZhuJueWeiJieVo& vo, const RowCells& cells) {
  if (!cells.Need(1)) return false;
  // The field is 64-bit but the parser fills a 32-bit value, so the number passes through a local;
  // vo.exp keeps its old value when parsing fails.
  int32_t exp = 0;
  std::string reason;
  if (!NumberParse::Int32(cells[1], exp, &reason)) {
    cells.Error(1, reason);
    return false;
  }
  vo.exp = exp;
  return true;
}

bool ReadOpenParams(StaticZhuJueWeiJieVo& vo, const RowCells& cells) {
  if (!cells.Need(10)) return false;
  std::string reason;
  // TryGetList appends and does not clear, so anything left in the vector would be mixed with this
  // row's unlocks.
  vo.openParams.clear();
  if (!OpenParam::TryGetList(cells[10], vo.openParams, &reason)) {
    cells.Error(10, reason);
    return false;
  }
  // The count is taken after parsing, so empty pieces between "#" marks do not use up the limit,
  // and a list of exactly kMaxListItems entries passes.
  if (vo.openParams.size() > Tables::kMaxListItems) {
    cells.Error(10, "more than " + std::to_string(Tables::kMaxListItems) + " list items");
    return false;
  }
  return true;
}

}  // namespace

OpenParam::OpenParam(const std::string& str) {
  std::string reason;
  // TryParse assigns its output only on success, so a malformed string leaves type and num at 0.
  if (!TryParse(str, *this, &reason)) Engine::Debug::LogError("OpenParam: " + reason);
}

bool OpenParam::TryParse(std::string_view str, OpenParam& out, std::string* reason) {
  size_t bar = str.find('|');
  if (bar == std::string_view::npos) {
    if (reason) *reason = "unlock " + Quoted(str) + " needs type|num";
    return false;
  }
  std::string_view rest = str.substr(bar + 1);
  // Both numbers go into a local first; if the second one is bad, `out` has not been half
  // overwritten.
  OpenParam vo;
  std::string why;
  // The second number ends at the next "|" or at the end of the text: "3|1205|9" gives type 3 and
  // num 1205. The || stops at the first failure, so `why` describes that field.
  if (!NumberParse::Int32(str.substr(0, bar), vo.type, &why) ||
      !NumberParse::Int32(rest.substr(0, rest.find('|')), vo.num, &why)) {
    if (reason) *reason = "unlock " + Quoted(str) + ": " + why;
    return false;
  }
  out = vo;
  return true;
}

// Cuts at each "#" and appends to `out`: "3|101##4|7" yields two unlocks and passes over the empty
// middle piece. Empty text succeeds with nothing added. After a failure, the unlocks before the
// bad piece remain in `out`.
bool OpenParam::TryGetList(std::string_view str, std::vector<OpenParam>& out, std::string* reason) {
  while (true) {
    size_t hash = str.find('#');
    std::string_view piece = str.substr(0, hash);
    if (!piece.empty()) {
      OpenParam vo;
      if (!TryParse(piece, vo, reason)) return false;
      out.push_back(vo);
    }
    if (hash == std::string_view::npos) return true;
    str.remove_prefix(hash + 1);
  }
}

std::vector<OpenParam> OpenParam::GetList(const std::string& str) {
  VEYRUN_HOTFIX(&OpenParam::GetList, str);
  std::vector<OpenParam> list;
  std::string_view rest = str;
  while (true) {
    size_t hash = rest.find('#');
    std::string_view piece = rest.substr(0, hash);
    if (!piece.empty()) {
      OpenParam vo;
      std::string reason;
      if (TryParse(piece, vo, &reason)) {
        list.push_back(vo);
      } else {
        // The reason already quotes the bad piece; the whole string is added so the log also shows
        // which list it came from.
        Engine::Debug::LogError("OpenParam.GetList: skipped " + reason + " of " + Quoted(str));
      }
    }
    if (hash == std::string_view::npos) return list;
    rest.remove_prefix(hash + 1);
  }
}

// Twelve cells are required: the stamina cap in cell 11 is the last read column.
const TableLayout<StaticZhuJueWeiJieVo>& StaticZhuJueWeiJieVo::Layout() {
  // Built once, on the first call, and shared afterwards. Columns 1 and 10 are missing from the
  // chain because ReadExp and ReadOpenParams fetch them by index.
  static const TableLayout<StaticZhuJueWeiJieVo> layout = TableLayout<StaticZhuJueWeiJieVo>()
                                                              .Int32(0, &StaticZhuJueWeiJieVo::level)
                                                              .Int32(2, &StaticZhuJueWeiJieVo::bossId)
                                                              .Text(3, &StaticZhuJueWeiJieVo::weiJieName)
                                                              .Text(4, &StaticZhuJueWeiJieVo::desc)
                                                              .Text(5, &StaticZhuJueWeiJieVo::icon)
                                                              .Int32(6, &StaticZhuJueWeiJieVo::sLevel)
                                                              .Int32(7, &StaticZhuJueWeiJieVo::lLevel)
                                                              .Rewards(8, &StaticZhuJueWeiJieVo::rewards)
                                                              .Int32(9, &StaticZhuJueWeiJieVo::taskId)
                                                              .Int32(11, &StaticZhuJueWeiJieVo::tilishangxian)
                                                              .With("exp", ReadExp)
                                                              .With("openParams", ReadOpenParams);
  return layout;
}

const StaticZhuJueWeiJieVo* StaticZhuJueWeiJiePool::GetStaticDataVo(int32_t level) const {
  VEYRUN_HOTFIX(&StaticZhuJueWeiJiePool::GetStaticDataVo, this, level);
  return First([level](const StaticZhuJueWeiJieVo& vo) { return vo.level == level; });
}

const StaticZhuJueWeiJieVo* StaticZhuJueWeiJiePool::GetMaxStaticDataVo() const {
  VEYRUN_HOTFIX(&StaticZhuJueWeiJiePool::GetMaxStaticDataVo, this);
  // Relies on the file listing ranks in ascending order, since levels are not compared. The
  // pointer refers into datapool and is valid only as long as that row stays there.
  return datapool.empty() ? nullptr : &datapool.back();
}

const TableLayout<StaticZhuJueWeiJieBossVo>& StaticZhuJueWeiJieBossVo::Layout() {
  static const TableLayout<StaticZhuJueWeiJieBossVo> layout =
      TableLayout<StaticZhuJueWeiJieBossVo>().Int32(0, &StaticZhuJueWeiJieBossVo::bossId);
  return layout;
}

const StaticZhuJueWeiJieBossVo* StaticZhuJueWeiJieBossPool::GetStaticDataVo(int32_t bossId) const {
  VEYRUN_HOTFIX(&StaticZhuJueWeiJieBossPool::GetStaticDataVo, this, bossId);
  return First([bossId](const StaticZhuJueWeiJieBossVo& vo) { return vo.bossId == bossId; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticZhuJueWeiJieVo, StaticZhuJueWeiJiePool>;
// The header declares the list pools as extern templates, so other includers do not instantiate
// them; dropping a definition here would surface as unresolved symbols at link time.
template class Tables::ListPool<StaticZhuJueWeiJieBossVo, StaticZhuJueWeiJieBossPool>;
template struct Tables::PoolMaker<StaticZhuJueWeiJiePool>;
template struct Tables::PoolMaker<StaticZhuJueWeiJieBossPool>;

}  // namespace Veyrun
