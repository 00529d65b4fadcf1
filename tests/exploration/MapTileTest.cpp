/*
 * Takes the holders of the exploration map's ground tiles through creation, showing, hiding and
 * tapping in a loaded scene, once with synchronous and once with asynchronous assets. A holder
 * gets its size, map row, index and position in Create, but its tile object is made only when the
 * screen test passes or ShowMap asks for it, and the picture is then loaded into that object.
 * Object and picture can arrive on different frames, so the tests wait for each before reading it.
 * The prefabs must be registered before the world starts, and the scene must be loaded before a
 * holder takes its map row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TanSuoWorldFixture.h"
#include "TestListeners.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DMapGroup.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
namespace {

using Testing::TanSuoWorldTest;

// Map 7 of the fixture: 2 × 2 ground tiles of 64 × 32, pictures "PicRes/TanSuoMap2/forest/<index>".
class MapTileTest : public TanSuoWorldTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    UsePrefab(TanSuo3DMapGroup::kTemplatePath);
    for (int i = 0; i < 4; ++i)
      AddPrefab("PicRes/TanSuoMap2/forest/" + std::to_string(i), Prefab::Node("picture" + std::to_string(i)));
    StartWorld(GetParam());
    OpenScene();
    ASSERT_TRUE(Loaded());
  }

  // Counts the direct children of the map's transform that carry a tile. The tests compare it with
  // a count taken beforehand, so tiles made by the scene itself do not matter.
  int TileObjects() const {
    int n = 0;
    for (int i = 0; i < scene->mapTrans->childCount(); ++i)
      if (scene->mapTrans->GetChild(i)->gameObject()->GetComponent<TanSuo3DMapGroup>()) ++n;
    return n;
  }
  static int Pictures(const TanSuo3DMapGroup& tile) {
    return tile.imgObject->transform()->childCount();
  }
};

// The camera of the test scene sees none of the small map, so the screen test is set per holder.
class PlacedTile : public TanSuoMapGroupData {
 public:
  explicit PlacedTile(bool inside) : inside(inside) {}
  bool CheckInScreen() override { return inside; }
  bool inside;
};

TEST_P(MapTileTest, TileOnTheScreenAtLoadIsCreatedAndShownAtOnceOthersStayHolders) {
  const int before = TileObjects();
  auto on = std::make_shared<PlacedTile>(true);
  auto off = std::make_shared<PlacedTile>(false);
  // In a map two tiles wide, index 2 is the first tile of the second row: x = 64 / 2 = 32 and z =
  // 1.5 × 32 × 1.3054 = 62.6592.
  on->Create(64, 32, scene->staticTanSuoMapVo, 2, scene.Get(), Engine::Vector3(32, 0, 62.6592f));
  off->Create(64, 32, scene->staticTanSuoMapVo, 3, scene.Get(), Engine::Vector3(96, 0, 62.6592f));
  ASSERT_TRUE(RunUntil([&] { return on->mapGroup && on->mapGroup->imgObj; }));
  const TanSuo3DMapGroup& tile = *on->mapGroup;
  EXPECT_TRUE(tile.showed);
  EXPECT_TRUE(tile.imgObject->activeSelf());
  EXPECT_EQ(tile.index, 2);
  EXPECT_EQ(tile.imgObj->name(), "picture2");
  EXPECT_EQ(Pictures(tile), 1);
  EXPECT_EQ(tile.gameObject()->transform()->localPosition(), on->localPosition);
  EXPECT_EQ(tile.imgObject->transform()->localScale(), Engine::Vector3(64, 32 * 1.3054f, 1));
  // Half the width plus 20 gives 52; upY is half the stretched depth plus 200, so 41.7728 / 2 +
  // 200 = 220.8864.
  EXPECT_FLOAT_EQ(tile.rightX, 32 + 20);
  EXPECT_FLOAT_EQ(on->upY, 32 * 1.3054f * 0.5f + 200);
  // This holder had the same frames as the other, so its missing object is a decision and not a
  // delay.
  EXPECT_EQ(off->mapGroup.Get(), nullptr);
  EXPECT_EQ(TileObjects(), before + 1);
}

TEST_P(MapTileTest, TileOffTheScreenStaysAHolder) {
  auto far = std::make_shared<TanSuoMapGroupData>();
  const int before = TileObjects();
  far->Create(64, 32, scene->staticTanSuoMapVo, 3, scene.Get(), Engine::Vector3(1e6f, 0, 1e6f));
  RunFrames(5);
  EXPECT_FALSE(far->CheckInScreen());
  EXPECT_EQ(far->mapGroup.Get(), nullptr);
  EXPECT_EQ(TileObjects(), before);
  far->Hide();  // nothing to hide
  EXPECT_EQ(far->mapGroup.Get(), nullptr);
}

TEST_P(MapTileTest, RepeatedShowsMakeOneObjectAndLoadOnePicture) {
  const auto& first = scene->mapGroups.front();
  auto holder = std::make_shared<TanSuoMapGroupData>();
  const int before = TileObjects();
  holder->Create(64, 32, scene->staticTanSuoMapVo, 0, scene.Get(), first->localPosition);
  // The scene's screen check asks again and again while the object is on its way.
  for (int i = 0; i < 4; ++i) holder->ShowMap();
  holder->Hide();
  holder->ShowMap();
  ASSERT_TRUE(RunUntil([&] { return holder->mapGroup.Get() != nullptr; }));
  TanSuo3DMapGroup& tile = *holder->mapGroup;
  // Hidden and shown again before the picture arrived: still one picture.
  holder->Hide();
  EXPECT_FALSE(tile.showed);
  EXPECT_FALSE(tile.imgObject->activeSelf());
  holder->ShowMap();
  holder->Hide();
  holder->ShowMap();
  ASSERT_TRUE(RunUntil([&] { return tile.imgObj.Get() != nullptr; }));
  // Five more frames give a second object or picture from the repeated calls time to arrive before
  // the counts are taken.
  RunFrames(5);
  EXPECT_EQ(TileObjects(), before + 1);
  EXPECT_EQ(Pictures(tile), 1);
  EXPECT_EQ(tile.assetHandles.size(), 1u);
  EXPECT_TRUE(tile.showed);
  EXPECT_TRUE(tile.imgObject->activeSelf());
}

TEST_P(MapTileTest, TapRaisesMapClickWithTheMapRow) {
  auto holder = std::make_shared<PlacedTile>(true);
  holder->Create(64, 32, scene->staticTanSuoMapVo, 0, scene.Get(), Engine::Vector3(32, 0, 31.3296f));
  ASSERT_TRUE(RunUntil([&] { return holder->mapGroup.Get() != nullptr; }));
  Testing::TestListeners listeners;
  std::vector<std::shared_ptr<const StaticTanSuoMapVo>> rows;
  listeners.Listen(GameEventTypeDefine::TanSuoMapClick, [&](const Payload& p) {
    // A payload of another type is recorded as a null row, so it fails the comparison below
    // instead of being read.
    const auto* row = p.As<std::shared_ptr<const StaticTanSuoMapVo>>();
    rows.push_back(row ? *row : nullptr);
  });
  holder->mapGroup->BtnClick(scene->gameObject());  // not the tile's own object
  EXPECT_TRUE(rows.empty());
  holder->mapGroup->BtnClick(holder->mapGroup->gameObject());
  ASSERT_EQ(rows.size(), 1u);
  // Pointers are compared: the event has to carry the scene's own row, not an equal copy.
  EXPECT_EQ(rows[0].get(), scene->staticTanSuoMapVo.get());
}

INSTANTIATE_TEST_SUITE_P(AssetModes, MapTileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun
