// Map changes leave the heap flat. Between two maps, 300 times, each change the whole load behind
// the loading screen with its ground tiles made, with the journal off as the player runs: once 20
// changes have warmed the caches, the heap in use may not grow by more than 96 kB over the other
// 280, and after every change the package's assets are held by as many handles as after the
// first load of that map (the handles of the tiles' copies, kept for good, the fault this pins,
// held more each change and grew the heap by about 16 kB a change on a large map).

#include <cstdint>
#include <map>
#include <string>

#include "TanSuoWorldFixture.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DMapGroup.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "platform/engine/Journal.h"
#include "support/HeapUse.h"

namespace Veyrun::Testing {
namespace {

class MapChangeHeapTest : public TanSuoWorldTest {};

TEST_F(MapChangeHeapTest, ThreeHundredMapChangesLeaveTheHeapFlat) {
  constexpr int kChanges = 300;
  constexpr int kWarmUp = 20;
  Engine::Journal::SetEnabled(false);
  // Every ground tile is on the screen (the test camera sees none): each load makes them all,
  // through the copy without a handle, with their pictures (maps 7 and 8: 4 and 6 tiles).
  UsePrefab(TanSuo3DMapGroup::kTemplatePath);
  for (int i = 0; i < 6; ++i)
    AddPrefab(std::string(TanSuo3DMapGroup::kPictureFolder) + "forest/" + std::to_string(i),
              Prefab::Node("picture" + std::to_string(i)));
  VEYRUN_HOTFIX_FILL(&TanSuoMapGroupData::CheckInScreen, [](TanSuoMapGroupData*) { return true; });
  StartWorld();
  auto other = std::make_shared<TanSuoMapVo>();
  other->mapId = kOtherMap;
  model->mapVos.push_back(other);
  OpenScene();
  ASSERT_TRUE(Loaded());
  std::map<int32_t, int> heldAfterFirstLoad = {{kMap, assets->resourcePackage->HeldHandleCount()}};

  HeapRounds heap(kChanges, kWarmUp);
  for (int change = 1; change <= kChanges; ++change) {
    const int32_t to = change % 2 == 1 ? kOtherMap : kMap;
    EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload(to));
    World(to, 50, 40, 7);
    ASSERT_TRUE(Loaded()) << "change " << change;
    ASSERT_EQ(scene->lastMapId, to);
    ASSERT_EQ(scene->mapGroups.size(), to == kMap ? 4u : 6u);
    for (const auto& tile : scene->mapGroups)
      ASSERT_TRUE(tile->mapGroup && tile->mapGroup->imgObj) << "change " << change;
    const int held = assets->resourcePackage->HeldHandleCount();
    ASSERT_EQ(held, heldAfterFirstLoad.emplace(to, held).first->second) << "change " << change;
    log->Clear();
    heap.AfterRound(change);
  }
  EXPECT_LT(heap.Growth(), 96 * 1024) << "bytes grown over " << kChanges - kWarmUp << " map changes";
}

}  // namespace
}  // namespace Veyrun::Testing
