// The fog controller on its own: footprint, grid, walks, armed regions and what it reports.
#include <algorithm>
#include <set>

#include "exploration/fog/FogFixture.h"
#include "exploration/world/fog/FogData.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

using V = Engine::Vector2Int;

// The radius reaches FogOutline in fog cells, and the integer division 10 / 4 gives 2. The five
// square has 25 offsets and loses its four corners, which leaves 21.
TEST(FogOutlineTest, TheDefaultRadiusAtFourNodesPerCellIsTheFiveSquareWithoutItsCorners) {
  const std::vector<V> list = FogOutline(10 / 4);
  ASSERT_EQ(list.size(), 21u);
  for (V corner : {V{-2, -2}, V{-2, 2}, V{2, -2}, V{2, 2}})
    EXPECT_EQ(std::ranges::count(list, corner), 0) << corner.x << "," << corner.y;
  // Column by column.
  EXPECT_EQ(list.front(), (V{-2, -1}));
  // The first column keeps three offsets, rows -1 to 1, so index 3 is where column -1 starts, and
  // it starts at row -2. The order matters because the scripted walks below expect their requests
  // in this same sequence.
  EXPECT_EQ(list[3], (V{-1, -2}));
  EXPECT_EQ(list.back(), (V{2, 1}));
}

TEST(FogOutlineTest, RadiusTenKeepsTheOffsetsWithinFifteenSteps) {
  const std::vector<V> list = FogOutline(10);
  // 21 × 21 offsets less the 4 × 15 with |i| + |j| of 16 to 20.
  EXPECT_EQ(list.size(), 381u);
  for (V v : list) EXPECT_LE(std::abs(v.x) + std::abs(v.y), 15);
  // The size alone would not show an offset listed twice in place of another, so the offsets also
  // go through a set, which must hold 381 as well.
  std::set<std::pair<int, int>> distinct;
  for (V v : list) distinct.insert({v.x, v.y});
  EXPECT_EQ(distinct.size(), 381u);
  // The two sides of the limit: 5 + 10 = 15 is kept, 6 + 10 = 16 is not.
  EXPECT_EQ(std::ranges::count(list, V{5, 10}), 1);
  EXPECT_EQ(std::ranges::count(list, V{6, 10}), 0);
}

TEST_F(FogTest, AwakeTurnsTheRadiusIntoFogCellsAndInitSizesTheGrid) {
  TanSuo3DFogController* fog = MakeController();
  EXPECT_EQ(fog->viewRadius, 2);
  EXPECT_EQ(fog->outlineList, FogOutline(2));
  EXPECT_EQ(fog->mapWidth, kGridW);
  EXPECT_EQ(fog->mapHeight, kGridH);
  EXPECT_EQ(fog->cellRealWidth, 128);
  EXPECT_EQ(fog->cellRealHeight, 96);
  // The two arrays have different units: mapData holds one entry per fog cell, walkedData one per
  // walk node. Their indexes must not be mixed.
  EXPECT_EQ(fog->mapData.size(), size_t{kGridW * kGridH});
  EXPECT_EQ(fog->walkedData.size(), size_t{kW * kH});
  // 720 and 1280 rounded up to whole cells; the split follows the groups' own grid.
  EXPECT_EQ(fog->groupRealWidth, 768);
  EXPECT_EQ(fog->groupRealHeight, 1344);
  EXPECT_EQ(fog->groupWidth, 6);
  EXPECT_EQ(fog->groupHeight, 14);
  const Engine::Vector3 at = fog->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, -320.0f);
  EXPECT_FLOAT_EQ(at.y, 900.0f);
  EXPECT_FLOAT_EQ(at.z, -1.3054f * 240.0f - 755.1919f);
}

TEST_F(FogTest, AnotherCellMultiplyIsLoggedAndFourIsUsed) {
  // The argument is the cellMultiply the controller is set up with. The grid must come out the
  // same size as with 4, not only the field be corrected.
  TanSuo3DFogController* fog = MakeController(1);
  EXPECT_EQ(fog->cellMultiply, 4);
  EXPECT_EQ(fog->mapWidth, kGridW);
  EXPECT_TRUE(log->Contains("cellMultiply 1 does not line the fog up"));
}

// One table of scripted walks: where the avatar stands, what is armed or opened before, and what
// the walk must leave behind.
struct Walk {
  const char* name;
  // These go into the record before the controller is made, because restoring them is part of
  // Init.
  std::vector<int32_t> remembered;  // fogIndexes before Init
  std::vector<int32_t> armed;
  std::vector<V> steps;
  std::vector<int32_t> openBetween;  // regions opened on the grid before the last step
  // In ascending order without repeats, as Cleared() returns them, whereas requests keeps the
  // order of clearing.
  std::vector<int32_t> cleared;      // every cleared cell afterwards
  std::vector<FogRequest> requests;  // op 2 and op 3 in order
  std::vector<int32_t> events;
  // Needs one entry per step, since the loop indexes it by step. A step stays unremembered while a
  // closed region holds back part of its footprint, so that standing there again can clear the
  // rest.
  std::vector<bool> walked;  // per step: remembered after it
};

// Turns (x, y) pairs into fog indexes, row by row with the grid's width of 9 written in: cell (5,
// 2) becomes 5 + 2 × 9 = 23. The order of the pairs is kept, since the request checks depend on
// it.
std::vector<int32_t> Cells(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<int32_t> out;
  for (auto [x, y] : cells) out.push_back(x + y * 9);
  return out;
}
// One op 2 request per cleared cell, in the order given.
std::vector<FogRequest> Op2(const std::vector<int32_t>& indexes) {
  std::vector<FogRequest> out;
  for (int32_t i : indexes) out.push_back({2, i});
  return out;
}
template <class T>
std::vector<T> Cat(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The footprint of node (2, 2), fog cell (2, 2), in its order: column 0 and row 0 fall away.
const std::vector<int32_t> kStart = Cells({{1, 1},
                                           {1, 2},
                                           {1, 3},
                                           {1, 4},
                                           {2, 1},
                                           {2, 2},
                                           {2, 3},
                                           {2, 4},
                                           {3, 1},
                                           {3, 2},
                                           {3, 3},
                                           {3, 4},
                                           {4, 1},
                                           {4, 2},
                                           {4, 3}});
// Node (12, 6), fog cell (5, 3): its footprint meets region 9 at (5, 2) and (6, 2).
const std::vector<int32_t> kBeside9 = Cells({{3, 2},
                                             {3, 3},
                                             {3, 4},
                                             {4, 1},
                                             {4, 2},
                                             {4, 3},
                                             {4, 4},
                                             {4, 5},
                                             {5, 1},
                                             {5, 3},
                                             {5, 4},
                                             {5, 5},
                                             {6, 1},
                                             {6, 3},
                                             {6, 4},
                                             {6, 5},
                                             {7, 2},
                                             {7, 3},
                                             {7, 4}});

// Brings a list into the form Cleared() has. The sort must come first, because std::unique only
// drops repeats that stand next to each other.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
  std::ranges::sort(v);
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

TEST_F(FogTest, ScriptedWalks) {
  // What node (2, 10), fog cell (2, 4), adds once region 4 is open. Cells (2, 5) and (3, 5) are
  // absent because the region's opening has already cleared them, and column 0 falls away.
  const std::vector<int32_t> into4 = Cells({{1, 2},
                                            {1, 3},
                                            {1, 4},
                                            {1, 5},
                                            {1, 6},
                                            {2, 2},
                                            {2, 3},
                                            {2, 4},
                                            {2, 6},
                                            {3, 2},
                                            {3, 3},
                                            {3, 4},
                                            {3, 6},
                                            {4, 3},
                                            {4, 4},
                                            {4, 5}});
  // In the re-entry walk the cells are restored but the node is not yet walked, so the step still
  // raises 100042 while sending nothing. In the armed walk the region opens first: op 3 for the
  // region, op 2 for its two cells, then op 2 for the footprint. That gives 100070 and two 100042,
  // and the second step adds nothing. The last walk leaves its lists empty because single cells
  // are checked for it instead.
  const std::vector<Walk> walks = {
      {"fresh map", {}, {}, {{2, 2}}, {}, Sorted(kStart), Op2(kStart), {100042}, {true}},
      {"re-entry", kStart, {}, {{2, 2}}, {}, Sorted(kStart), {}, {100042}, {true}},
      {"beside a closed region", {}, {}, {{12, 6}}, {}, Sorted(kBeside9), Op2(kBeside9), {100042}, {false}},
      {"beside it again once it opened",
       {},
       {},
       {{12, 6}, {12, 6}},
       {9},
       Sorted(Cat(kBeside9, Cells({{5, 2}, {6, 2}}))),
       Op2(Cat(kBeside9, Cells({{5, 2}, {6, 2}}))),
       {100042, 100042},
       {false, true}},
      {"into an armed region",
       {},
       {4},
       {{2, 10}, {2, 10}},
       {},
       Sorted(Cat(Cells({{2, 5}, {3, 5}}), into4)),
       Cat(Cat({{3, 4}}, Op2(Cells({{2, 5}, {3, 5}}))), Op2(into4)),
       {100070, 100042, 100042},
       {true, true}},
      {"the last row and column", {}, {}, {{19, 15}}, {}, {}, {}, {100042}, {true}},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    // A new grid for each walk, since opening a region changes the grid and would leak into the
    // next one. Region 9 covers nodes 12 to 19 by 0 to 3, which are fog cells 5 and 6 of row 2;
    // region 4 covers nodes 0 to 7 by 12 to 15, cells 2 and 3 of row 5.
    grid = MakeGrid(RegionPieces(9, 12, 19, 0, 3) + RegionPieces(4, 0, 7, 12, 15));
    // The record and the offline queue are shared by all walks, so they are set back here, before
    // MakeController reads the remembered indexes.
    record->fogIndexes = walk.remembered;
    record->openFogIds.clear();
    main->net->offlinePackets.clear();
    TanSuo3DFogController* fog = MakeController();
    EXPECT_EQ(Cleared(), Sorted(walk.remembered)) << "restored at once";
    EXPECT_TRUE(events.empty()) << "restoring raises nothing";
    EXPECT_TRUE(Queued().empty()) << "restoring sends nothing";
    for (int32_t id : walk.armed) fog->AddWalkedOpenFog(id);
    for (size_t s = 0; s < walk.steps.size(); ++s) {
      // Opens the regions just before the last step, so the earlier steps still meet them closed.
      if (s + 1 == walk.steps.size())
        for (int32_t id : walk.openBetween) grid->UpdateFog(id);
      // Stepping on a remembered node again does nothing at all.
      const size_t eventsBefore = events.size();
      fog->SetPos(walk.steps[s]);
      const V p = walk.steps[s];
      EXPECT_EQ(fog->walkedData[p.x + p.y * kW] == 1, walk.walked[s]) << "step " << s;
      // This holds because the walks with two steps stand on the same node twice. A walk that
      // moved on to another node after a remembered step would raise events here and need a
      // different check.
      if (s > 0 && walk.walked[s - 1]) {
        EXPECT_EQ(events.size(), eventsBefore) << "step " << s;
      }
    }
    // The name is made a std::string so that the text is compared and not two pointers.
    if (std::string(walk.name) == "the last row and column") {
      // Node (19, 15) is fog cell (6, 5), so its footprint spans columns 4 to 8 and rows 3 to 7
      // and ends exactly on the grid's last column and row.
      EXPECT_EQ(fog->GetMapData(8, 5), 1);
      EXPECT_EQ(fog->GetMapData(8, 7), 0) << "a corner of the footprint";
      EXPECT_EQ(fog->GetMapData(6, 7), 1);
    } else {
      EXPECT_EQ(Cleared(), walk.cleared);
      EXPECT_EQ(Queued(), walk.requests);
    }
    EXPECT_EQ(events, walk.events);
    // Op 2 ids are what was appended to the record, in order.
    std::vector<int32_t> reported = walk.remembered;
    // Starts from the remembered indexes, so a restored cell that was appended a second time would
    // show up as a difference.
    for (const FogRequest& r : Queued())
      if (r.operate == 2) reported.push_back(r.id);
    EXPECT_EQ(record->fogIndexes, reported);
    if (!walk.armed.empty()) {
      EXPECT_EQ(record->openFogIds, walk.armed);
      EXPECT_TRUE(fog->walkedOpenfogs.empty()) << "disarmed";
      // Node (2, 12) lies inside region 4, so this shows that the region opened in the walk grid
      // and not only in the fog.
      EXPECT_TRUE(grid->CanGoto(2, 12, true)) << "walkable";
    }
    // The next walk expects no events right after its restore, so the list has to be empty by
    // then.
    events.clear();
    Engine::Object::Destroy(fog->gameObject());
  }
}

TEST_F(FogTest, RowAndColumnZeroAreNeverClearedTheLastOnesAre) {
  TanSuo3DFogController* fog = MakeController();
  std::vector<int32_t> edge;
  for (int x = 0; x < kGridW; ++x) edge.push_back(Index(x, 0));
  for (int y = 0; y < kGridH; ++y) edge.push_back(Index(0, y));
  fog->ClearFog(edge, true);
  EXPECT_TRUE(Cleared().empty());
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(events, (std::vector<int32_t>{100042})) << "a reported clearing raises 100042 even when empty";
  // The last column and row can be cleared, alone or together. The result comes back by index, 17,
  // 64 and 71, not in the order passed in.
  fog->ClearFog({Index(8, 7), Index(8, 1), Index(1, 7)}, false);
  EXPECT_EQ(Cleared(), (std::vector<int32_t>{Index(8, 1), Index(1, 7), Index(8, 7)}));
  EXPECT_EQ(events.size(), 1u) << "an unreported clearing raises nothing";
}

TEST_F(FogTest, QueriesOutsideTheGrids) {
  TanSuo3DFogController* fog = MakeController();
  // Outside the grid a cell counts as cleared, one step past each of the four sides.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {kGridW, 0}, {0, kGridH}}) EXPECT_EQ(fog->GetMapData(x, y), 1);
  EXPECT_EQ(fog->GetMapData(3, 3), 0);
  fog->SetPos({2, 2});
  EXPECT_TRUE(fog->GetNodeOpen({2, 2}));
  EXPECT_TRUE(fog->GetNodeOpen({9, 5})) << "cell (4, 3) of the footprint";
  // Node (19, 15) is fog cell (6, 5), beyond the footprint of node (2, 2), which ends at column 4.
  EXPECT_FALSE(fog->GetNodeOpen({19, 15}));
  // A node far off the map is not open, although GetMapData answers 1 for cells outside the grid.
  // The two queries differ there on purpose of their results, so one cannot stand in for the
  // other.
  EXPECT_FALSE(fog->GetNodeOpen({0, 500}));
  // Regions: outside the region layer, inside closed region 9, open ground.
  EXPECT_FALSE(fog->GetNodeCanOpen({-100, 0}));
  EXPECT_FALSE(fog->GetNodeCanOpen({0, 40}));
  EXPECT_FALSE(fog->GetNodeCanOpen({13, 2}));
  EXPECT_TRUE(fog->GetNodeCanOpen({2, 2}));
  // The answer follows the grid's present state: the same node (13, 2) turns from closed to open
  // without a call to the fog controller.
  grid->UpdateFog(9);
  EXPECT_TRUE(fog->GetNodeCanOpen({13, 2}));
  // Outside the walk map SetPos does nothing.
  events.clear();
  fog->SetPos({-1, 2});
  // kW is the first column past the map, so both ends of the x range are tried.
  fog->SetPos({kW, 2});
  EXPECT_TRUE(events.empty());
}

TEST_F(FogTest, ArmingTwiceArmsOnceAndResetForgets) {
  TanSuo3DFogController* fog = MakeController();
  fog->AddWalkedOpenFog(4);
  fog->AddWalkedOpenFog(9);
  fog->AddWalkedOpenFog(4);
  // The second 4 is ignored, and the list keeps the order of first arming.
  EXPECT_EQ(fog->walkedOpenfogs, (std::vector<int32_t>{4, 9}));
  fog->ResetWalkedOpen();
  EXPECT_TRUE(fog->walkedOpenfogs.empty());
}

TEST_F(FogTest, SubPointsCarryTheirCornerBitsInOrder) {
  TanSuo3DFogController* fog = MakeController();
  std::vector<std::vector<FogData>> batches;
  // The lambda takes the UpdateFogGroup calls from here on, and copies each list because it
  // arrives by reference.
  VEYRUN_HOTFIX_FILL(&TanSuo3DFogController::UpdateFogGroup,
                     [&](TanSuo3DFogController*, std::vector<FogData>& list) { batches.push_back(list); });
  fog->ClearFog({Index(3, 2), Index(3, 2)}, false);
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].size(), 4u) << "a repeated index adds nothing";
  // Cell (x, y) owns the sub-points from (2x + 1, 2y + 1) to (2x + 2, 2y + 2). For cell (3, 2)
  // that is 7 and 8 across and 5 and 6 down, with a different bit for each corner.
  const V pos[] = {{7, 5}, {8, 5}, {7, 6}, {8, 6}};
  const uint16_t bits[] = {1, 2, 4, 8};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(batches[0][k].pos, pos[k]);
    EXPECT_EQ(batches[0][k].type, bits[k]);
  }
  // A footprint call hands one batch for the whole footprint.
  fog->SetPos({2, 2});
  ASSERT_EQ(batches.size(), 2u);
  // 15 cells less the one cleared above leaves 14, so 56 sub-points.
  EXPECT_EQ(batches[1].size(), 4 * (kStart.size() - 1)) << "cell (3, 2) was cleared already";
}

TEST_F(FogTest, BadStoredIndexesAreSkippedAndNamedOnce) {
  // Out of range are -3, 10000 and 72, which is one past the last index. (0, 3) and (4, 0) lie in
  // column 0 and row 0, which count as outside too. Only (2, 1) remains.
  record->fogIndexes = {-3, 10000, Index(0, 3), Index(4, 0), Index(2, 1), kGridW * kGridH};
  MakeController();
  EXPECT_EQ(Cleared(), (std::vector<int32_t>{Index(2, 1)}));
  // One line for the whole list, not one per bad index.
  EXPECT_EQ(log->Count("stored fog indexes lie outside the fog grid"), 1u);
  EXPECT_TRUE(log->Contains("5 of 6 stored fog indexes"));
}

TEST_F(FogTest, RequestsReachTheServerInOrderWhenConnected) {
  Connect();
  TanSuo3DFogController* fog = MakeController();
  fog->AddWalkedOpenFog(4);
  fog->SetPos({2, 10});
  const std::vector<int32_t> region = Cells({{2, 5}, {3, 5}});
  std::vector<FogRequest> expected = Cat({{3, 4}}, Op2(region));
  // The footprint's part of the expected list is read from the record, so this compares the
  // sending order with the order of recording.
  for (size_t i = region.size(); i < record->fogIndexes.size(); ++i) expected.push_back({2, record->fogIndexes[i]});
  // Sending takes time, so the test waits for the full number of requests before it compares them.
  // ASSERT ends the test if they do not come.
  ASSERT_TRUE(server->WaitFor([&] { return FogRequests(server->Received()).size() >= expected.size(); }));
  EXPECT_EQ(FogRequests(server->Received()), expected);
  // The record served as the source of the expected requests, so its own first two entries are
  // checked separately against the region's cells.
  EXPECT_EQ(std::vector<int32_t>(record->fogIndexes.begin(), record->fogIndexes.begin() + 2), region);
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(FogTest, ARecordTheModelDoesNotHoldIsClearedButNotReported) {
  // Only the model loses the record; the controller is still given it and goes on writing to it.
  std::erase(model->mapVos, record);
  TanSuo3DFogController* fog = MakeController();
  fog->AddWalkedOpenFog(4);
  fog->SetPos({2, 10});
  EXPECT_EQ(fog->GetMapData(2, 5), 1);
  EXPECT_FALSE(record->fogIndexes.empty()) << "the local record still grows";
  EXPECT_EQ(record->openFogIds, (std::vector<int32_t>{4}));
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// A pixel that names where it came from.
Engine::Color At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0, 1}; }
// Row by row, so pixel (x, y) stands at x + y × w, the order FogColorTable is given its pixels in.
std::vector<Engine::Color> Atlas(int w, int h) {
  std::vector<Engine::Color> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(At(x, y));
  return pixels;
}

TEST(FogColorTableTest, SixteenTilesRowByRowThenTheWholeAtlas) {
  // Tiles of 2 × 3 in an atlas of 9 × 12 (one spare column).
  const std::vector<Engine::Color> pixels = Atlas(9, 12);
  std::vector<Engine::Color> table;
  ASSERT_TRUE(FogColorTable(pixels, 9, 12, 2, 3, table));
  // 16 tiles of 2 × 3 pixels make 96 entries, and the 9 × 12 atlas adds 108, so 204 in all.
  ASSERT_EQ(table.size(), 16u * 6u + 108u);
  // Tile 0: (0,0) (1,0) (0,1) (1,1) (0,2) (1,2); tile 1 starts at column 2; tile 4 at row 3.
  EXPECT_EQ(table[0], At(0, 0));
  EXPECT_EQ(table[1], At(1, 0));
  EXPECT_EQ(table[2], At(0, 1));
  EXPECT_EQ(table[5], At(1, 2));
  EXPECT_EQ(table[6], At(2, 0));
  EXPECT_EQ(table[4 * 6], At(0, 3));
  // Tile 15 is column 3 of row 3 and starts at (6, 9); its last pixel is (7, 11). The spare column
  // 8 is in no tile and appears only in the atlas copy that starts at entry 96.
  EXPECT_EQ(table[15 * 6 + 5], At(7, 11));
  EXPECT_EQ(table[96], At(0, 0));
  EXPECT_EQ(table.back(), At(8, 11));
}

TEST(FogColorTableTest, AnAtlasTooSmallForTheTilesGivesAnEmptyTable) {
  // The table starts with an entry so that the checks show a failed call empties it and does not
  // leave old colours behind.
  std::vector<Engine::Color> table{At(5, 5)};
  // Four tiles of 2 × 3 need 8 × 12, so the first size is one column short and the second one row
  // short.
  for (auto [w, h] : {std::pair{7, 12}, {8, 11}, {0, 0}}) {
    EXPECT_FALSE(FogColorTable(Atlas(w, h), w, h, 2, 3, table)) << w << "x" << h;
    EXPECT_TRUE(table.empty());
  }
  // Fewer pixels than the stated size.
  EXPECT_FALSE(FogColorTable(Atlas(8, 11), 8, 12, 2, 3, table));
  EXPECT_TRUE(table.empty());
}

}  // namespace
}  // namespace Veyrun::Testing

#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::Testing {
namespace {

TEST_F(FogTest, GroupsCoverTheGridAndTakeOneBatchEachPerCall) {
  TanSuo3DFogController* fog = MakeController();
  // Groups of 6 × 14 cells over the 9 × 8 grid: two columns, one row.
  ASSERT_EQ(fog->fogGroups.size(), 2u);
  std::vector<std::pair<TanSuo3DFogGroup*, size_t>> batches;
  VEYRUN_HOTFIX_FILL(&TanSuo3DFogGroup::AddData, [&](TanSuo3DFogGroup* g, const std::vector<FogData>& data) {
    batches.emplace_back(g, data.size());
  });
  TanSuo3DFogGroup* left = fog->fogGroups[0].Get();
  TanSuo3DFogGroup* right = fog->fogGroups[1].Get();
  // Starts are counted in sub-points, two per cell, so a group 6 cells wide ends at 12 and the
  // next one begins there.
  left->startX = 0;
  right->startX = 12;
  // A group is placed by its middle: column 1 is at (1 + 0.5) × 768 = 1152.
  EXPECT_FLOAT_EQ(right->transform()->localPosition().x, 768 * 1.5f);
  // Node (19, 15): cells 4..8 across, sub-points 9..18; 12 and up are the right group's.
  fog->SetPos({19, 15});
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].first, left);
  EXPECT_EQ(batches[1].first, right);
  // The controller is new, so the cells marked 1 are just this footprint's. Four sub-points for
  // each must reach the two groups together, with none lost or doubled at the seam.
  const size_t cells = static_cast<size_t>(std::ranges::count(fog->mapData, 1));
  EXPECT_EQ(batches[0].second + batches[1].second, 4 * cells);
  // Sub-points that fit no group are dropped.
  batches.clear();
  // Moves the right group away and leaves a gap. Cell (7, 2) has sub-points 15 and 16 across, past
  // the left group's 11, so they are dropped. Cell (2, 2), with 5 and 6, still reaches the left
  // group, and the right group gets no call at all.
  right->startX = 100;
  fog->ClearFog({Index(7, 2), Index(2, 2)}, false);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0], (std::pair{left, size_t{4}}));
}

// The groups a large map needs are made ahead, a few a frame and none in the call, and Init places
// those very objects (making any still missing, as it does without them); what is left over goes.
TEST_F(FogTest, GroupsMadeAheadAreTheOnesInitPlacesAndInitMakesWhatIsMissing) {
  // 200 × 200 nodes: a fog grid of 54 × 54 cells, in groups of 6 × 14, 9 columns and 4 rows.
  auto large = std::make_shared<AStarSpace::Map>(200, 200, 32, 24, std::string(200 * 200, '0'), "", "", false);
  // 54 / 6 is 9 columns, and 54 / 14 rounds up to 4 rows.
  constexpr size_t kGroups = 36;
  auto* go = Engine::GameObject::Create("fog");
  controller = go->AddComponent<TanSuo3DFogController>();
  const auto children = [&] {
    std::vector<Engine::GameObject*> list;
    for (int i = 0; i < go->transform()->childCount(); ++i) list.push_back(go->transform()->GetChild(i)->gameObject());
    return list;
  };
  controller->PrepareGroups(*large);
  EXPECT_TRUE(children().empty()) << "made in the call";
  RunFrames(1);
  const size_t afterOneFrame = children().size();
  EXPECT_GT(afterOneFrame, 0u);
  EXPECT_LT(afterOneFrame, kGroups) << "all made in one frame";
  ASSERT_TRUE(RunUntil([&] { return children().size() == kGroups; }, 20));
  // Two more frames, in case the making does not stop at the number needed.
  RunFrames(2);
  const std::vector<Engine::GameObject*> prepared = children();
  ASSERT_EQ(prepared.size(), kGroups) << "made beyond the need";
  // Prepared groups stay inactive until Init places them.
  for (Engine::GameObject* group : prepared) EXPECT_FALSE(group->activeSelf());

  controller->Init(record, large, nullptr);
  ASSERT_EQ(controller->fogGroups.size(), kGroups);
  std::set<Engine::GameObject*> placed;
  for (const auto& group : controller->fogGroups) placed.insert(group->gameObject());
  // Compared as sets, because only the identity of the objects counts here and not which one lands
  // in which place.
  EXPECT_EQ(placed, std::set<Engine::GameObject*>(prepared.begin(), prepared.end()));
  // Row by row: group 10 is column 1 of row 1.
  TanSuo3DFogGroup* tenth = controller->fogGroups[10].Get();
  EXPECT_EQ(tenth->transform()->localPosition(), Engine::Vector3(768 * 1.5f, 0, 1344 * 1.5f));
  EXPECT_EQ(tenth->startX, 12);
  EXPECT_EQ(tenth->startY, 28);

  // The small map needs 2 of the 12 made since: they are placed, the other 10 go with the old groups.
  controller->PrepareGroups(*large);
  RunFrames(1);
  controller->Init(record, grid, nullptr);
  ASSERT_EQ(controller->fogGroups.size(), 2u);
  RunFrames(1);
  EXPECT_EQ(children().size(), 2u);
  // The old groups may be gone by now, so their pointers are only compared and never followed. The
  // new groups were made while the old ones still existed, so their addresses cannot coincide.
  for (const auto& group : controller->fogGroups) EXPECT_FALSE(placed.count(group->gameObject()));
}

// A short batch (a footprint) and a long one (a region opening) are shared out alike: each group
// gets the points of its span, in the list's reverse order, and points beyond every span go.
TEST_F(FogTest, ShortAndLongBatchesReachTheGroupsThatHoldThem) {
  TanSuo3DFogController* fog = MakeController();
  ASSERT_EQ(fog->fogGroups.size(), 2u);
  std::vector<std::pair<TanSuo3DFogGroup*, std::vector<FogData>>> got;
  VEYRUN_HOTFIX_FILL(&TanSuo3DFogGroup::AddData,
                     [&](TanSuo3DFogGroup* g, const std::vector<FogData>& data) { got.emplace_back(g, data); });
  // Both sizes run through the same checks, so a short and a long list must give the same sharing
  // out and order.
  for (size_t size : {size_t{300}, size_t{1500}}) {
    SCOPED_TRACE(size);
    std::vector<FogData> list;
    for (size_t k = 0; k < size; ++k) {
      // Sub-points 0..25 across (12 per group; 24 and 25 beyond both) and 0..17 down, with repeats.
      FogData point(static_cast<int32_t>(k * 7 % 26), static_cast<int32_t>(k * 5 % 18));
      point.type = static_cast<uint16_t>(1u << (k % 4));
      list.push_back(point);
    }
    std::vector<std::pair<TanSuo3DFogGroup*, std::vector<FogData>>> expected;
    for (const auto& ref : fog->fogGroups) {
      TanSuo3DFogGroup* group = ref.Get();
      std::vector<FogData> mine;
      // The index is unsigned, so the test comes before the decrement: k runs from size - 1 down
      // to 0 and the loop ends without wrapping.
      for (size_t k = list.size(); k-- > 0;) {
        const Engine::Vector2Int p = list[k].pos;
        // The end of a span is exclusive, so a point at 12 across belongs to the second group
        // only. Both groups reach 28 down, so rows 0 to 17 fit.
        if (p.x >= group->startX && p.x < group->startX + 2 * fog->groupWidth && p.y >= group->startY &&
            p.y < group->startY + 2 * fog->groupHeight)
          mine.push_back(list[k]);
      }
      if (!mine.empty()) expected.emplace_back(group, std::move(mine));
    }
    ASSERT_EQ(expected.size(), 2u);
    got.clear();
    // Called directly with a made-up list, so neither the fog cells nor the record take part.
    fog->UpdateFogGroup(list);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t g = 0; g < got.size(); ++g) {
      EXPECT_EQ(got[g].first, expected[g].first);
      // Stops the test on a different length, because the loop below indexes both lists.
      ASSERT_EQ(got[g].second.size(), expected[g].second.size());
      for (size_t k = 0; k < got[g].second.size(); ++k) {
        EXPECT_EQ(got[g].second[k].pos, expected[g].second[k].pos);
        EXPECT_EQ(got[g].second[k].type, expected[g].second[k].type);
      }
    }
  }
}

TEST_F(FogTest, TheColourTableIsUploadedOnceAndASmallAtlasLeavesItEmpty) {
  Engine::Texture2D atlas{.name = "fog", .width = 512, .height = 384, .pixels = Atlas(512, 384)};
  auto* go = Engine::GameObject::Create("fog");
  controller = go->AddComponent<TanSuo3DFogController>();
  // The atlas has to be set before Init, which builds the colour table from it.
  controller->fogTexture = &atlas;
  controller->Init(record, grid, nullptr);
  ASSERT_NE(controller->colorBuffer, nullptr);
  // 512 × 384 is exactly four tiles of 128 × 96 each way, so the tiles and the atlas copy have
  // 196608 entries each.
  EXPECT_EQ(controller->color.size(), 16u * 128 * 96 + 512u * 384);
  EXPECT_EQ(controller->colorBuffer->count(), static_cast<int>(controller->color.size()));
  EXPECT_EQ(controller->colorBuffer->uploadCount(), 1);
  // A tile row is 128 entries long, so entry 128 is the first pixel of the tile's second row. In
  // the plain atlas order it would be pixel (128, 0).
  EXPECT_EQ(controller->colorBuffer->Get<Engine::Color>(128), At(0, 1)) << "tile 0, second row";
  auto buffer = controller->colorBuffer;
  controller->Init(record, grid, nullptr);
  EXPECT_EQ(controller->colorBuffer, buffer) << "kept for the next map";
  EXPECT_EQ(buffer->uploadCount(), 1);

  // Four tiles of 128 need a width of 512, so 500 is too narrow although the height fits.
  Engine::Texture2D small{.name = "small", .width = 500, .height = 384, .pixels = Atlas(500, 384)};
  // A second controller, since the first one already has its table and keeps it.
  auto* go2 = Engine::GameObject::Create("fog2");
  TanSuo3DFogController* fog = go2->AddComponent<TanSuo3DFogController>();
  fog->fogTexture = &small;
  // With no cells restored, the whole footprint of the step below is new, and the count of 15
  // requests holds.
  record->fogIndexes.clear();
  fog->Init(record, grid, nullptr);
  EXPECT_TRUE(fog->color.empty());
  EXPECT_TRUE(log->Contains("fog atlas small of 500 x 384 holds no 4 x 4 tiles of 128 x 96"));
  fog->SetPos({2, 2});
  EXPECT_EQ(Queued().size(), kStart.size()) << "the fog still clears and reports";
  // The fixture's controller points to the first object only, so this one is destroyed here.
  Engine::Object::Destroy(go2);
}

}  // namespace
}  // namespace Veyrun::Testing
