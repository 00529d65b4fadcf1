#include "models/competitive/RankVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/role/TeamLists.h"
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

// The optional team list under `key` as a new list; absent, it stays as it was (no team), and
// one that is no array is noted.
template <class Read>
void OptionalTeam(const Json& obj, const char* key, std::string* reason, Read&& read) {
  const Json* list = JsonFields::Find(obj, key);
  if (!list) return;
  if (!JsonFields::IsArray(*list)) return JsonFields::Note(reason, std::string("key \"") + key + "\": not an array");
  read(*list);
}

}  // namespace

bool RankVo::Update(const Json& obj, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&RankVo::Update, this, obj, reason, where);
  if (!Layout().Read(*this, obj, reason)) return false;
  std::vector<int32_t> cells;
  if (JsonFields::ReadKey(obj, "g", JsonKind::Int32Slots, &cells, JsonPresence::Optional, reason)) poses = cells;
  OptionalTeam(obj, "h", reason, [&](const Json& list) { heros = TeamLists::ReadHeroes(list, 0, where, "h"); });
  OptionalTeam(obj, "i", reason, [&](const Json& list) { skills = TeamLists::ReadSkills(list, where, "i"); });
  if (JsonFields::ReadKey(obj, "g2", JsonKind::Int32Slots, &cells, JsonPresence::Optional, reason)) poses2 = cells;
  OptionalTeam(obj, "h2", reason, [&](const Json& list) { heros2 = TeamLists::ReadHeroes(list, 0, where, "h2"); });
  OptionalTeam(obj, "i2", reason, [&](const Json& list) { skills2 = TeamLists::ReadSkills(list, where, "i2"); });

  // A fresh title per entry: the id from "ch1", the level from "ch2", which comes with it.
  chengHao = ChengHaoVo{};
  if (JsonFields::ReadKey(obj, "ch1", chengHao.id, reason, JsonPresence::Optional) &&
      !JsonFields::ReadKey(obj, "ch2", chengHao.level, reason, JsonPresence::Optional) && !JsonFields::Find(obj, "ch2"))
    Engine::Debug::LogError(where + ": key \"ch1\" without \"ch2\": title level 0");
  return true;
}

}  // namespace Veyrun
