#pragma once
// The exploration world loaded on the 12 × 8 move map, with what the avatar's walks touch
// recorded: the fog controller is a double (its centre and its open nodes), tips, walks and route
// arrows go through their hot-fix slots on demand, and the joystick's nearest cell is kept.
// Region 0 (every node the fog line does not name) can be opened; region 3 (node (10,0)) has a
// row that cannot; region 4 (node (11,0)) has none.

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "exploration/TestListeners.h"
#include "exploration/cells/CellMoveFixture.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {

class MoveTestFog : public TanSuo3DFogController {
 public:
  bool open = true;
  std::vector<std::pair<int32_t, int32_t>> centres;
  bool GetNodeOpen(AStarSpace::Node) override { return open; }
  void SetPos(Engine::Vector2Int pos, const std::vector<Engine::Vector2Int>* list) override {
    EXPECT_EQ(list, nullptr);
    centres.emplace_back(pos.x, pos.y);
  }
};

class SceneMoveTest : public CellMoveTest {
 public:
  static constexpr int32_t kWalkMap = 10;

  void SetUp() override {
    CellMoveTest::SetUp();
    std::string cells;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) cells += x == 8 && y > 0 ? '1' : '0';
    AddAsset("MapData/forest/walk.txt", Assets::AssetKind::Text,
             "12#8\r\n32#24\r\n" + cells + "\r\n3|10|0#4|11|0\r\n\r\n");
    maps->datapool.push_back(Row(kWalkMap, "forest/walk", {64, 32}));
    model->nowMapId = kWalkMap;
    model->nowMap->mapId = kWalkMap;
    auto fogs = std::make_shared<StaticTanSuoFogPool>();
    fogs->datapool = {FogRow(0, StaticTanSuoFogVo::kAlways), FogRow(3, 9)};
    tables->staticTanSuoFogPool = fogs;
  }

  void TearDown() override {
    events.Clear();
    CellMoveTest::TearDown();
  }

  static StaticTanSuoFogVo FogRow(int32_t id, int32_t condition) {
    StaticTanSuoFogVo row;
    row.id = id;
    row.mapId = kWalkMap;
    row.condition = {condition};
    row.conditionParam = {0};
    return row;
  }

  // Loaded, with the fog double in place and the avatar standing at node (x, y).
  void LoadAt(int32_t x = 2, int32_t y = 2) {
    Load();
    if (HasFatalFailure()) return;
    Engine::GameObject* go = Engine::GameObject::Create("TestFog", scene->gameObject()->transform());
    scene->fog = fog = go->AddComponent<MoveTestFog>();
    scene->OnCheckNeareatCell = [this](TanSuoMapCell* cell) { nearest.push_back(cell); };
    Stand(x, y);
  }

  TanSuo3DMainCharactorCell* Avatar() const { return scene->mainCharactor.Get(); }
  void Stand(int32_t x, int32_t y) {
    Avatar()->ResetPosition(StandingPoint(x, y).x, StandingPoint(x, y).z);
    Avatar()->nowNode = {x, y};
  }

  // Tips, walks and arrows recorded instead of shown, walked and drawn.
  void RecordTips() {
    VEYRUN_HOTFIX_FILL(&UIManager::CreateTipsPanel,
                       [this](UIManager*, std::string_view text) { tips.emplace_back(text); });
  }
  void RecordWalks() {
    HotFix::MethodSlot<static_cast<void (TanSuo3DNPCCell::*)(const AStarSpace::NodeList&)>(&TanSuo3DNPCCell::Move)>()
        .Fill([this](TanSuo3DNPCCell*, const AStarSpace::NodeList& path) { walks.push_back(path); });
    VEYRUN_HOTFIX_FILL(&RouteArrow3DComponent::Create,
                       [this](RouteArrow3DComponent*, const std::vector<AStarSpace::Node>& path, Engine::Vector3,
                              Engine::Vector3, Engine::GameObject* clicked) {
                         arrows.push_back({path.size(), clicked});
                       });
  }

  // A finished route as a path worker hands it over.
  static Payload Route(AStarSpace::NodeList path, bool interrupted = false) {
    auto info = std::make_shared<AStarSpace::AsyncPathInfo>();
    info->startPos = {80, 48, 0};
    info->endPos = {320, 48, 0};
    info->path = std::move(path);
    info->interrapt = interrupted;
    return Payload::Of(info);
  }

  // A cell of kind `Cell` under the item layer at node (x, y), in the scene's `list`.
  template <class Cell, class List>
  Cell* AddCell(int32_t x, int32_t y, List TanSuo3DScene::*list) {
    Engine::GameObject* go = Engine::GameObject::Create("cell", scene->itemTrans.Get());
    go->transform()->SetLocalPosition(StandingPoint(x, y));
    Cell* cell = go->AddComponent<Cell>();
    cell->nowNode = {x, y};
    if (list) (scene.Get()->*list).emplace_back(cell);
    return cell;
  }

  struct Arrows {
    size_t nodes;
    Engine::GameObject* clicked;
  };
  Engine::Ref<MoveTestFog> fog;
  std::vector<std::string> tips;
  std::vector<AStarSpace::NodeList> walks;
  std::vector<Arrows> arrows;
  std::vector<TanSuoMapCell*> nearest;
  TestListeners events;
};

}  // namespace Veyrun::Testing
