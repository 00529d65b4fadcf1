// The map designers' path copy tool on small map texts: placed cells under the tool's object,
// routes by the real path finders, the list read from the native layer's clipboard command.

#if VEYRUN_DEV_TOOLS

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exploration/SceneMoveFixture.h"
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/tools/PathCopyTool.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/native/NativeLayer.h"
#include "support/EntryFixture.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

constexpr float kDepth = 1.3054f;

// w × h cells of 32 × 24; `walls` lists the blocked cells as (x, y).
std::string MapText(int w, int h, const std::vector<std::pair<int, int>>& walls = {}) {
  std::string cells(static_cast<size_t>(w * h), '0');
  for (auto [x, y] : walls) cells[static_cast<size_t>(y * w + x)] = '1';
  return std::to_string(w) + "#" + std::to_string(h) + "\r\n32#24\r\n" + cells + "\r\n\r\n\r\n";
}

class PathCopyToolTest : public EntryTest {
 public:
  void SetUp() override {
    EntryTest::SetUp();
    log = std::make_unique<Engine::LogRecorder>();
    holder = Engine::GameObject::Create("Cells");
    holder->SetActive(false);
    tool = holder->AddComponent<PathCopyTool>();
  }
  void TearDown() override {
    if (Engine::GameObject* go = holder.Get()) Engine::Object::DestroyImmediate(go);
    log.reset();
    EntryTest::TearDown();
  }

  // A placed cell of kind `Cell` standing on node (x, y).
  template <class Cell = TanSuo3DBaseCell>
  Cell* Place(const std::string& name, int x, int y) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(holder->transform(), false);
    go->transform()->SetLocalPosition({32.0f * x + 16, 0, 24.0f * y * kDepth});
    return go->AddComponent<Cell>();
  }
  TanSuo3DChuanSongCell* Gate(int32_t id, int x, int y) {
    auto* gate = Place<TanSuo3DChuanSongCell>("gate" + std::to_string(id), x, y);
    auto row = std::make_shared<StaticTanSuoChuanSongVo>();
    row->id = id;
    gate->staticTanSuoChuanSongVo = row;
    return gate;
  }
  // The texts the clipboard was given.
  static std::vector<std::string> Copied() {
    std::vector<std::string> out;
    for (const Native::Command& c : Native::NativeLayer::SentCommands())
      if (c.name == PathCopyTool::kClipboardCommand) out.push_back(c.argument);
    return out;
  }

  std::unique_ptr<Engine::LogRecorder> log;
  Engine::Ref<Engine::GameObject> holder;
  Engine::Ref<PathCopyTool> tool;
};

TEST_F(PathCopyToolTest, TheTextIsLoadedWhenTheObjectIsEnabled) {
  tool->mapDataString = MapText(6, 3);
  holder->SetActive(true);
  EXPECT_EQ(log->Count("加载地图数据成功"), 1u);
  ASSERT_NE(tool->mapData, nullptr);
  EXPECT_EQ(tool->mapData->width, 6);
  EXPECT_NE(tool->pathTool, nullptr);
}

TEST_F(PathCopyToolTest, AMapWithoutTeleportsListsEachCellAlone) {
  tool->mapDataString = MapText(6, 3);
  Place("a", 0, 0);
  Place("b", 3, 1);
  holder->SetActive(true);
  tool->FindPath();
  EXPECT_EQ(Copied(), (std::vector<std::string>{"a,\nb,\n"}));
}

TEST_F(PathCopyToolTest, EachLineListsTheTeleportsNearestFirst) {
  tool->mapDataString = MapText(6, 3);
  Place("a", 0, 0);
  Gate(7, 5, 0);
  Place("b", 5, 2);
  Gate(9, 0, 2);
  holder->SetActive(true);
  tool->FindPath();
  // From a: gate 9 two rows down (62.7) before gate 7 five columns on (160); from b the reverse.
  EXPECT_EQ(Copied(), (std::vector<std::string>{"a,9|7\nb,7|9\n"}));
  EXPECT_EQ(tool->baseCells.size(), 2u);
  EXPECT_EQ(tool->chuanSongCells.size(), 2u);
}

TEST_F(PathCopyToolTest, AStraightWalkMeasuresFromTheCellItself) {
  tool->mapDataString = MapText(6, 3);
  auto* a = Place("a", 0, 0);
  auto* across = Gate(7, 5, 0);
  auto* down = Gate(9, 0, 2);
  holder->SetActive(true);
  // The straight route is the goal node alone: still five columns and two rows long.
  EXPECT_FLOAT_EQ(tool->PathLength(*a, *across), 160.0f);
  EXPECT_FLOAT_EQ(tool->PathLength(*a, *down), 2 * 24 * kDepth);
  EXPECT_FLOAT_EQ(tool->PathLength(*a, *a), 0.0f);
}

TEST_F(PathCopyToolTest, AWallMakesTheNearTeleportTheFarOne) {
  // Column 2 blocked but for its last row: gate 7 behind it is a long way round.
  tool->mapDataString = MapText(6, 5, {{2, 0}, {2, 1}, {2, 2}, {2, 3}});
  auto* a = Place("a", 0, 0);
  auto* behind = Gate(7, 4, 0);
  Gate(9, 0, 4);
  holder->SetActive(true);
  const float around = tool->PathLength(*a, *behind);
  // The walk passes the gap at (2, 4): at least its two straight legs from a and to the gate,
  // each two columns across and four rows down; the open line would be 128.
  EXPECT_GE(around, 2 * std::hypot(64.0f, 4 * 24 * kDepth) - 0.01f);
  tool->FindPath();
  EXPECT_EQ(Copied(), (std::vector<std::string>{"a,9|7\n"}));
}

TEST_F(PathCopyToolTest, InactiveChildrenAreLeftOut) {
  tool->mapDataString = MapText(6, 3);
  Place("a", 0, 0);
  Place("hidden", 1, 0)->gameObject()->SetActive(false);
  holder->SetActive(true);
  tool->FindPath();
  EXPECT_EQ(Copied(), (std::vector<std::string>{"a,\n"}));
}

TEST_F(PathCopyToolTest, ARefusedTextIsLoggedAndNothingIsCopied) {
  for (const char* text : {"", "not a map", "4#2\r\n32#24\r\n01\r\n\r\n\r\n"}) {
    log->Clear();
    tool->mapDataString = text;
    Place("a", 0, 0);
    holder->SetActive(true);
    tool->FindPath();
    EXPECT_FALSE(log->Contains("加载地图数据成功")) << text;
    EXPECT_TRUE(log->Contains("PathCopyTool: the ")) << text;
    EXPECT_TRUE(log->Contains("cannot be read; nothing is measured")) << text;
    EXPECT_EQ(tool->mapData, nullptr);
    holder->SetActive(false);
  }
  EXPECT_TRUE(Copied().empty());
}

// ---- On the open exploration map, as a developer's script reaches it.

class PathCopyToolOnMapTest : public SceneMoveTest {
 public:
  // A placed cell of kind `Cell` under the map's item holder, standing on node (x, y).
  template <class Cell = TanSuo3DBaseCell>
  Cell* Place(const std::string& name, int32_t x, int32_t y) {
    Engine::GameObject* go = Engine::GameObject::Create(name, scene->itemTrans.Get());
    go->transform()->SetLocalPosition(StandingPoint(x, y));
    return go->AddComponent<Cell>();
  }
  void Gate(int32_t id, int32_t x, int32_t y) {
    auto row = std::make_shared<StaticTanSuoChuanSongVo>();
    row->id = id;
    Place<TanSuo3DChuanSongCell>("gate" + std::to_string(id), x, y)->staticTanSuoChuanSongVo = row;
  }
};

TEST_F(PathCopyToolOnMapTest, AScriptMeasuresTheOpenMapsPlacedCells) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  Native::NativeLayer::Reset();
  Place("npc", 1, 1);
  Gate(31, 10, 1);  // behind the wall of column 8: round by row 0
  Gate(32, 1, 6);
  const Lua::Status status = XluaCallCsTool::DoLuaScript("DevTools.PathCopyTool():FindPath()");
  ASSERT_TRUE(status) << status.Describe();
  EXPECT_EQ(PathCopyToolTest::Copied(), (std::vector<std::string>{"npc,32|31\n"}));
  EXPECT_TRUE(log->Contains("加载地图数据成功"));
  // The tool stays on the map's item holder: asked again, the same one.
  PathCopyTool* tool = TanSuoDevTools::PathCopyToolOnMap();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->gameObject(), scene->itemTrans->gameObject());
  EXPECT_EQ(TanSuoDevTools::PathCopyToolOnMap(), tool);
}

TEST_F(PathCopyToolOnMapTest, WithNoMapOpenAScriptGetsNil) {
  StartWorld();
  const Lua::Status status = XluaCallCsTool::DoLuaScript("assert(DevTools.PathCopyTool() == nil)");
  EXPECT_TRUE(status) << status.Describe();
  EXPECT_TRUE(log->Contains("DevTools.PathCopyTool: no exploration map is open"));
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
