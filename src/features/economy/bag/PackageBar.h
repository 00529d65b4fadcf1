#pragma once
// A row of the bag grid: five cells, each handed one slot of the row.

#include <array>

#include "features/economy/bag/PackageCell.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun {

// Exactly five slots, the empty ones padding the last row.
struct PackageRow {
  static constexpr size_t kSlots = 5;
  std::array<PackageSlot, kSlots> slots;
};

class PackageBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/PackagePanel/PackageBar";

  // Authored.
  Engine::Ref<PackageCell> cell1, cell2, cell3, cell4, cell5;

  static Prefab::Node Describe();
  // Takes a PackageRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
