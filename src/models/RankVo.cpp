/*
 * Reads one ranking entry, which may carry up to two teams and a title. Hand-read optional keys
 * are found and checked first, then the layout reads the plain fields, and after that the teams
 * and title are stored. A refusal by the hand checks thus leaves the entry untouched. Team values
 * whose keys are absent keep what the entry already held, while the title is reset on each read.
 */
#include "models/RankVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/TeamLists.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using P = JsonPresence;

const JsonLayout<RankVo>& Layout() {
  static const JsonLayout<RankVo> layout = JsonLayout<RankVo>()
                                               .Int32("a", &RankVo::rank)
                                               .Int32("b", &RankVo::templateId)
                                               .Text("k", &RankVo::roleId, P::Optional)
                                               .Text("c", &RankVo::roleName)
                                               .Int32("d", &RankVo::level)
                                               .Int64("e", &RankVo::jifen)
                                               .Int32("f", &RankVo::zhanli, P::Optional)
                                               .Int64("j", &RankVo::bossDmg, P::Optional);
  return layout;
}

// The value at an optional key when it is well formed for `kind`; null when absent. False
// when present and malformed.
bool Optional(const Json& obj, const char* key, JsonKind kind, const Json*& out, std::string* reason) {
  out = JsonFields::Find(obj, key);
  // Absence counts as success with out set to null, so callers have to test the pointer before
  // using it.
  if (!out) return true;
  std::string why;
  if (JsonFields::Check(kind, *out, &why)) return true;
  if (reason) *reason = std::string("key \"") + key + "\": " + why;
  return false;
}

// Checks the container alone; the elements are left to TeamLists, so a bad hero or skill does not
// refuse the entry here.
bool OptionalArray(const Json& obj, const char* key, const Json*& out, std::string* reason) {
  out = JsonFields::Find(obj, key);
  if (!out || out->is_array()) return true;
  if (reason) *reason = std::string("key \"") + key + "\" is not an array";
  return false;
}

// The list must have passed the Int32List check already, since the result of Store is not looked
// at.
std::vector<int32_t> Cells(const Json& list) {
  std::vector<int32_t> cells;
  JsonFields::Store(JsonKind::Int32List, list, &cells);
  return cells;
}

}  // namespace

bool RankVo::Update(const Json& obj, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&RankVo::Update, this, obj, reason, where);
  if (!JsonFields::IsObject(obj)) {
    if (reason) *reason = "not a JSON object";
    return false;
  }
  // Each pointer stays null for an absent key, which later decides whether that part is stored.
  // They point into obj and are valid only as long as it is.
  const Json *g = nullptr, *h = nullptr, *i = nullptr, *g2 = nullptr, *h2 = nullptr, *i2 = nullptr;
  const Json *ch1 = nullptr, *ch2 = nullptr;
  // The chain stops at the first malformed key, so reason describes that one alone.
  if (!Optional(obj, "g", JsonKind::Int32List, g, reason) || !OptionalArray(obj, "h", h, reason) ||
      !OptionalArray(obj, "i", i, reason) || !Optional(obj, "g2", JsonKind::Int32List, g2, reason) ||
      !OptionalArray(obj, "h2", h2, reason) || !OptionalArray(obj, "i2", i2, reason) ||
      !Optional(obj, "ch1", JsonKind::Int32, ch1, reason) || !Optional(obj, "ch2", JsonKind::Int32, ch2, reason))
    return false;
  // Every hand-read key is checked, so the layout is the last thing that can refuse the entry.
  if (!Layout().Read(*this, obj, reason)) return false;

  // Each part depends on its own key: an entry with "g" and "h" but no "i" gets positions and
  // heroes while its skills stay as they were.
  if (g) poses = Cells(*g);
  if (h) heros = TeamLists::ReadHeroes(*h, 0, where, "h");
  if (i) skills = TeamLists::ReadSkills(*i, where, "i");
  if (g2) poses2 = Cells(*g2);
  if (h2) heros2 = TeamLists::ReadHeroes(*h2, 0, where, "h2");
  if (i2) skills2 = TeamLists::ReadSkills(*i2, where, "i2");

  // A fresh title per entry: the id from "ch1", the level from "ch2", which comes with it.
  chengHao = ChengHaoVo{};
  // A "ch2" without "ch1" is checked but not stored. With "ch1" 7 and no "ch2", the id becomes 7,
  // the level stays as ChengHaoVo{} left it, and the gap is logged without refusing the entry.
  if (ch1) {
    chengHao.id = ch1->get<int32_t>();
    if (ch2)
      chengHao.level = ch2->get<int32_t>();
    else
      Engine::Debug::LogError(where + ": key \"ch1\" without \"ch2\": title level 0");
  }
  return true;
}

}  // namespace Veyrun
