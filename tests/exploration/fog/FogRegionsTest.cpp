// The scene's fog regions on a loaded map: which open on the check, how they are reported and how
// they reach the walk grid, also when the avatar walks a region open.
#include <algorithm>

#include "exploration/fog/FogFixture.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kFogMap = 9;

StaticTanSuoFogVo FogRow(int32_t id, std::vector<int32_t> condition, std::vector<int32_t> param, bool walked = false) {
  StaticTanSuoFogVo row;
  row.id = id;
  row.mapId = kFogMap;
  row.condition = std::move(condition);
  row.conditionParam = std::move(param);
  row.walkedOpen = walked;
  return row;
}

// A 20 × 16 map whose regions 1 to 6 lie in blocks of 4 × 4 nodes along the top and region 7 at
// the bottom right, far from the avatar's start at node (1, 14).
class FogRegionsTest : public FogTest {
 public:
  void SetUp() override {
    FogTest::SetUp();
    std::string pieces;
    for (int id = 1; id <= 5; ++id) pieces += RegionPieces(id, (id - 1) * 4, (id - 1) * 4 + 3, 0, 3);
    pieces += RegionPieces(7, 16, 19, 12, 15);
    AddAsset("MapData/forest/fog.txt", Assets::AssetKind::Text, MapText(kW, kH, 32, 24, pieces));
    maps->datapool.push_back(Row(kFogMap, "forest/fog", {64, 32}));
    fogRows = std::make_shared<StaticTanSuoFogPool>();
    tables->staticTanSuoFogPool = fogRows;
    model->nowMapId = kFogMap;
    model->nowPos = {40, 438};  // node (1, 14)
    mapRecord = std::make_shared<TanSuoMapVo>();
    mapRecord->mapId = kFogMap;
    model->mapVos.push_back(mapRecord);
    model->nowMap = mapRecord;
  }

  void Load() {
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(scene->fog.Get(), nullptr);
    EXPECT_EQ(scene->updatedFog.size(), mapRecord->openFogIds.size());
  }
  std::vector<int32_t> Op3() const {
    std::vector<int32_t> ids;
    for (const FogRequest& r : Queued())
      if (r.operate == 3) ids.push_back(r.id);
    return ids;
  }
  bool Closed(int32_t id) const {
    const int x = (id - 1) * 4 + 1;
    return id == 7 ? scene->map->GetFogData(17, 13) != 0 : scene->map->GetFogData(x, 1) != 0;
  }

  std::shared_ptr<StaticTanSuoFogPool> fogRows;
  std::shared_ptr<TanSuoMapVo> mapRecord;
};

TEST_F(FogRegionsTest, TheCheckOpensByTheConditionRulesAndReportsInTableOrder) {
  model->finishedTaskIds = {50};
  fogRows->datapool = {
      FogRow(3, {0, 1}, {0, 999}),  // 0 first: opens though task 999 is not finished
      FogRow(1, {7}, {0}),          // an unknown kind is passed over
      FogRow(2, {1, 2}, {50, 99}),  // the level condition fails
      FogRow(4, {}, {}),            // no conditions
      FogRow(5, {1}, {51}),         // task not finished
  };
  Load();
  EXPECT_EQ(Op3(), (std::vector<int32_t>{3, 1, 4})) << "offline-saved, in table order";
  EXPECT_EQ(mapRecord->openFogIds, (std::vector<int32_t>{3, 1, 4}));
  EXPECT_EQ(scene->updatedFog, (std::vector<int32_t>{3, 1, 4}));
  for (int32_t id : {1, 3, 4}) EXPECT_FALSE(Closed(id)) << id;
  for (int32_t id : {2, 5, 7}) EXPECT_TRUE(Closed(id)) << id;
  // A second check opens nothing more and sends nothing.
  scene->CheckFog();
  EXPECT_EQ(Op3().size(), 3u);
  EXPECT_EQ(scene->updatedFog.size(), mapRecord->openFogIds.size());
}

TEST_F(FogRegionsTest, AWalkOpenedRegionIsArmedThenOpensWhenTheAvatarReachesIt) {
  fogRows->datapool = {FogRow(7, {0}, {0}, true)};
  Load();
  EXPECT_TRUE(Op3().empty()) << "the check sends nothing for it";
  EXPECT_TRUE(mapRecord->openFogIds.empty());
  EXPECT_TRUE(scene->updatedFog.empty());
  EXPECT_TRUE(Closed(7));
  TanSuo3DFogController* fog = scene->fog.Get();
  EXPECT_EQ(fog->walkedOpenfogs, (std::vector<int32_t>{7}));
  // Node (12, 12): the footprint reaches fog cell (6, 5), the first of region 7.
  fog->SetPos({12, 12});
  EXPECT_EQ(Op3(), (std::vector<int32_t>{7})) << "reported and queued while offline";
  EXPECT_EQ(mapRecord->openFogIds, (std::vector<int32_t>{7}));
  EXPECT_EQ(scene->updatedFog, (std::vector<int32_t>{7})) << "applied on 100070";
  EXPECT_FALSE(Closed(7));
  EXPECT_TRUE(fog->walkedOpenfogs.empty());
}

TEST_F(FogRegionsTest, NothingNewMeansNothingToApply) {
  fogRows->datapool = {FogRow(1, {0}, {0})};
  Load();
  int unlocks = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::UnLockFog, [&](TanSuo3DScene*, const Payload&) { ++unlocks; });
  scene->OnCheckUnLockFog();
  EXPECT_EQ(unlocks, 0);
  mapRecord->openFogIds.push_back(2);
  scene->OnCheckUnLockFog();
  EXPECT_EQ(unlocks, 1);
}

TEST_F(FogRegionsTest, AnOpenedIdNamingNoRegionIsKeptInStepAndLogged) {
  mapRecord->openFogIds = {42, 2};
  Load();
  EXPECT_EQ(scene->updatedFog, (std::vector<int32_t>{42, 2}));
  EXPECT_FALSE(Closed(2));
  EXPECT_EQ(log->Count("opened fog region 42 is not on this map"), 1u);
  mapRecord->openFogIds.push_back(43);
  scene->OnCheckUnLockFog();
  EXPECT_EQ(scene->updatedFog, (std::vector<int32_t>{42, 2, 43}));
  EXPECT_EQ(log->Count("opened fog region 43 is not on this map"), 1u);
  for (int32_t id : {1, 3, 4, 5, 7}) EXPECT_TRUE(Closed(id)) << id;
}

TEST_F(FogRegionsTest, TheLoadClearsTheFootprintAroundTheAvatarAndReportsIt) {
  Load();
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  ASSERT_NE(avatar, nullptr);
  const AStarSpace::Node node = avatar->GetNowNode();
  TanSuo3DFogController* fog = scene->fog.Get();
  EXPECT_TRUE(fog->GetNodeOpen(node));
  std::vector<int32_t> op2;
  for (const FogRequest& r : Queued())
    if (r.operate == 2) op2.push_back(r.id);
  EXPECT_FALSE(op2.empty());
  EXPECT_EQ(mapRecord->fogIndexes, op2);
}

}  // namespace
}  // namespace Veyrun::Testing
