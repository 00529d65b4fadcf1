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
                                               .Int64("j", &RankVo::bossDmg, P::Optional)
                                               .Also("g")
                                               .Also("h")
                                               .Also("i")
                                               .Also("g2")
                                               .Also("h2")
                                               .Also("i2")
                                               .Also("ch1")
                                               .Also("ch2");
  return layout;
}

// The keys read beside the layout's fields, in the order of its Also.
enum Extra { kPoses, kHeroes, kSkills, kPoses2, kHeroes2, kSkills2, kTitle, kTitleLevel, kExtras };

// The optional team list `list` (the value of `key`) as a new list; absent, it stays as it was (no
// team), and one that is no array is noted. The team readers take trees: a row's team is made one.
template <class Read>
void OptionalTeam(const JsonView& list, const char* key, std::string* reason, Read&& read) {
  if (!list) return;
  if (!JsonFields::IsArray(list)) return JsonFields::Note(reason, std::string("key \"") + key + "\": not an array");
  if (const Json* tree = list.TreeValue()) return read(*tree);
  read(list.ToTree());
}

}  // namespace

bool RankVo::Update(const JsonView& obj, std::string* reason, std::string_view where, std::optional<size_t> element) {
  VEYRUN_HOTFIX(&RankVo::Update, this, obj, reason, where, element);
  JsonView extra[kExtras];
  if (!Layout().Read(*this, obj, reason, extra)) return false;
  const auto name = [&] {
    std::string text(where);
    if (element) text += std::to_string(*element);
    return text;
  };
  std::vector<int32_t> cells;
  if (JsonFields::ReadFound(extra[kPoses], "g", JsonKind::Int32Slots, &cells, JsonPresence::Optional, reason))
    poses = cells;
  OptionalTeam(extra[kHeroes], "h", reason,
               [&](const Json& list) { heros = TeamLists::ReadHeroes(list, 0, name(), "h"); });
  OptionalTeam(extra[kSkills], "i", reason, [&](const Json& list) { skills = TeamLists::ReadSkills(list, name(), "i"); });
  if (JsonFields::ReadFound(extra[kPoses2], "g2", JsonKind::Int32Slots, &cells, JsonPresence::Optional, reason))
    poses2 = cells;
  OptionalTeam(extra[kHeroes2], "h2", reason,
               [&](const Json& list) { heros2 = TeamLists::ReadHeroes(list, 0, name(), "h2"); });
  OptionalTeam(extra[kSkills2], "i2", reason,
               [&](const Json& list) { skills2 = TeamLists::ReadSkills(list, name(), "i2"); });

  // A fresh title per entry: the id from "ch1", the level from "ch2", which comes with it.
  chengHao = ChengHaoVo{};
  if (JsonFields::ReadFound(extra[kTitle], "ch1", chengHao.id, reason, JsonPresence::Optional) &&
      !JsonFields::ReadFound(extra[kTitleLevel], "ch2", chengHao.level, reason, JsonPresence::Optional) &&
      !extra[kTitleLevel])
    Engine::Debug::LogError(name() + ": key \"ch1\" without \"ch2\": title level 0");
  return true;
}

}  // namespace Veyrun
