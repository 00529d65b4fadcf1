#pragma once
// One entry of a ranking: the player's place and score, and when the ranking sends them, the
// teams (one, or two for two-team modes), the boss damage and the title in use.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "models/collections/ChengHaoVo.h"
#include "models/hero/HeroVo.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class RankVo {
 public:
  using Heroes = std::vector<std::shared_ptr<HeroVo>>;
  using Skills = std::vector<SkillMainLevelVo>;

  int32_t rank = 0;
  int32_t templateId = 0;  // portrait
  std::string roleId;      // "k", when sent
  std::string roleName;
  int32_t level = 0;
  int64_t jifen = 0;   // score of the ranking
  int32_t zhanli = 0;  // "f", when sent
  // A team list the entry did not send is absent (no team to show), not empty.
  std::optional<std::vector<int32_t>> poses;
  std::optional<Heroes> heros;  // `camp` keeps its default
  std::optional<Skills> skills;
  int64_t bossDmg = 0;  // "j", when sent
  ChengHaoVo chengHao;  // "ch1" id and "ch2" level; id 0 without a title
  std::optional<std::vector<int32_t>> poses2;
  std::optional<Heroes> heros2;
  std::optional<Skills> skills2;

  // Reads one entry; each optional list becomes a new list only when its key is present. False
  // (record unchanged, `reason` set) when it is no object; a key that cannot be read keeps its
  // field (noted in `reason`), and a hero or skill element that cannot be read is skipped with a
  // log line starting with `where`, followed by `element` when given (an entry of a list): the
  // name is made only for such a line.
  bool Update(const JsonView& obj, std::string* reason = nullptr, std::string_view where = "RankVo.Update",
              std::optional<size_t> element = std::nullopt);
};

}  // namespace Veyrun
