/*
 * Turns a formation message into a list of occupied cells and answers lookups on that list. Update
 * reads the plain keys through a shared layout, then converts the flat cell array into column and
 * row pairs. AutcSort reorders the pairs in place, and the two lookups scan them in list order.
 * The lookups return pointers into poses, so a later Update can leave such a pointer dangling.
 */
#include "models/formation/BuZhenVo.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

// "b", the cells, and "d", the name, are read apart: each changes the record only when it reads.
const JsonLayout<BuZhenVo>& RecordLayout() {
  static const JsonLayout<BuZhenVo> layout =
      JsonLayout<BuZhenVo>().Int32("a", &BuZhenVo::index, JsonPresence::Id).Int32List("c", &BuZhenVo::skills);
  return layout;
}

}  // namespace

bool BuZhenVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&BuZhenVo::Update, this, data, reason);
  if (!RecordLayout().Read(*this, data, reason)) return false;
  if (width <= 0) width = 5;

  std::vector<int32_t> cells;
  if (JsonFields::ReadKey(data, "b", JsonKind::Int32Slots, &cells, JsonPresence::Required, reason)) {
    size_t count = cells.size();
    if (count > static_cast<size_t>(kCells)) {
      Engine::Debug::LogError("BuZhenVo.Update: formation " + std::to_string(index) + " lists " +
                              std::to_string(count) + " cells in \"b\"; the cells past " + std::to_string(kCells - 1) +
                              " are dropped");
      count = kCells;
    }
    // Cleared only once "b" has been read, so an unreadable list leaves the old positions in
    // place.
    poses.clear();
    for (size_t i = 0; i < count; ++i) {
      int32_t hero = cells[i];
      if (hero == 0) continue;
      int32_t cell = static_cast<int32_t>(i);
      // With width 5, array slot 7 becomes column 7 % 5 = 2 and row 7 / 5 = 1.
      poses.emplace_back(hero, cell % width, cell / width);
    }
  }
  std::string newName;
  if (JsonFields::ReadKey(data, "d", newName, reason, JsonPresence::Optional)) name = std::move(newName);
  if (name.empty()) name = kDefaultName;
  return true;
}

void BuZhenVo::AutcSort() {
  VEYRUN_HOTFIX(&BuZhenVo::AutcSort, this);
  // Battles depend on this exact exchange order, so it is not replaced by a library sort.
  for (size_t i = 0; i < poses.size(); ++i) {
    for (size_t j = i + 1; j < poses.size(); ++j) {
      // Cells 7, 3, 5 become 3, 7, 5 in the first pass and 3, 5, 7 in the second.
      if (poses[j].x + poses[j].y * 5 < poses[i].x + poses[i].y * 5) std::swap(poses[i], poses[j]);
    }
  }
}

BuZhenPosVo* BuZhenVo::GetPos(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&BuZhenVo::GetPos, this, x, y);
  for (BuZhenPosVo& pos : poses) {
    if (pos.x == x && pos.y == y) return &pos;
  }
  return nullptr;
}

const BuZhenPosVo* BuZhenVo::GetPosByHero(int32_t heroIndex) const {
  VEYRUN_HOTFIX(&BuZhenVo::GetPosByHero, this, heroIndex);
  for (const BuZhenPosVo& pos : poses) {
    if (pos.heroIndex == heroIndex) return &pos;
  }
  return nullptr;
}

}  // namespace Veyrun
