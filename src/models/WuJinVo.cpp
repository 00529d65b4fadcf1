/*
 * Keeps a tower floor's clears and brings a list of floors in line with a message. MergeFloors
 * reads each element's level, updates the matching floor or adds a new one, and finally drops the
 * floors the message did not name. Update works on a copy, so a floor that fails to read stays as
 * it was.
 */
#include "models/WuJinVo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"

namespace Veyrun {
namespace {

// Holds the level key alone, so that MergeFloors can find the matching record before the clears
// are read.
const JsonLayout<WuJinVo>& FloorKey() {
  static const JsonLayout<WuJinVo> layout = JsonLayout<WuJinVo>().Int32("a", &WuJinVo::level);
  return layout;
}

// The clear under `key` as a new record in `out`; an absent optional key leaves `out` as it was.
bool ReadFloorClear(const Json& json, const char* key, bool required, std::shared_ptr<WuJinBattleInfoVo>& out,
                    std::string* reason) {
  return Models::ReadNested(json, key, required, reason, [&](const Json& value, std::string* why) {
    // A new object is needed because `out` may still share its clear with the live floor; updating
    // that one in place would alter the floor even if a later key fails.
    auto clear = std::make_shared<WuJinBattleInfoVo>();
    if (!clear->Update(value, why)) return false;
    out = std::move(clear);
    return true;
  });
}

}  // namespace

bool WuJinVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuJinVo::Update, this, json, reason);
  // The copy carries over the clears under "d" and "e" when the message omits them.
  WuJinVo next = *this;
  if (!FloorKey().Read(next, json, reason)) return false;
  if (!ReadFloorClear(json, "b", true, next.fastInfoVo, reason) ||
      !ReadFloorClear(json, "c", true, next.zhanliInfoVo, reason) ||
      !ReadFloorClear(json, "d", false, next.fastInfoVo2, reason) ||
      !ReadFloorClear(json, "e", false, next.zhanliInfoVo2, reason))
    return false;
  *this = std::move(next);
  return true;
}

void WuJinVo::MergeFloors(Floors& levels, const Json& list, std::string_view where, int32_t code) {
  VEYRUN_HOTFIX(&WuJinVo::MergeFloors, levels, list, where, code);
  std::vector<int32_t> noted;
  Models::ForEachElement(list, where, code, "floor", [&](const Json& element, std::string& reason) {
    WuJinVo key;
    if (!FloorKey().Read(key, element, &reason)) return false;
    // Noted before the clears are read, so a known floor whose clears are refused still counts as
    // named and survives the erase below.
    noted.push_back(key.level);
    std::shared_ptr<WuJinVo> record = Find(levels, key.level);
    if (!record) {
      auto fresh = std::make_shared<WuJinVo>();
      if (!fresh->Update(element, &reason)) return false;
      levels.push_back(std::move(fresh));
      return true;
    }
    if (!record->Update(element, &reason)) {
      reason += "; the floor keeps its earlier clears";
      return false;
    }
    return true;
  });
  // With floors 1, 2 and 3 held and a message naming 2 and 4, floors 1 and 3 go and 2 and 4
  // remain. An empty list removes every floor.
  std::erase_if(levels, [&](const std::shared_ptr<WuJinVo>& vo) {
    return std::find(noted.begin(), noted.end(), vo->level) == noted.end();
  });
}

std::shared_ptr<WuJinVo> WuJinVo::Find(const Floors& levels, int32_t level) {
  VEYRUN_HOTFIX(&WuJinVo::Find, levels, level);
  for (const std::shared_ptr<WuJinVo>& vo : levels)
    if (vo->level == level) return vo;
  return nullptr;
}

}  // namespace Veyrun
