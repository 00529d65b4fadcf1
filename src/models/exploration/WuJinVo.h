#pragma once
// One tower floor (or advance stage) as the last response listed it: {"a" floor, "b" fastest
// clear, "c" lowest-power clear, optional "d" and "e" the same for the second team}. Every read
// makes new clear records; second-team clears a response leaves out are kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"
#include "models/exploration/WuJinBattleInfoVo.h"

namespace Veyrun {

class WuJinVo {
 public:
  using Floors = std::vector<std::shared_ptr<WuJinVo>>;

  int32_t level = 0;
  std::shared_ptr<WuJinBattleInfoVo> fastInfoVo;
  std::shared_ptr<WuJinBattleInfoVo> zhanliInfoVo;
  std::shared_ptr<WuJinBattleInfoVo> fastInfoVo2;    // null until a response carries it
  std::shared_ptr<WuJinBattleInfoVo> zhanliInfoVo2;  // null until a response carries it

  // False (record unchanged, `reason` naming the key) when it is no object or its floor "a"
  // cannot be read; a clear that cannot be read keeps its record, noted in `reason`.
  bool Update(const JsonView& json, std::string* reason = nullptr);

  // Merges the floor objects of `list` into `levels`: a listed floor's record is read again in
  // place, a new one appended, and every record the list does not name removed (the rest keep
  // their order). A floor object without a readable "a" is skipped with a log line.
  static void MergeFloors(Floors& levels, const JsonView& list, std::string_view where, int32_t code);
  // The first record of that floor, else null.
  static std::shared_ptr<WuJinVo> Find(const Floors& levels, int32_t level);
};

}  // namespace Veyrun
