#pragma once
// What the daily-dungeon map and its screen ask of the screens they open: the enter panel (416)
// takes a dungeon type, the result panel (417) a type and the level row in progress. The screens
// come with their own work and implement these.

#include <cstdint>

namespace Veyrun {

class IEverydayFuBenEnterPanel {
 public:
  virtual ~IEverydayFuBenEnterPanel() = default;
  virtual void Create(int32_t type) = 0;
};

class IEverydayFuBenResultPanel {
 public:
  virtual ~IEverydayFuBenResultPanel() = default;
  virtual void Create(int32_t type, int32_t nowId) = 0;
};

}  // namespace Veyrun
