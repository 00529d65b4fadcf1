#pragma once
// One formation: its index (the system id the server knows it by), its name, the occupied
// cells of the 5 × 4 grid (cell number x + 5y) and its three main-skill slots.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "models/formation/BuZhenPosVo.h"

namespace Veyrun {

class BuZhenVo {
 public:
  static constexpr int32_t kCells = 20;
  static constexpr int32_t kSkillSlots = 3;
  static constexpr const char* kDefaultName = "新阵容";

  int32_t index = 0;
  std::string name;
  std::vector<BuZhenPosVo> poses;
  std::vector<int32_t> skills = std::vector<int32_t>(kSkillSlots, 0);
  int32_t width = 5;

  // {"a": index, "b": hero index per cell (0 empty), "c": skill ids, "d"?: name}. False (the
  // record unchanged, `reason` set) without a readable index "a"; another key that cannot be
  // read keeps its field (a cell that cannot be read stays empty), noted in `reason`. Cells past
  // the grid are dropped with a log line.
  bool Update(const Json& data, std::string* reason = nullptr);
  // Orders poses by cell number with an exchange sort; battles place fighters in this order.
  void AutcSort();
  // The position at (x, y), or null.
  BuZhenPosVo* GetPos(int32_t x, int32_t y);
  // The position holding that hero, or null.
  const BuZhenPosVo* GetPosByHero(int32_t heroIndex) const;
};

}  // namespace Veyrun
