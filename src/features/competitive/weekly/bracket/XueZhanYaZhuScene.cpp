/*
 * Builds a board of 5 by 8 cells and stands both line-ups of one match on it. Create keeps the
 * match and calls ShowView, which hands each side's card to Place. Place finds a hero's formation
 * cell, BoardOf turns that into board coordinates, and CellAt looks up the cell component that
 * receives the hero's template id. The cells set up by Describe have to exist before Create runs,
 * because CellAt searches only the list they are bound to.
 */
#include "features/competitive/weekly/bracket/XueZhanYaZhuScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/battle/result/stats/BattleInfo3DCell.h"

namespace Veyrun {
namespace {

using S = XueZhanYaZhuScene;

Prefab::Node DescribeCell(int32_t x, int32_t y) {
  using namespace Prefab;
  return Node(BattleInfo3DCell::kNamePrefix + std::to_string(x) + "," + std::to_string(y))
      .Add(Script<BattleInfo3DCell>(), &S::battleInfo3DCell)
      .Children({Node("tsHero").Bind(&BattleInfo3DCell::tsHero)});
}

}  // namespace

Prefab::Node XueZhanYaZhuScene::Describe() {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::Describe);
  using namespace Prefab;
  constexpr const char* kName = "XueZhanYaZhuScene";
  std::vector<Node> cells;
  // The names run from 0,0 to 4,7 with x first, one row after another, 40 cells in all.
  for (int32_t y = 0; y < kRows; ++y)
    for (int32_t x = 0; x < kColumns; ++x) cells.push_back(DescribeCell(x, y));
  return Node(kName)
      .Add(Script<S>([](S& scene) {
        scene.sceneIdString = kName;
        scene.sceneId = Scenes::XueZhanYaZhuScene;
      }))
      .Children({
          Node("OverlayCamera")
              .At(0, 16, -24)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.transform()->SetLocalRotation(Engine::Quaternion::Euler(35, 0, 0));
                     camera.fieldOfView = 40;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("cells").Children(std::move(cells)),
      });
}

std::array<int32_t, 2> XueZhanYaZhuScene::BoardOf(int32_t side, int32_t p) {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::BoardOf, side, p);
  // With 5 columns, p = 7 is column 2, row 1. Side 2 keeps (2, 1); side 1 gets (4 - 2, 7 - 1) =
  // (2, 6), a half turn. While p stays within 0 to 19, side 2 fills rows 0 to 3 and side 1 rows 7
  // to 4, so they never share a cell.
  const int32_t column = p % kColumns;
  const int32_t row = p / kColumns;
  if (side == 1) return {kColumns - 1 - column, kRows - 1 - row};
  return {column, row};
}

void XueZhanYaZhuScene::Create(std::shared_ptr<XueZhanBiWuVo> vo) {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::Create, this, vo);
  xueZhanBiWuVo = std::move(vo);
  ShowView();
}

void XueZhanYaZhuScene::ShowView() {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::ShowView, this);
  if (!xueZhanBiWuVo) {
    Engine::Debug::LogWarning("XueZhanYaZhuScene: no match; the board stays as it is");
    return;
  }
  Place(1, xueZhanBiWuVo->roleVo1.get());
  Place(2, xueZhanBiWuVo->roleVo2.get());
}

void XueZhanYaZhuScene::Place(int32_t side, const XueZhanBiWuRoleVo* card) {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::Place, this, side, card);
  if (!card) return;
  for (const auto& hero : card->heros) {
    if (!hero) continue;
    // The formation cell is the place in poses where the hero's index stands, not the index
    // itself: with poses {0, 12, 9}, index 9 means cell 2. The first match counts, and a hero
    // whose index is not listed is left off the board.
    const auto at = std::find(card->poses.begin(), card->poses.end(), hero->index);
    if (at == card->poses.end()) continue;
    const auto [x, y] = BoardOf(side, static_cast<int32_t>(at - card->poses.begin()));
    if (BattleInfo3DCell* cell = CellAt(x, y)) cell->InitCell(hero->templateId);
  }
}

BattleInfo3DCell* XueZhanYaZhuScene::CellAt(int32_t x, int32_t y) const {
  VEYRUN_HOTFIX(&XueZhanYaZhuScene::CellAt, this, x, y);
  for (const auto& ref : battleInfo3DCell)
    if (BattleInfo3DCell* cell = ref.Get(); cell && cell->pos[0] == x && cell->pos[1] == y) return cell;
  return nullptr;
}

}  // namespace Veyrun
