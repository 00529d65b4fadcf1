#include "models/exploration/WuJinVo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"

namespace Veyrun {
namespace {

// The floor's id, and its clears found in the same pass for ReadFloorClear.
const JsonLayout<WuJinVo>& FloorLayout() {
  static const JsonLayout<WuJinVo> layout =
      JsonLayout<WuJinVo>().Int32("a", &WuJinVo::level, JsonPresence::Id).Also("b").Also("c").Also("d").Also("e");
  return layout;
}
enum Clear { kFast, kPower, kFast2, kPower2, kClears };

// The clear found under `key` as a new record in `out`; without one (noted when `presence` is
// Required) `out` stays as it was.
void ReadFloorClear(const JsonView& found, const char* key, JsonPresence presence,
                    std::shared_ptr<WuJinBattleInfoVo>& out, std::string* reason) {
  Models::ReadNestedFound(found, key, presence, reason, [&](const JsonView& value, std::string* why) {
    auto clear = std::make_shared<WuJinBattleInfoVo>();
    if (!clear->Update(value, why)) return false;
    out = std::move(clear);
    return true;
  });
}

}  // namespace

bool WuJinVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinVo::Update, this, json, reason);
  JsonView clears[kClears];
  if (!FloorLayout().Read(*this, json, reason, clears)) return false;
  ReadFloorClear(clears[kFast], "b", JsonPresence::Required, fastInfoVo, reason);
  ReadFloorClear(clears[kPower], "c", JsonPresence::Required, zhanliInfoVo, reason);
  ReadFloorClear(clears[kFast2], "d", JsonPresence::Optional, fastInfoVo2, reason);
  ReadFloorClear(clears[kPower2], "e", JsonPresence::Optional, zhanliInfoVo2, reason);
  return true;
}

void WuJinVo::MergeFloors(Floors& levels, const JsonView& list, std::string_view where, int32_t code) {
  VEYRUN_HOTFIX(&WuJinVo::MergeFloors, levels, list, where, code);
  // The message lists every floor: a floor it does not name is gone.
  std::vector<int32_t> noted;
  KeyedMerge::MergeEach(
      levels, list, [](const WuJinVo& vo) { return vo.level; }, KeyedMerge::IdKey<int32_t>{"a"},
      [&noted](WuJinVo& vo, const JsonView& element, std::string* notes) {
        if (!vo.Update(element, notes)) return false;
        noted.push_back(vo.level);
        return true;
      },
      {where, code, "floor"});
  // The floors come in order as a rule: then there is nothing to sort.
  if (!std::is_sorted(noted.begin(), noted.end())) std::sort(noted.begin(), noted.end());
  std::erase_if(levels, [&](const std::shared_ptr<WuJinVo>& vo) {
    return !std::binary_search(noted.begin(), noted.end(), vo->level);
  });
}

std::shared_ptr<WuJinVo> WuJinVo::Find(const Floors& levels, int32_t level) {
  VEYRUN_HOTFIX(&WuJinVo::Find, levels, level);
  for (const std::shared_ptr<WuJinVo>& vo : levels)
    if (vo->level == level) return vo;
  return nullptr;
}

}  // namespace Veyrun
