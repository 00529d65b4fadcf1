/*
 * Reads battle records from positional value lists and exposes their fields to Lua. A constant
 * table per layout ties a field name to a list position, a wire kind and a member pointer. One
 * template reader walks that table twice, first to check and then to write, and script
 * registration walks the same table to bind the same names. The timed records then derive a
 * catch-up rate from the server clock. Simple move and skill records have no table and are bound
 * field by field.
 */
#include "battle/fighter/LegacyBattleRecords.h"

#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"

namespace Veyrun {

namespace {

using KillInfos = std::vector<std::shared_ptr<BaseHeroKillInfo>>;

// The kind steers the check, while the member's type steers the write. The two must agree: a Time
// row on a 32-bit member would pass the check and then dereference a null pointer when written.
enum class Kind {
  Int32,
  Time,  // 64-bit epoch milliseconds
  Flag,
  Text,              // a text, or nothing for ""
  Thousandths,       // a 32-bit integer divided by 1000, truncated toward zero
  CountedInts,       // a count, then a list whose first count ints are appended
  CountedKillInfos,  // a count, then a list of that many value lists; 0 keeps the field
};

template <class R>
struct Position {
  // The name under which scripts see the field. Refusals are logged by position number, not by
  // this name.
  const char* name;
  // Index into the list. The two counted kinds also use the next index, where their list stands.
  size_t at;
  Kind kind;
  std::variant<int32_t R::*, int64_t R::*, bool R::*, std::string R::*, std::vector<int32_t> R::*, KillInfos R::*>
      member;
};

// A span lets tables of different lengths go through one reader. R cannot be deduced from a plain
// array passed as a span, which is why callers spell it out, as in ReadPositions<G>.
template <class R>
using Positions = std::span<const Position<R>>;

void LogRefused(const char* record, size_t at, const std::string& why) {
  Engine::Debug::LogError(std::string(record) + ".Update: position " + std::to_string(at) + ": " + why +
                          "; the record unchanged");
}

// Null both for a position past the end and for a value of another type. Nothing is converted: a
// 64-bit value at a 32-bit position is refused even if it would fit.
template <class V>
const V* As(const SerialList& al, size_t at) {
  return at < al.size() ? std::get_if<V>(&al[at].value) : nullptr;
}

// Tells apart the two cases that As folds into one null: a list that is too short, and a value of
// the wrong type, for which `kind` is the text.
const char* Missing(const SerialList& al, size_t at, const char* kind) {
  return at >= al.size() ? "beyond the end of the list" : kind;
}

// Declared ahead because the two readers call each other: a kill-info list holds records that are
// themselves positional lists. The nesting ends there, as the inner table has no counted position.
bool ReadKillInfos(const SerialList& list, int32_t count, KillInfos& out);

// Checks every position, then writes: a refused list changes nothing.
template <class R>
bool ReadPositions(R& record, const SerialList& al, Positions<R> positions, const char* name) {
  // Entries parsed during the check wait here until the write. There is one buffer for the whole
  // table, so a layout can have at most one CountedKillInfos position; a second would overwrite
  // the first.
  KillInfos built;
  for (const Position<R>& p : positions) {
    switch (p.kind) {
      case Kind::Int32:
      case Kind::Thousandths:
        // LogRefused returns nothing, so the comma expression logs first and then yields false as
        // the result.
        if (!As<int32_t>(al, p.at)) return LogRefused(name, p.at, Missing(al, p.at, "not a 32-bit integer")), false;
        break;
      case Kind::Time:
        if (!As<int64_t>(al, p.at)) return LogRefused(name, p.at, Missing(al, p.at, "not a 64-bit time")), false;
        break;
      case Kind::Flag:
        if (!As<bool>(al, p.at)) return LogRefused(name, p.at, Missing(al, p.at, "not a flag")), false;
        break;
      case Kind::Text:
        // An empty value is accepted in place of a text and is later written as an empty string.
        if (!As<std::string>(al, p.at) && !As<std::monostate>(al, p.at))
          return LogRefused(name, p.at, Missing(al, p.at, "not a text")), false;
        break;
      case Kind::CountedInts:
      case Kind::CountedKillInfos: {
        const int32_t* count = As<int32_t>(al, p.at);
        if (!count) return LogRefused(name, p.at, Missing(al, p.at, "not a 32-bit count")), false;
        // With a count of 0 or less the list position is not looked at, so it may be absent or
        // hold something else.
        if (*count <= 0) break;
        const SerialList* list = As<SerialList>(al, p.at + 1);
        if (!list) return LogRefused(name, p.at + 1, Missing(al, p.at + 1, "not a list")), false;
        // Too large a count is logged but not refused: count 5 with a list of 3 reads those 3. In
        // the opposite case the values beyond the count are ignored. The cast is sound because the
        // count is positive here.
        if (static_cast<size_t>(*count) > list->size())
          Engine::Debug::LogError(std::string(name) + ".Update: position " + std::to_string(p.at) + ": count " +
                                  std::to_string(*count) + " beyond the " + std::to_string(list->size()) +
                                  " values of its list; those there read");
        if (p.kind == Kind::CountedInts) {
          // The same clamp is computed again in the write pass. Both have to cover the same
          // elements, as the write dereferences them without a test.
          const size_t n = std::min(static_cast<size_t>(*count), list->size());
          for (size_t i = 0; i < n; ++i)
            if (!As<int32_t>(*list, i))
              return LogRefused(name, p.at + 1, "element " + std::to_string(i) + " not a 32-bit integer"), false;
        } else if (!ReadKillInfos(*list, *count, built)) {
          return LogRefused(name, p.at + 1, "an entry refused"), false;
        }
        break;
      }
    }
  }
  // The list is const and has passed the check, so the pointers from As are dereferenced directly
  // from here on. Any new kind needs its check above before it is written here.
  for (const Position<R>& p : positions) {
    // The lambda is instantiated once per member type, and `if constexpr` drops the branches whose
    // assignments would not compile for that type.
    std::visit(
        [&](auto member) {
          using V = std::remove_reference_t<decltype(record.*member)>;
          V& field = record.*member;
          if constexpr (std::is_same_v<V, int32_t>) {
            const int32_t value = *As<int32_t>(al, p.at);
            // Integer division: 12345 becomes 12, -1999 becomes -1 and -500 becomes 0.
            field = p.kind == Kind::Thousandths ? value / 1000 : value;
          } else if constexpr (std::is_same_v<V, int64_t>) {
            field = *As<int64_t>(al, p.at);
          } else if constexpr (std::is_same_v<V, bool>) {
            field = *As<bool>(al, p.at);
          } else if constexpr (std::is_same_v<V, std::string>) {
            // Null here means the empty value let through by the check; it clears a text left from
            // an earlier update.
            const std::string* text = As<std::string>(al, p.at);
            field = text ? *text : std::string();
          } else if constexpr (std::is_same_v<V, std::vector<int32_t>>) {
            const int32_t count = *As<int32_t>(al, p.at);
            // Leaves the lambda alone; the loop goes on with the next position.
            if (count <= 0) return;
            const SerialList& list = *As<SerialList>(al, p.at + 1);
            const size_t n = std::min(static_cast<size_t>(count), list.size());
            // Earlier elements stay: an update with 1 and 2 followed by one with 3 leaves 1, 2, 3.
            for (size_t i = 0; i < n; ++i) field.push_back(*As<int32_t>(list, i));
          } else {
            // Unlike the integer list, this one is replaced as a whole by the entries built during
            // the check.
            if (*As<int32_t>(al, p.at) > 0) field = std::move(built);
          }
        },
        p.member);
  }
  return true;
}

// The catch-up rate of a timed record, in the precision of its rate field.
template <class R>
void CatchUp(R& record) {
  // Without a data pool there is no server time, and the rate keeps its former value.
  DataPool* pool = DataPool::instance;
  if (!pool) return;
  const int64_t now = pool->GetServerTime();
  // A record that starts now or later has nothing to catch up, so its rate is left alone too.
  if (record.startTime >= now) return;
  using Rate = decltype(record.rate);
  // An end equal to now divides by zero: infinity, as IEEE arithmetic gives.
  record.rate = static_cast<Rate>(record.endTime - record.startTime) / static_cast<Rate>(record.endTime - now);
}

// These helpers pair a kind with its member type, so a wrong pairing fails to compile. Rows
// written out in braces lack that guard and need the pair checked by hand.
template <class R>
constexpr Position<R> I32(const char* name, size_t at, int32_t R::*m) {
  return {name, at, Kind::Int32, m};
}
// Takes the same member type as I32, so the compiler cannot catch a mix-up of the two; the field
// would be off by a factor of 1000.
template <class R>
constexpr Position<R> Milli(const char* name, size_t at, int32_t R::*m) {
  return {name, at, Kind::Thousandths, m};
}
template <class R>
constexpr Position<R> Stamp(const char* name, size_t at, int64_t R::*m) {
  return {name, at, Kind::Time, m};
}

using G = BattleGtcj;
// lastTime and rate are missing here because Update derives them. A row added to a table is both
// demanded from the list and offered to scripts, in the types that bind that table.
const Position<G> kGtcj[] = {I32("oprate", 0, &G::oprate),         I32("index", 1, &G::index),
                             Milli("targetX", 2, &G::targetX),     Milli("targetZ", 3, &G::targetZ),
                             Stamp("startTime", 4, &G::startTime), Stamp("endTime", 5, &G::endTime)};
using Z = BattleZdsx;
// Same layout as kGtcj, but member pointers belong to one class, so the table cannot be shared. X,
// Y, x1 and y1 are not read from the list.
const Position<Z> kZdsx[] = {I32("oprate", 0, &Z::oprate),         I32("index", 1, &Z::index),
                             Milli("targetX", 2, &Z::targetX),     Milli("targetZ", 3, &Z::targetZ),
                             Stamp("startTime", 4, &Z::startTime), Stamp("endTime", 5, &Z::endTime)};
using H = BattleHxzd;
// No oprate in front: the list starts with the two indices, while coordinates and times stand
// where kGtcj has them.
const Position<H> kHxzd[] = {I32("index", 0, &H::index),           I32("hxIndex", 1, &H::hxIndex),
                             Milli("targetX", 2, &H::targetX),     Milli("targetZ", 3, &H::targetZ),
                             Stamp("startTime", 4, &H::startTime), Stamp("endTime", 5, &H::endTime)};
using Zz = BattleZzzd;
// The times come before the damage, so positions 2 and 3 must hold 64-bit values and position 4 a
// 32-bit one.
const Position<Zz> kZzzd[] = {I32("attackIndex", 0, &Zz::attackIndex), I32("beAttackIndex", 1, &Zz::beAttackIndex),
                              Stamp("startTime", 2, &Zz::startTime), Stamp("endTime", 3, &Zz::endTime),
                              I32("damage", 4, &Zz::damage)};
using S = BattleSyzg;
const Position<S> kSyzg[] = {I32("attackIndex", 0, &S::attackIndex), I32("beAttackIndex", 1, &S::beAttackIndex),
                             Stamp("startTime", 2, &S::startTime), Stamp("endTime", 3, &S::endTime)};
using C = BattleChongFeng;
// A list of 1, 7, 9, 2500, -500 gives targetIndex 9, tX 2 and tY 0. There are no times, hence no
// rate.
const Position<C> kChongFeng[] = {I32("oprate", 0, &C::oprate), I32("index", 1, &C::index),
                                  I32("targetIndex", 2, &C::targetIndex), Milli("tX", 3, &C::tX),
                                  Milli("tY", 4, &C::tY)};
using X = BattleCcxj;
// All eight positions are required; a list that ends before skillId or targetIndex is refused.
const Position<X> kCcxj[] = {I32("oprate", 0, &X::oprate),     I32("index", 1, &X::index),
                             I32("xjIndex", 2, &X::xjIndex),   Milli("targetX", 3, &X::targetX),
                             Milli("targetY", 4, &X::targetY), Stamp("startTime", 5, &X::startTime),
                             I32("skillId", 6, &X::skillId),   I32("targetIndex", 7, &X::targetIndex)};
using A = BattleAreaStrike;
// The first six positions of kCcxj. Four script classes share this table through their common
// base.
const Position<A> kAreaStrike[] = {I32("oprate", 0, &A::oprate),     I32("index", 1, &A::index),
                                   I32("xjIndex", 2, &A::xjIndex),   Milli("targetX", 3, &A::targetX),
                                   Milli("targetY", 4, &A::targetY), Stamp("startTime", 5, &A::startTime)};
using Hh = BattleHhzd;
const Position<Hh> kHhzd[] = {I32("oprate", 0, &Hh::oprate), I32("index", 1, &Hh::index),
                              I32("targetIndex", 2, &Hh::targetIndex), Stamp("startTime", 3, &Hh::startTime)};
using J = BattleJzsj;
const Position<J> kJzsj[] = {I32("oprate", 0, &J::oprate), I32("index", 1, &J::index),
                             Stamp("startTime", 2, &J::startTime)};
using D = BattleDccj;
const Position<D> kDccj[] = {I32("oprate", 0, &D::oprate), I32("index", 1, &D::index)};
using L = BattleLshj;
// Values past the last named position are not looked at, so a longer list is accepted here as
// elsewhere; an empty one is refused.
const Position<L> kLshj[] = {I32("index", 0, &L::index)};
using Sc = BattleSceneSkill;
// Has an end but no start, so no catch-up rate can be formed from it.
const Position<Sc> kSceneSkill[] = {I32("attackIndex", 0, &Sc::attackIndex), I32("skillId", 1, &Sc::skillId),
                                    Stamp("endTime", 2, &Sc::endTime), Milli("targetX", 3, &Sc::targetX),
                                    Milli("targetY", 4, &Sc::targetY)};
using Y = BattleYhnh;
// The count stands at 3 and its list at 4, which is why a list of four values is enough when the
// count is 0.
const Position<Y> kYhnh[] = {I32("oprate", 0, &Y::oprate),
                             I32("index", 1, &Y::index),
                             Stamp("startTime", 2, &Y::startTime),
                             {"als", 3, Kind::CountedInts, &Y::als}};
using K = BattleKillShip;
// firstBlood must arrive as a bool; an integer 1 in its place refuses the whole list.
const Position<K> kKillShip[] = {I32("attackIndex", 0, &K::attackIndex),
                                 I32("beKillIndex", 1, &K::beKillIndex),
                                 I32("gold", 2, &K::gold),
                                 I32("killHeroNum", 3, &K::killHeroNum),
                                 I32("linkKillHeroNum", 4, &K::linkKillHeroNum),
                                 {"firstBlood", 5, Kind::Flag, &K::firstBlood}};
using B = BaseHeroKillInfo;
// The layout of one entry inside a kill-info list as well as of a record updated by itself.
const Position<B> kBaseHeroKillInfo[] = {
    I32("index", 0, &B::index),          I32("killHeroNum", 1, &B::killHeroNum),
    I32("deadNum", 2, &B::deadNum),      I32("helpNum", 3, &B::helpNum),
    {"equip", 4, Kind::Text, &B::equip}, I32("killSoldierNum", 5, &B::killSoldierNum)};
using Hk = BattleHeroKillInfo;
// Count at 0, then at 1 a list whose entries are lists in the layout of kBaseHeroKillInfo.
const Position<Hk> kHeroKillInfo[] = {{"als", 0, Kind::CountedKillInfos, &Hk::als}};
using Rv = BattleResultVo;
// level, the totals and meScore are not among the positions; this reader leaves them as they are.
const Position<Rv> kResult[] = {I32("roleId", 0, &Rv::roleId),
                                {"roleName", 1, Kind::Text, &Rv::roleName},
                                I32("camp", 2, &Rv::camp),
                                I32("pos", 3, &Rv::pos),
                                I32("judianTime", 4, &Rv::judianTime),
                                I32("lifeTime", 5, &Rv::lifeTime),
                                I32("totalScore", 6, &Rv::totalScore),
                                I32("killNum", 7, &Rv::killNum),
                                I32("killHomeNum", 8, &Rv::killHomeNum),
                                I32("score", 9, &Rv::score),
                                I32("gameLevelId", 10, &Rv::gameLevelId),
                                I32("rank", 11, &Rv::rank),
                                {"dropData", 12, Kind::Text, &Rv::dropData}};
using Bx = BattleBoxVo;
// The record's startTime is not in the list; Update takes it from the local clock.
const Position<Bx> kBox[] = {I32("id", 0, &Bx::id), I32("rmb", 1, &Bx::rmb)};
using Hv = BattleHeroVo;
const Position<Hv> kHero[] = {I32("templateId", 0, &Hv::templateId), I32("level", 1, &Hv::level),
                              I32("maxLevel", 2, &Hv::maxLevel), I32("pos", 3, &Hv::pos)};

// Called with a positive count. On failure `out` may be partly filled, which does no harm because
// the caller then refuses the whole list and discards it.
bool ReadKillInfos(const SerialList& list, int32_t count, KillInfos& out) {
  out.clear();
  const size_t n = std::min(static_cast<size_t>(count), list.size());
  for (size_t i = 0; i < n; ++i) {
    const SerialList* entry = As<SerialList>(list, i);
    auto info = std::make_shared<BaseHeroKillInfo>();
    // A bad position inside an entry is logged under the entry's own name, then again by the
    // caller as a refused entry. An entry that is no list at all gets the caller's message alone.
    if (!entry || !ReadPositions<B>(*info, *entry, kBaseHeroKillInfo, "BaseHeroKillInfo")) return false;
    out.push_back(std::move(info));
  }
  return true;
}

}  // namespace

bool BattleGtcj::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleGtcj::Update, this, al);
  if (!ReadPositions<G>(*this, al, kGtcj, "BattleGtcj")) return false;
  // Has to follow the read, so that it takes the new start; after a refused list neither lastTime
  // nor rate moves.
  lastTime = startTime;
  CatchUp(*this);
  return true;
}

bool BattleZdsx::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleZdsx::Update, this, al);
  if (!ReadPositions<Z>(*this, al, kZdsx, "BattleZdsx")) return false;
  lastTime = startTime;
  CatchUp(*this);
  return true;
}

bool BattleHxzd::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleHxzd::Update, this, al);
  if (!ReadPositions<H>(*this, al, kHxzd, "BattleHxzd")) return false;
  // The rate depends on the times just read, so it is computed after them and skipped on refusal.
  CatchUp(*this);
  return true;
}

bool BattleZzzd::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleZzzd::Update, this, al);
  if (!ReadPositions<Zz>(*this, al, kZzzd, "BattleZzzd")) return false;
  CatchUp(*this);
  return true;
}

bool BattleSyzg::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleSyzg::Update, this, al);
  if (!ReadPositions<S>(*this, al, kSyzg, "BattleSyzg")) return false;
  CatchUp(*this);
  return true;
}

bool BattleChongFeng::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleChongFeng::Update, this, al);
  return ReadPositions<C>(*this, al, kChongFeng, "BattleChongFeng");
}

bool BattleCcxj::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleCcxj::Update, this, al);
  return ReadPositions<X>(*this, al, kCcxj, "BattleCcxj");
}

bool BattleAreaStrike::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleAreaStrike::Update, this, al);
  // The name comes from the object, so the shared reader can log under the name it carries instead
  // of one fixed here.
  return ReadPositions<A>(*this, al, kAreaStrike, name_);
}

bool BattleHhzd::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleHhzd::Update, this, al);
  return ReadPositions<Hh>(*this, al, kHhzd, "BattleHhzd");
}

bool BattleJzsj::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleJzsj::Update, this, al);
  return ReadPositions<J>(*this, al, kJzsj, "BattleJzsj");
}

bool BattleDccj::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleDccj::Update, this, al);
  return ReadPositions<D>(*this, al, kDccj, "BattleDccj");
}

bool BattleLshj::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleLshj::Update, this, al);
  return ReadPositions<L>(*this, al, kLshj, "BattleLshj");
}

bool BattleSceneSkill::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleSceneSkill::Update, this, al);
  return ReadPositions<Sc>(*this, al, kSceneSkill, "BattleSceneSkill");
}

bool BattleYhnh::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleYhnh::Update, this, al);
  return ReadPositions<Y>(*this, al, kYhnh, "BattleYhnh");
}

bool BattleKillShip::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleKillShip::Update, this, al);
  return ReadPositions<K>(*this, al, kKillShip, "BattleKillShip");
}

// Serves a record updated by itself. Entries of a kill-info list go straight to ReadPositions and
// do not pass through this method.
bool BaseHeroKillInfo::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BaseHeroKillInfo::Update, this, al);
  return ReadPositions<B>(*this, al, kBaseHeroKillInfo, "BaseHeroKillInfo");
}

// A positive count replaces the whole list, even if it is shorter than before; a count of 0 leaves
// the former entries standing.
bool BattleHeroKillInfo::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleHeroKillInfo::Update, this, al);
  return ReadPositions<Hk>(*this, al, kHeroKillInfo, "BattleHeroKillInfo");
}

// The first entry with the index wins. Without a match the caller gets a fresh default record,
// never null; it is not added to the list, so changes made to it are not kept. A found entry is
// shared, and changes to it do show.
std::shared_ptr<BaseHeroKillInfo> BattleHeroKillInfo::GetInfo(int32_t index) const {
  VEYRUN_HOTFIX(&BattleHeroKillInfo::GetInfo, this, index);
  for (const auto& info : als)
    if (info->index == index) return info;
  return std::make_shared<BaseHeroKillInfo>();
}

bool BattleResultVo::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleResultVo::Update, this, al);
  return ReadPositions<Rv>(*this, al, kResult, "BattleResultVo");
}

bool BattleBoxVo::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleBoxVo::Update, this, al);
  if (!ReadPositions<Bx>(*this, al, kBox, "BattleBoxVo")) return false;
  // Engine time since startup, not the server's epoch time used by the timed records, so the two
  // must not be compared. It is stamped after a successful read only.
  startTime = Engine::Time::realtimeSinceStartup();
  return true;
}

bool BattleHeroVo::Update(const SerialList& al) {
  VEYRUN_HOTFIX(&BattleHeroVo::Update, this, al);
  return ReadPositions<Hv>(*this, al, kHero, "BattleHeroVo");
}

std::shared_ptr<HeroUseSkillVo> HeroUseSkillVo::CloneSkill() const {
  VEYRUN_HOTFIX(&HeroUseSkillVo::CloneSkill, this);
  // Copied field by field into an independent record; a field added to the class has to be added
  // here, or copies carry its default.
  auto copy = std::make_shared<HeroUseSkillVo>();
  copy->camp = camp;
  copy->heroId = heroId;
  copy->skillId = skillId;
  copy->enemyCamp1 = enemyCamp1;
  copy->enemyCamp2 = enemyCamp2;
  copy->targetIndex = targetIndex;
  copy->px = px;
  copy->py = py;
  return copy;
}

// --- scripts ---------------------------------------------------------------------------------

namespace {

// Gets the field type out of a member pointer, as there is no object to apply decltype to during
// registration. The primary template stays undefined, so anything but a member pointer fails to
// compile.
template <class M>
struct MemberOf;
template <class V, class R>
struct MemberOf<V R::*> {
  using type = V;
};

// The positional fields of R on class T (R itself or its base).
template <class T, class R>
Lua::ClassBuilder<T>& AddPositions(Lua::ClassBuilder<T>& builder, Positions<R> positions) {
  // The cast turns a pointer to a member of R into one of T, which is allowed when T is R or
  // derives from it; this binds inherited fields on the concrete class. The returned reference
  // lets callers chain fields that are not in the table.
  for (const Position<R>& p : positions) {
    std::visit(
        [&](auto member) {
          using V = typename MemberOf<decltype(member)>::type;
          // The list of kill infos is left out of the binding at compile time, so scripts do not
          // get that field from here.
          if constexpr (!std::is_same_v<V, KillInfos>) builder.template Field<V>(p.name, static_cast<V T::*>(member));
        },
        p.member);
  }
  return builder;
}

template <class T>
void RegisterAreaStrike(Lua::State& state, const char* name) {
  // T must derive from BattleAreaStrike. The builder is a named local because AddPositions takes
  // it by non-const reference.
  auto builder = state.RegisterClass<T>(name);
  AddPositions<T, A>(builder, kAreaStrike);
}

template <class T>
void RegisterCell(Lua::ClassBuilder<T>&& builder) {
  // The parameter binds to the temporary builder of the call; T needs members named x and y.
  builder.Field("x", &T::x).Field("y", &T::y);
}

}  // namespace

// The class names are the strings scripts use, independent of the C++ names, so changing one
// breaks the scripts that use it. The braces below end each builder's life before the next class
// is registered and let the name `b` be reused.
void LegacyBattleRecords::RegisterScripts(Lua::State& state) {
  RegisterCell(state.RegisterClass<BattleCell>("BattleCell"));
  {
    auto b = state.RegisterClass<G>("BattleGtcj");
    // Derived fields are chained by hand after the positional ones, since the table does not know
    // them.
    AddPositions<G, G>(b, kGtcj).Field("lastTime", &G::lastTime).Field("rate", &G::rate);
  }
  {
    auto b = state.RegisterClass<Z>("BattleZdsx");
    AddPositions<Z, Z>(b, kZdsx)
        .Field("lastTime", &Z::lastTime)
        .Field("rate", &Z::rate)
        .Field("X", &Z::X)
        .Field("Y", &Z::Y)
        .Field("x1", &Z::x1)
        .Field("y1", &Z::y1);
  }
  {
    auto b = state.RegisterClass<H>("BattleHxzd");
    AddPositions<H, H>(b, kHxzd).Field("rate", &H::rate);
  }
  {
    auto b = state.RegisterClass<Zz>("BattleZzzd");
    AddPositions<Zz, Zz>(b, kZzzd).Field("rate", &Zz::rate);
  }
  {
    auto b = state.RegisterClass<S>("BattleSyzg");
    AddPositions<S, S>(b, kSyzg).Field("rate", &S::rate);
  }
  {
    auto b = state.RegisterClass<C>("BattleChongFeng");
    AddPositions<C, C>(b, kChongFeng);
  }
  {
    auto b = state.RegisterClass<X>("BattleCcxj");
    AddPositions<X, X>(b, kCcxj);
  }
  // These four differ in class and script name, not in their positional fields.
  RegisterAreaStrike<BattleGzdl>(state, "BattleGzdl");
  RegisterAreaStrike<BattleGrxj>(state, "BattleGrxj");
  RegisterAreaStrike<BattleHmzd>(state, "BattleHmzd");
  RegisterAreaStrike<BattleSsxw>(state, "BattleSsxw");
  {
    auto b = state.RegisterClass<Hh>("BattleHhzd");
    AddPositions<Hh, Hh>(b, kHhzd);
  }
  {
    auto b = state.RegisterClass<J>("BattleJzsj");
    AddPositions<J, J>(b, kJzsj);
  }
  {
    auto b = state.RegisterClass<D>("BattleDccj");
    AddPositions<D, D>(b, kDccj);
  }
  {
    auto b = state.RegisterClass<L>("BattleLshj");
    AddPositions<L, L>(b, kLshj);
  }
  {
    auto b = state.RegisterClass<Sc>("BattleSceneSkill");
    AddPositions<Sc, Sc>(b, kSceneSkill);
  }
  {
    auto b = state.RegisterClass<Y>("BattleYhnh");
    AddPositions<Y, Y>(b, kYhnh);
  }
  {
    auto b = state.RegisterClass<K>("BattleKillShip");
    AddPositions<K, K>(b, kKillShip);
  }
  {
    auto b = state.RegisterClass<B>("BaseHeroKillInfo");
    AddPositions<B, B>(b, kBaseHeroKillInfo);
  }
  // Registered without fields: its one position is the kill-info list, which AddPositions would
  // skip.
  state.RegisterClass<Hk>("BattleHeroKillInfo");
  {
    auto b = state.RegisterClass<Rv>("BattleResultVo");
    AddPositions<Rv, Rv>(b, kResult)
        .Field("level", &Rv::level)
        .Field("totalGold", &Rv::totalGold)
        .Field("totalShengWang", &Rv::totalShengWang)
        .Field("totalExp", &Rv::totalExp)
        .Field("meScore", &Rv::meScore);
  }
  {
    auto b = state.RegisterClass<Bx>("BattleBoxVo");
    AddPositions<Bx, Bx>(b, kBox).Field("startTime", &Bx::startTime);
  }
  {
    auto b = state.RegisterClass<Hv>("BattleHeroVo");
    AddPositions<Hv, Hv>(b, kHero).Field("cdEnd", &Hv::cdEnd);
  }
  // From here on the records have no positional table in this code, so a new member reaches
  // scripts when it is added to its chain by hand.
  state.RegisterClass<BattleMove>("BattleMove").Field("target", &BattleMove::target);
  state.RegisterClass<BattleShanXian>("BattleShanXian").Field("target", &BattleShanXian::target);
  state.RegisterClass<ShipMoveVo>("ShipMoveVo")
      .Field("index", &ShipMoveVo::index)
      .Field("targetPos", &ShipMoveVo::targetPos)
      .Field("nowServerPos", &ShipMoveVo::nowServerPos)
      .Field("reset", &ShipMoveVo::reset);
  // The same eight fields that CloneSkill copies; keep the two in step.
  state.RegisterClass<HeroUseSkillVo>("HeroUseSkillVo")
      .Field("camp", &HeroUseSkillVo::camp)
      .Field("heroId", &HeroUseSkillVo::heroId)
      .Field("skillId", &HeroUseSkillVo::skillId)
      .Field("enemyCamp1", &HeroUseSkillVo::enemyCamp1)
      .Field("enemyCamp2", &HeroUseSkillVo::enemyCamp2)
      .Field("targetIndex", &HeroUseSkillVo::targetIndex)
      .Field("px", &HeroUseSkillVo::px)
      .Field("py", &HeroUseSkillVo::py);
  state.RegisterClass<SoldierUseSkillVo>("SoldierUseSkillVo")
      .Field("startIndex", &SoldierUseSkillVo::startIndex)
      .Field("skillId", &SoldierUseSkillVo::skillId)
      .Field("px", &SoldierUseSkillVo::px)
      .Field("py", &SoldierUseSkillVo::py)
      .Field("targetIndex", &SoldierUseSkillVo::targetIndex);
  state.RegisterClass<SoldierRunVo>("SoldierRunVo")
      .Field("index", &SoldierRunVo::index)
      .Field("endTime", &SoldierRunVo::endTime)
      .Field("overTime", &SoldierRunVo::overTime);
  state.RegisterClass<SoldierHadVo>("SoldierHadVo")
      .Field("index", &SoldierHadVo::index)
      .Field("num", &SoldierHadVo::num);
  state.RegisterClass<BattleJiTuiVo>("BattleJiTuiVo")
      .Field("index", &BattleJiTuiVo::index)
      .Field("targetPos", &BattleJiTuiVo::targetPos)
      .Field("spframe", &BattleJiTuiVo::spframe)
      .Field("skillId", &BattleJiTuiVo::skillId);
  // Binds x and z, not the x and y of RegisterCell, so it cannot go through that helper.
  state.RegisterClass<MMCellVo>("MMCellVo")
      .Field("pl", &MMCellVo::pl)
      .Field("pr", &MMCellVo::pr)
      .Field("x", &MMCellVo::x)
      .Field("z", &MMCellVo::z);
}

}  // namespace Veyrun
