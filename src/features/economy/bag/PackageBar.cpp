#include "features/economy/bag/PackageBar.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

constexpr float kCellPitch = 130;

}  // namespace

Prefab::Node PackageBar::Describe() {
  VEYRUN_HOTFIX(&PackageBar::Describe);
  using namespace Prefab;
  using B = PackageBar;
  Engine::Ref<PackageCell> B::*cells[] = {&B::cell1, &B::cell2, &B::cell3, &B::cell4, &B::cell5};
  std::vector<Node> children;
  for (size_t i = 0; i < std::size(cells); ++i)
    children.push_back(PackageCell::Describe("cell" + std::to_string(i + 1))
                           .At(kCellPitch * (static_cast<float>(i) - 2), 0)
                           .Add(Script<PackageCell>(), cells[i]));
  return Node("PackageBar")
      .Add(Widget().Size(660, 170), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

void PackageBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&PackageBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const PackageRow* row = data.As<PackageRow>();
  if (!row) Engine::Debug::LogError("PackageBar: row data that is no row of bag slots; the row is empty");
  const Engine::Ref<PackageCell>* cells[] = {&cell1, &cell2, &cell3, &cell4, &cell5};
  for (size_t i = 0; i < std::size(cells); ++i)
    if (PackageCell* cell = cells[i]->Get()) cell->Create(row ? row->slots[i] : PackageSlot{});
}

}  // namespace Veyrun
