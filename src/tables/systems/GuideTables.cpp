/*
 * Describes how the rows of six tutorial tables are read and answers lookups on the loaded rows.
 * Each Layout ties cell numbers to fields, and cells that need more than a plain column go to
 * reader functions attached with With. Rows end up in the pool's datapool in file order; the guide
 * pool alone filters them on the way in. The lookups then scan datapool, so a pool has to be
 * loaded before it can answer, and what they return are pointers to rows rather than copies.
 */
#include "tables/systems/GuideTables.h"

#include "base/HotFix.h"
#include "base/NumberParse.h"

namespace Veyrun {

using Tables::Lenient;
using Tables::RowCells;
using Tables::SplitCell;
using Tables::TableLayout;

// ---- guides ----

namespace {

// Reads one packet cell into an id and its parameters; cell number and fields are template
// arguments, so the start and confirm packets share this code. A missing cell gives false, while
// an unreadable one is reported and still gives true, which keeps the guide.
template <int32_t Cell, int32_t StaticGuideOpenVo::*Code, std::map<std::string, int32_t> StaticGuideOpenVo::*Params>
bool PacketCell(StaticGuideOpenVo& vo, const RowCells& cells) {
  if (!cells.Need(Cell)) return false;
  std::string reason;
  if (Tables::ReadPacketCell(cells[Cell], vo.*Code, vo.*Params, reason)) return true;
  // The guide stays, with no request to carry its id: it sends its own record instead.
  cells.Error(Cell, std::move(reason) + "; the guide sends its own record");
  // Id and parameters are reset together, so nothing a failed read may have left in either field
  // survives.
  vo.*Code = 0;
  (vo.*Params).clear();
  return true;
}

}  // namespace

const TableLayout<StaticGuideOpenVo>& StaticGuideOpenVo::Layout() {
  using V = StaticGuideOpenVo;
  // A function-local static: the layout is built on the first call, and later calls get the same
  // object. The numbers are zero-based cell positions, so inserting a column in the table means
  // renumbering here, including the template arguments of the With readers.
  static const TableLayout<V> layout =
      TableLayout<V>()
          .Text(1, &V::desc)
          .FlagOne(7, &V::forceGuide)
          .FlagTrue(8, &V::open)
          .With("id", Lenient<V, &V::id, 0>)
          .With("openCondition", Lenient<V, &V::openCondition, 2>)
          .With("openParam1", Lenient<V, &V::openParam1, 3>)
          .With("openParam2", Lenient<V, &V::openParam2, 4>)
          .With("conditionId", Lenient<V, &V::conditionId, 5>)
          .With("packetStep", Lenient<V, &V::packetStep, 6>)
          .With("startPacket", PacketCell<9, &V::injectStartPktId, &V::injectStartPktParams>)
          .With("confirmPacket", PacketCell<10, &V::injectConfirmPktId, &V::injectConfirmPktParams>);
  return layout;
}

void StaticGuideOpenPool::AddData(const Tables::TableLines& lines) {
  // The macro is given this method's own address and its arguments, so a rename or a new parameter
  // has to be carried over here too.
  VEYRUN_HOTFIX(&StaticGuideOpenPool::AddData, this, lines);
  Tables::ReadRows<StaticGuideOpenVo>(lines, [this](StaticGuideOpenVo&& row) {
    // Guides not in use are dropped at load. The pool can therefore hold fewer rows than the
    // table, and the lookups below cannot tell a closed guide from an unknown id.
    if (row.open) datapool.push_back(std::move(row));
  });
}

const StaticGuideOpenVo* StaticGuideOpenPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticGuideOpenPool::GetStaticDataVo, this, id);
  return First([id](const StaticGuideOpenVo& vo) { return vo.id == id; });
}

std::vector<const StaticGuideOpenVo*> StaticGuideOpenPool::GetStaticDataVoByCondition(int32_t conditionId) const {
  VEYRUN_HOTFIX(&StaticGuideOpenPool::GetStaticDataVoByCondition, this, conditionId);
  return All([conditionId](const StaticGuideOpenVo& vo) { return vo.conditionId == conditionId; });
}

// ---- steps ----

const TableLayout<StaticGuideStepVo>& StaticGuideStepVo::Layout() {
  using V = StaticGuideStepVo;
  // Lenient serves whole numbers, the float delayParam and the list openParam alike, because the
  // member pointer fixes the type. Together the entries cover cells 0 to 17 without a gap.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Text(6, &V::desc)
                                           .Text(11, &V::flyIcon)
                                           .Text(12, &V::flyDesc)
                                           .FlagTrue(13, &V::autoPlay)
                                           .FlagTrue(14, &V::continueGuide)
                                           .FlagTrue(15, &V::block3d)
                                           .FlagTrue(16, &V::nullContinue)
                                           .FlagTrue(17, &V::press)
                                           .With("id", Lenient<V, &V::id, 0>)
                                           .With("step", Lenient<V, &V::step, 1>)
                                           .With("openType", Lenient<V, &V::openType, 2>)
                                           .With("openParam", Lenient<V, &V::openParam, 3>)
                                           .With("posId", Lenient<V, &V::posId, 4>)
                                           .With("guideType", Lenient<V, &V::guideType, 5>)
                                           .With("param", Lenient<V, &V::param, 7>)
                                           .With("delayType", Lenient<V, &V::delayType, 8>)
                                           .With("delayParam", Lenient<V, &V::delayParam, 9>)
                                           .With("flyId", Lenient<V, &V::flyId, 10>);
  return layout;
}

std::vector<const StaticGuideStepVo*> StaticGuideStepPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticGuideStepPool::GetStaticDataVo, this, id);
  // Only the guide id is compared, so two rows with the same step number both come back.
  return All([id](const StaticGuideStepVo& vo) { return vo.id == id; });
}

// ---- guide rows of the simpler form ----

std::string StaticGuideVo::Unescape(std::string_view text) {
  VEYRUN_HOTFIX(&StaticGuideVo::Unescape, text);
  struct Escape {
    std::string_view from;
    std::string_view to;
  };
  // A cell cannot contain a plain comma because rows are split there, so the table writes a
  // backslash and a full-width comma instead. The byte sequences are the UTF-8 forms of that comma
  // and of the two curly quotes; without the backslash in front they stay as they are.
  static constexpr Escape kEscapes[] = {
      {"\\n", "\n"}, {"\\\xEF\xBC\x8C", ","}, {"\\\xE2\x80\x9C", "\""}, {"\\\xE2\x80\x9D", "\""}};
  std::string out(text);
  for (const Escape& e : kEscapes) {
    // The search resumes behind the inserted text, so a replacement is not scanned again in the
    // same pass. In a\nb, written with a real backslash, the match is at 1, two characters become
    // one, and the search goes on at 2.
    for (size_t at = 0; (at = out.find(e.from, at)) != std::string::npos; at += e.to.size())
      out.replace(at, e.from.size(), e.to);
  }
  return out;
}

namespace {

// Works on the field and not on the cell, so the Text column for cell 6 must have filled desc
// before this runs.
bool GuideDesc(StaticGuideVo& vo, const RowCells&) {
  vo.desc = StaticGuideVo::Unescape(vo.desc);
  return true;
}

// "pos" or "pos|anchor".
bool GuideTipPos(StaticGuideVo& vo, const RowCells& cells) {
  // The one cell that the plain columns of StaticGuideVo::Layout leave out, between 15 and 17.
  constexpr int32_t kCell = 16;
  if (!cells.Need(kCell)) return false;
  std::vector<std::string_view> p = SplitCell(cells[kCell], '|', false);
  // The anchor starts from the row's present value, so a cell with a position alone leaves it at
  // its default 0.
  int32_t pos = 0, anchor = vo.guideTipPosAnchor;
  // Parsing goes into locals, and the row is written only once everything has parsed: "120|2"
  // gives 120 and 2, while "120|x" leaves guideTipPos at -1. The size test must stay ahead of
  // p[1], which does not exist for a lone position.
  if (!NumberParse::Int32(p[0], pos) || (p.size() > 1 && !NumberParse::Int32(p[1], anchor))) {
    cells.Error(kCell, "tip position \"" + std::string(cells[kCell]) + "\" is not one or two whole numbers");
    return false;
  }
  vo.guideTipPos = pos;
  vo.guideTipPosAnchor = anchor;
  return true;
}

}  // namespace

const TableLayout<StaticGuideVo>& StaticGuideVo::Layout() {
  using V = StaticGuideVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::openType)
                                           .Int32(2, &V::openParam)
                                           .Int32(3, &V::system)
                                           .Text(4, &V::btnName)
                                           .Int32(5, &V::guideType)
                                           .Text(6, &V::desc)
                                           .Text(7, &V::reward)
                                           .List(8, &V::param, '|', true)
                                           .Int32(9, &V::goIndex)
                                           .Int32(10, &V::px)
                                           .Int32(11, &V::py)
                                           .Int32(12, &V::level)
                                           .FlagTrue(13, &V::skipSend)
                                           .Int32(14, &V::delayType)
                                           .Float(15, &V::delayParam)
                                           .Int32(17, &V::flyId)
                                           .Text(18, &V::flyIcon)
                                           .Text(19, &V::flyDesc)
                                           .FlagTrue(20, &V::autoPlay)
                                           .With("desc", GuideDesc)
                                           .With("tipPos", GuideTipPos);
  return layout;
}

const StaticGuideVo* StaticGuidePool::GetStaticDataVo(int32_t id, int32_t index) const {
  VEYRUN_HOTFIX(&StaticGuidePool::GetStaticDataVo, this, id, index);
  // The steps of a guide share its id, so goIndex is needed to single out one row; index 0 asks
  // for the guide's first row.
  return First([id, index](const StaticGuideVo& vo) { return vo.id == id && vo.goIndex == index; });
}

// Relies on the table's order, since each first row is compared with the row right after it,
// whatever that row's goIndex. With first rows at levels 1, 10 and 20, level 5 gives the row at 1.
// Level 10 does so too, because both bounds are inclusive and the earlier row wins. Level 25 falls
// through to the last row. An empty pool gives null.
const StaticGuideVo* StaticGuidePool::GetStaticDataVoByLevel(int32_t level) const {
  VEYRUN_HOTFIX(&StaticGuidePool::GetStaticDataVoByLevel, this, level);
  for (size_t i = 0; i < datapool.size(); ++i) {
    const StaticGuideVo& vo = datapool[i];
    if (vo.goIndex != 0) continue;
    // Must come before the next test, which reads datapool[i + 1]. The last row is returned
    // without looking at its own level.
    if (i + 1 == datapool.size()) return &vo;
    if (vo.level <= level && datapool[i + 1].level >= level) return &vo;
  }
  return nullptr;
}

// ---- battle triggers ----

const TableLayout<StaticBattleGuideVo>& StaticBattleGuideVo::Layout() {
  using V = StaticBattleGuideVo;
  // The two lists use different separators: "3|7" becomes the numbers 3 and 7, while eventParam is
  // cut at "#" into texts, so a "|" may stand inside one of its pieces.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::triggerType)
                                           .List(2, &V::triggerParam, '|', true)
                                           .Int32(3, &V::eventType)
                                           .List(4, &V::eventParam, '#', true)
                                           .Text(5, &V::timeLinePath)
                                           .Int32(6, &V::battleType)
                                           .Int32(7, &V::battleId);
  return layout;
}

std::vector<const StaticBattleGuideVo*> StaticBattleGuidePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBattleGuidePool::GetStaticDataVo, this, id);
  return All([id](const StaticBattleGuideVo& vo) { return vo.id == id; });
}

std::vector<const StaticBattleGuideVo*> StaticBattleGuidePool::GetStaticDataVoByBattleId(int32_t battleType,
                                                                                         int32_t battleId) const {
  VEYRUN_HOTFIX(&StaticBattleGuidePool::GetStaticDataVoByBattleId, this, battleType, battleId);
  // Battle ids are matched only together with their type, so the same battleId under another
  // battleType is not returned.
  return All([battleType, battleId](const StaticBattleGuideVo& vo) {
    return vo.battleType == battleType && vo.battleId == battleId;
  });
}

// ---- formation demonstrations ----

const TableLayout<StaticBuZhenGuideVo>& StaticBuZhenGuideVo::Layout() {
  using V = StaticBuZhenGuideVo;
  // The four pairs share one reader template that differs only in field and cell number; "120|45"
  // stands for the pair 120 and 45.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::skillType)
                                           .Int32(2, &V::camp)
                                           .Text(7, &V::desc)
                                           .With("skillPos", Tables::Pair<V, &V::skillPos, 3, '|'>)
                                           .With("skillSize", Tables::Pair<V, &V::skillSize, 4, '|'>)
                                           .With("startPos", Tables::Pair<V, &V::startPos, 5, '|'>)
                                           .With("endPos", Tables::Pair<V, &V::endPos, 6, '|'>);
  return layout;
}

const StaticBuZhenGuideVo* StaticBuZhenGuidePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticBuZhenGuidePool::GetStaticDataVo, this, id);
  return First([id](const StaticBuZhenGuideVo& vo) { return vo.id == id; });
}

// ---- exploration pointers ----

const TableLayout<StaticTanSuoGuideVo>& StaticTanSuoGuideVo::Layout() {
  using V = StaticTanSuoGuideVo;
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(1, &V::showId)
                                           .Int32(2, &V::disappearId)
                                           .Int32(3, &V::type)
                                           .Int32(4, &V::cellId)
                                           .Text(5, &V::desc);
  return layout;
}

const StaticTanSuoGuideVo* StaticTanSuoGuidePool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticTanSuoGuidePool::GetStaticDataVo, this, id);
  return First([id](const StaticTanSuoGuideVo& vo) { return vo.id == id; });
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticGuideOpenVo, StaticGuideOpenPool>;
// Each ListPool line answers an extern template declaration in the header. That declaration keeps
// other units from instantiating the class themselves, so dropping a line here can leave them with
// undefined symbols at link time.
template class Tables::ListPool<StaticGuideStepVo, StaticGuideStepPool>;
template class Tables::ListPool<StaticGuideVo, StaticGuidePool>;
template class Tables::ListPool<StaticBattleGuideVo, StaticBattleGuidePool>;
template class Tables::ListPool<StaticBuZhenGuideVo, StaticBuZhenGuidePool>;
template class Tables::ListPool<StaticTanSuoGuideVo, StaticTanSuoGuidePool>;
// Each of the six pools has its maker here as well as its ListPool line above; a further pool of
// this kind needs both.
template struct Tables::PoolMaker<StaticGuidePool>;
template struct Tables::PoolMaker<StaticBattleGuidePool>;
template struct Tables::PoolMaker<StaticTanSuoGuidePool>;
template struct Tables::PoolMaker<StaticGuideOpenPool>;
template struct Tables::PoolMaker<StaticGuideStepPool>;
template struct Tables::PoolMaker<StaticBuZhenGuidePool>;

}  // namespace Veyrun
