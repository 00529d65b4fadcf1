/*
 * Fills six match cells from two neighbouring rounds of the bracket. Create picks the round and
 * the one after it, turns the block index into list positions and hands the matches to the cells.
 * The next-round cells are then stripped of their buttons, which has to follow their own Create
 * because that call may show them.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFeng32Cell.h"

#include <memory>
#include <utility>

#include "base/HotFix.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node XueZhanDianFeng32Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanDianFeng32Cell::Describe, name);
  using namespace Prefab;
  std::vector<Node> children;
  // The cells sit at heights 240, 80, -80 and -240; the next-round cells at 160 and -160 are the
  // midpoints of the two pairs. The order of adding is the order Create relies on.
  for (int i = 0; i < 4; ++i)
    children.push_back(std::move(XueZhanDianFengCell::Describe("cell" + std::to_string(i), false)
                                     .At(-200, 240 - 160 * static_cast<float>(i))
                                     .Add(Script<XueZhanDianFengCell>(), &XueZhanDianFeng32Cell::cells0)));
  for (int i = 0; i < 2; ++i)
    children.push_back(std::move(XueZhanDianFengCell::Describe("next" + std::to_string(i), false)
                                     .At(200, 160 - 320 * static_cast<float>(i))
                                     .Add(Script<XueZhanDianFengCell>(), &XueZhanDianFeng32Cell::cells1)));
  return std::move(Node(name).Add(Widget().Size(680, 640)).Children(std::move(children)));
}

void XueZhanDianFeng32Cell::Create(int32_t index, int32_t rank) {
  VEYRUN_HOTFIX(&XueZhanDianFeng32Cell::Create, this, index, rank);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  // A negative index would turn into a huge position in the unsigned casts below.
  if (!model || index < 0) return;
  const std::vector<XueZhanBiWuModel::Match>* round = nullptr;
  const std::vector<XueZhanBiWuModel::Match>* following = nullptr;
  switch (rank) {
    case 32: round = &model->biwu32, following = &model->biwu16; break;
    case 16: round = &model->biwu16, following = &model->biwu8; break;
    case 8: round = &model->biwu8, following = &model->biwu4; break;
    default:
      Engine::Debug::LogWarning("XueZhanDianFeng32Cell: no block for round " + std::to_string(rank) +
                                "; nothing drawn");
      return;
  }
  // Block 1 of round 32 takes matches 4 to 7 and next-round matches 2 and 3; block 3 takes 12 to
  // 15 and 6 and 7.
  const auto a = static_cast<std::size_t>(4 * index);
  const auto b = static_cast<std::size_t>(2 * index);
  for (std::size_t i = 0; i < cells0.size(); ++i)
    if (XueZhanDianFengCell* cell = cells0[i].Get()) cell->Create(Bracket::At(*round, a + i), rank);
  for (std::size_t i = 0; i < cells1.size(); ++i)
    if (XueZhanDianFengCell* cell = cells1[i].Get()) {
      cell->Create(Bracket::At(*following, b + i), rank);
      ShowObject(cell->btnVedio, false);
      ShowObject(cell->btnZhiChi, false);
      // The red dot depends on the support button being active, so it is worked out again after
      // the button is hidden.
      cell->UpdateRedpoint();
    }
}

}  // namespace Veyrun
