// The replay form of a fighter record: one table of keys drives both the reader and the writer,
// so the two cannot drift apart. The reader checks every key before it changes anything.

#include "battle/fighter/ActiveVo.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "core/LogText.h"
#include "platform/engine/Debug.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// How a key travels. The integer kinds take only JSON integers within their width; a number
// takes a real or an integer within 32 bits; a flag is a 32-bit integer, 1 meaning true; a
// coordinate is a 32-bit integer into single precision.
enum class Kind : uint8_t { Int32, Int64, Number, Flag, CoordX, CoordY, Attributes, Skills, Passives };

// The alternative held must fit the row's kind, because the reader and the writer fetch it with
// std::get, which throws std::bad_variant_access on a mismatch. List and coordinate rows hold
// std::monostate; both switches handle those by hand.
template <class V>
using M = V ActiveVo::*;
using Member = std::variant<std::monostate, M<int32_t>, M<int64_t>, M<double>, M<bool>>;

// One row drives three steps: the check in CheckValue, the assignment in CreateByJsonData and the
// output in GetJsonData. A new plain field needs only a row here; a new kind needs a case in all
// three switches.
struct Key {
  const char* key;
  Kind kind;
  Member member;
  bool written;  // false: read when present, never written
};

// In the order the writer emits them.
const Key kKeys[] = {
    {"atbs", Kind::Attributes, {}, true},
    {"skiVos", Kind::Skills, {}, true},
    {"bdVos", Kind::Passives, {}, true},
    {"tid", Kind::Int32, &ActiveVo::templateId, true},
    {"camp", Kind::Int32, &ActiveVo::initCamp, true},
    {"zz", Kind::Int32, &ActiveVo::zhongzu, true},
    {"index", Kind::Int32, &ActiveVo::index, true},
    {"inithp", Kind::Int64, &ActiveVo::initHp, true},
    {"hp", Kind::Int64, &ActiveVo::hp, true},
    {"gender", Kind::Int32, &ActiveVo::gender, true},
    {"duty", Kind::Int32, &ActiveVo::ActorDuty, true},
    {"a", Kind::Int32, &ActiveVo::viewRange, true},
    {"b", Kind::Number, &ActiveVo::xianShouSpeed, true},
    {"c", Kind::Int32, &ActiveVo::nuqiMax, true},
    {"d", Kind::Int32, &ActiveVo::nuqi, true},
    {"e", Kind::Int32, &ActiveVo::huiNuPuGong, true},
    {"f", Kind::Int32, &ActiveVo::huiNuBeHat, true},
    {"g", Kind::Int32, &ActiveVo::huiNuMeiMiao, true},
    {"h", Kind::Flag, &ActiveVo::ifBuZhenHero, true},
    {"i", Kind::Int32, &ActiveVo::infoIndex, true},
    {"j", Kind::Int32, &ActiveVo::infoHeroId, true},
    {"k", Kind::Flag, &ActiveVo::ifPlayer, true},
    {"l", Kind::Int32, &ActiveVo::jingYingType, true},
    {"m", Kind::Flag, &ActiveVo::ifCanMove, true},
    {"n", Kind::Int32, &ActiveVo::heroLv, true},
    {"o", Kind::Int32, &ActiveVo::nianYaLv, true},
    {"p", Kind::Number, &ActiveVo::nianYaXiShu, true},
    {"q", Kind::Int32, &ActiveVo::allInitAtk, true},
    {"r", Kind::Flag, &ActiveVo::ifBoss, true},
    {"s", Kind::CoordX, {}, true},
    {"t", Kind::CoordY, {}, true},
    {"u", Kind::Flag, &ActiveVo::ifShenHuaBoss, true},
    {"v", Kind::Int32, &ActiveVo::phy_RenXing, true},
    {"w", Kind::Int32, &ActiveVo::phy_PoRen, true},
    {"x", Kind::Int32, &ActiveVo::magic_RenXing, true},
    {"y", Kind::Int32, &ActiveVo::magic_PoRen, true},
    {"z", Kind::Int32, &ActiveVo::exc_radiu, true},
    {"excqh", Kind::Number, &ActiveVo::otherAttPercent, true},
    {"shBoss", Kind::Int32, &ActiveVo::shenHuaBossType, true},
    {"star", Kind::Int32, &ActiveVo::star, true},
    {"zhanli", Kind::Int32, &ActiveVo::zhanli, false},
};

std::string KeyText(const char* key) { return std::string("key \"") + key + "\""; }

// Returns false in every case, so a check can set its text and fail in one expression, as in `ok
// || Fail(why, ...)`.
bool Fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

bool IsInt32(const Json& v) { return JsonFields::Check(JsonKind::Int32, v, nullptr); }

// The 32-bit limit binds integers only: 3000000000 is refused, while 3000000000.0 is a real and
// passes.
bool IsNumber(const Json& v) { return v.is_number_float() || IsInt32(v); }

// The cast keeps the value only for a number that has passed IsInt32; a larger one would be
// narrowed silently.
int32_t AsInt32(const Json& v) { return static_cast<int32_t>(v.get<int64_t>()); }

// The number under a key already checked.
double AsNumber(const Json& v) { return v.is_number_float() ? v.get<double>() : static_cast<double>(AsInt32(v)); }

// An element object whose named keys are each well formed.
struct ElementKey {
  const char* key;
  bool (*ok)(const Json&);
  const char* expected;
};

// An empty array passes, which is how a passive without parameters travels.
bool IsNumberArray(const Json& v) {
  if (!v.is_array()) return false;
  for (const Json& e : v)
    if (!IsNumber(e)) return false;
  return true;
}

// Keys are tested in this order and the first bad one is reported. Further keys in an element are
// ignored by the check.
const ElementKey kAttributeKeys[] = {{"a", IsInt32, "not a 32-bit integer"},
                                     {"b", IsNumber, "not a number within 32 bits"},
                                     {"c", IsNumber, "not a number within 32 bits"}};
const ElementKey kSkillKeys[] = {{"a", IsInt32, "not a 32-bit integer"}, {"b", IsInt32, "not a 32-bit integer"}};
const ElementKey kPassiveKeys[] = {{"a", IsInt32, "not a 32-bit integer"},
                                   {"b", IsInt32, "not a 32-bit integer"},
                                   {"c", IsNumberArray, "not an array of numbers within 32 bits"}};

// The text set here continues the outer key's name, so the caller's message reads: key
// "skiVos"[2]: key "b" missing.
template <size_t N>
bool CheckList(const Json& v, const ElementKey (&keys)[N], std::string& why) {
  // The writer leaves an empty list null, so null has to pass as a list without elements.
  if (v.is_null()) return true;
  if (!v.is_array()) return Fail(why, ": neither null nor an array");
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string at = "[" + std::to_string(i) + "]: ";
    const Json& e = v[i];
    if (!e.is_object()) return Fail(why, at + "not a JSON object");
    for (const ElementKey& k : keys) {
      const Json* value = JsonFields::Find(e, k.key);
      if (!value) return Fail(why, at + KeyText(k.key) + " missing");
      if (!k.ok(*value)) return Fail(why, at + KeyText(k.key) + ": " + k.expected);
    }
  }
  return true;
}

// Sets `why` only on failure, and only to the tail of the message; CreateByJsonData puts the key's
// name in front.
bool CheckValue(Kind kind, const Json& v, std::string& why) {
  switch (kind) {
    // A flag is checked for width alone: 2 passes here and is later read as false.
    case Kind::Int32:
    case Kind::Flag:
    case Kind::CoordX:
    case Kind::CoordY: return IsInt32(v) || Fail(why, ": not a 32-bit integer");
    case Kind::Int64: return JsonFields::Check(JsonKind::Int64, v, nullptr) || Fail(why, ": not a 64-bit integer");
    case Kind::Number: return IsNumber(v) || Fail(why, ": not a number within 32 bits");
    case Kind::Attributes: return CheckList(v, kAttributeKeys, why);
    case Kind::Skills: return CheckList(v, kSkillKeys, why);
    case Kind::Passives: return CheckList(v, kPassiveKeys, why);
  }
  return Fail(why, ": unknown kind");
}

// A list key's elements; none for null.
const Json& Elements(const Json& v) {
  // Static, because the function returns a reference that the caller's loop goes on using after
  // the call.
  static const Json kNone = Json::array();
  return v.is_array() ? v : kNone;
}

// A coordinate travels without a fraction when it has none; one with a fraction is written as
// it is and cannot be read back.
Json CoordJson(float c) {
  const double d = static_cast<double>(c);
  // The bound lies below 2^63, about 9.22e18, so the cast to int64_t is defined. 12.0 is written
  // as 12, while 12.5 fails the trunc test and stays a real.
  if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e18) return static_cast<int64_t>(d);
  return d;
}

}  // namespace

// Works in two passes over kKeys: the first only checks, the second only assigns, so a bad last
// key cannot leave a half-read record. The second pass relies on the table order, since passives
// look up skills read before them.
bool ActiveVo::CreateByJsonData(const Json& obj, std::string* reason) {
  VEYRUN_HOTFIX(&ActiveVo::CreateByJsonData, this, obj, reason);
  std::string why;
  // The text goes either to the caller or to the log, not to both.
  auto fail = [&](std::string text) {
    if (reason) {
      *reason = std::move(text);
    } else {
      Engine::Debug::LogError("ActiveVo.CreateByJsonData: " + SafeLogText(text));
    }
    return false;
  };
  if (!JsonFields::IsObject(obj)) return fail("a fighter is not a JSON object");
  for (const Key& k : kKeys) {
    const Json* value = JsonFields::Find(obj, k.key);
    if (!value) {
      // An optional key that is absent is skipped in both passes, so its field keeps the value it
      // had before the call.
      if (!k.written) continue;
      return fail(KeyText(k.key) + " missing");
    }
    if (!CheckValue(k.kind, *value, why)) return fail(KeyText(k.key) + why);
  }

  // Every key is well formed: the record changes only now.
  for (const Key& k : kKeys) {
    const Json* value = JsonFields::Find(obj, k.key);
    if (!value) continue;
    const Json& v = *value;
    switch (k.kind) {
      case Kind::Attributes:
        atbVoList.clear();
        // operator[] on a const Json must not be given a missing key, so this access depends on
        // CheckList having found "a", "b" and "c" in the element.
        for (const Json& e : Elements(v)) atbVoList.emplace_back(AsInt32(e["a"]), AsNumber(e["b"]), AsNumber(e["c"]));
        break;
      case Kind::Skills:
        battleSkillVos.clear();
        // Cleared together with the skills, since its entries refer to the skills being replaced.
        rowlessSkills_.clear();
        for (const Json& e : Elements(v)) {
          auto skill = std::make_shared<BattleSkillVo>(e);
          // Without a table row the skill has no row id to write back, so the id and level are
          // kept beside it. This must come before the move below, which leaves `skill` empty.
          if (!skill->staticSkillVo) rowlessSkills_.push_back(RowlessSkill{skill, AsInt32(e["a"]), AsInt32(e["b"])});
          battleSkillVos.push_back(std::move(skill));
        }
        break;
      case Kind::Passives:
        beiDongEfts.clear();
        // battleSkillVos already holds the new skills here, because "skiVos" stands before "bdVos"
        // in kKeys. With the rows swapped, passives would be tied to the skills of the previous
        // record.
        for (const Json& e : Elements(v)) {
          const int32_t fromId = AsInt32(e["a"]);
          auto passive = std::make_shared<BeiDongVo>();
          // The last skill on that row; a skill without row is nobody's source.
          for (const std::shared_ptr<BattleSkillVo>& skill : battleSkillVos)
            if (skill && skill->staticSkillVo && skill->staticSkillVo->id == fromId) passive->fromSkiVo = skill;
          passive->beiDongType = AsInt32(e["b"]);
          auto parms = std::make_shared<std::vector<double>>();
          for (const Json& p : e["c"]) parms->push_back(AsNumber(p));
          passive->skiParms = std::move(parms);
          // These three values do not travel in the replay form, so a passive that was read starts
          // from the same fixed values whatever it had done before.
          passive->useCiShu = 0;
          passive->oldTakeEftTime = -9999;
          passive->cdFrame = 0;
          beiDongEfts.push_back(std::move(passive));
        }
        break;
      case Kind::CoordX:
      case Kind::CoordY: {
        // "s" and "t" arrive as separate keys, and the second finds the position the first one
        // made. A position that already exists is changed in place, so other holders of the
        // pointer see the new coordinates.
        if (!initPosV2) initPosV2 = BattleV2::New();
        // Single precision holds integers exactly up to 16777216; 16777217 would be rounded.
        const float c = static_cast<float>(AsInt32(v));
        (k.kind == Kind::CoordX ? initPosV2->x : initPosV2->y) = c;
        break;
      }
      case Kind::Int32: *this.*std::get<M<int32_t>>(k.member) = AsInt32(v); break;
      case Kind::Int64: *this.*std::get<M<int64_t>>(k.member) = v.get<int64_t>(); break;
      case Kind::Number: *this.*std::get<M<double>>(k.member) = AsNumber(v); break;
      case Kind::Flag: *this.*std::get<M<bool>>(k.member) = AsInt32(v) == 1; break;
    }
  }
  // Has to follow the loop, as it works from the camp, hit points and template id just read.
  DeriveFromTables();
  return true;
}

Json ActiveVo::GetJsonData() const {
  VEYRUN_HOTFIX(&ActiveVo::GetJsonData, this);
  Json obj = Json::object();
  for (const Key& k : kKeys) {
    if (!k.written) continue;
    // Starts as null for each key. push_back turns null into an array, so a list becomes one with
    // its first element.
    Json v;
    switch (k.kind) {
      case Kind::Attributes:
        for (const AttributeVo& a : atbVoList)
          v.push_back(Json{{"a", a.attLogic}, {"b", a.attValue}, {"c", a.addValue}});
        break;
      case Kind::Skills:
        // A null entry is still written, with id 0 and level 0, so the skills after it keep their
        // positions. Null passives, in contrast, are dropped.
        for (const std::shared_ptr<BattleSkillVo>& skill : battleSkillVos) {
          int32_t id = 0;
          int32_t level = 0;
          ReplaySkillKey(skill.get(), id, level);
          v.push_back(Json{{"a", id}, {"b", level}});
        }
        break;
      case Kind::Passives:
        for (const std::shared_ptr<BeiDongVo>& passive : beiDongEfts) {
          if (!passive) continue;
          // A passive without source skill travels with row id 0, which no skill matches.
          int32_t id = 0;
          int32_t level = 0;
          ReplaySkillKey(passive->fromSkiVo.get(), id, level);
          // Starts as an array and not as null, because IsNumberArray refuses null; a passive
          // without parameters is written as [].
          Json parms = Json::array();
          if (passive->skiParms)
            for (double p : *passive->skiParms) parms.push_back(p);
          v.push_back(Json{{"a", id}, {"b", passive->beiDongType}, {"c", std::move(parms)}});
        }
        break;
      // A record without a position is written as 0 and 0, and reading that back creates a
      // position there.
      case Kind::CoordX: v = CoordJson(initPosV2 ? initPosV2->x : 0.0f); break;
      case Kind::CoordY: v = CoordJson(initPosV2 ? initPosV2->y : 0.0f); break;
      case Kind::Int32: v = this->*std::get<M<int32_t>>(k.member); break;
      case Kind::Int64: v = this->*std::get<M<int64_t>>(k.member); break;
      case Kind::Number: v = this->*std::get<M<double>>(k.member); break;
      // Written as the integer 1 or 0, since the reader refuses a JSON boolean.
      case Kind::Flag: v = (this->*std::get<M<bool>>(k.member)) ? 1 : 0; break;
    }
    obj[k.key] = std::move(v);  // an empty list stays null
  }
  return obj;
}

}  // namespace Veyrun
