// The cut-scenes as the player ships them: every track family of the timelines is on a timeline
// that a template of the player's installs carries, and every cut-scene the sample world's rows
// name (its map events, its battle guide) is shipped with the player that plays it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedWorldFixture.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "exploration/world/events/TanSuoCameraTrack.h"
#include "framework/effects/timeline/CameraTrack.h"
#include "framework/effects/timeline/MatPropTrack.h"
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"
#include "framework/effects/timeline/PostProcessTracks.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/effects/timeline/TalkBubbleTrack.h"
#include "framework/effects/timeline/TransformValueTween.h"
#include "framework/effects/timeline/UILabelTrack.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "scenes/walkable/NormalItemCollect3DAnim.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

// Checks shipped cut-scenes by building prefab templates and looking at what they hold, never
// playing them. A table pairs each track family's name with a type test, and the fixture adds an
// inactive holder object under which both tests build. One test goes from the prefab registry to
// the tracks, noting which template carries each family, then asks the asset manager whether it
// lists that template. The other goes from table rows to prefab paths, loads each through the
// asset manager and looks for the component that plays it.
struct Family {
  const char* name;
  bool (*is)(const Engine::TrackAsset& track);
};
template <class Track>
bool Is(const Engine::TrackAsset& track) {
  // A cast to pointer gives null on a mismatch instead of throwing, so a track of another family
  // just answers false. A class derived from Track matches too.
  return dynamic_cast<const Track*>(&track) != nullptr;
}
constexpr Family kFamilies[] = {
    {"CameraTrack", &Is<CameraTrack>},
    {"TanSuoCameraTrack", &Is<TanSuoCameraTrack>},
    {"ChromaticAberrationTrack", &Is<ChromaticAberrationTrack>},
    {"LensDistortionTrack", &Is<LensDistortionTrack>},
    {"MatPropTrack", &Is<MatPropTrack>},
    {"MoveToNodeTrack", &Is<MoveToNodeTrack>},
    {"MoveToNodeTrack2", &Is<MoveToNodeTrack2>},
    {"TalkBubbleTrack", &Is<TalkBubbleTrack>},
    {"TalkBubble3Track", &Is<TalkBubble3Track>},
    {"UILabelTrack", &Is<UILabelTrack>},
    {"TransformValueTweenTrack", &Is<TransformValueTweenTrack>},
};

class ShippedTimelinesTest : public ShippedWorldTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it brings up the engine objects, assets and tables that the
    // holder and the tests rely on.
    ShippedWorldTest::SetUp();
    // Templates built below it do not wake: they are only looked at.
    holder = Engine::GameObject::Create("Holder");
    holder->SetActive(false);
  }

  // The template at `path` as the game loads it, built asleep; null when it is not shipped.
  Engine::GameObject* Build(const std::string& path) {
    const Assets::Asset* asset = assets->Load(path, Assets::AssetKind::Prefab);
    // A path that doesn't load and an asset that isn't a prefab both end as null, so callers need
    // one check only.
    const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
    return prefab ? prefab->Instantiate(holder->transform()) : nullptr;
  }

  Engine::GameObject* holder = nullptr;
};

TEST_F(ShippedTimelinesTest, EveryTrackFamilyIsOnATimelineOfAShippedTemplate) {
  std::map<std::string, std::string> carrier;  // family → the first template carrying it
  for (const std::string& path : Assets::PrefabRegistry::Paths()) {
    Engine::GameObject* built = Assets::PrefabRegistry::Instantiate(path, holder->transform());
    if (!built) continue;
    // The true asks for inactive objects as well; everything under the holder is inactive in the
    // hierarchy, so a search of active ones would miss the directors.
    for (const Engine::PlayableDirector* director : built->GetComponentsInChildren<Engine::PlayableDirector>(true)) {
      if (!director->playableAsset()) continue;
      for (const auto& track : director->playableAsset()->tracks)
        for (const Family& family : kFamilies)
          if (track && family.is(*track)) carrier.emplace(family.name, path);
    }
    // Removed at once, so that only one template at a time stands under the holder while the whole
    // registry is walked.
    Engine::Object::DestroyImmediate(built);
  }
  for (const Family& family : kFamilies) {
    EXPECT_TRUE(carrier.count(family.name)) << family.name << " is on no timeline the player ships";
    // EXPECT_TRUE carries on after a failure, and operator[] on a missing family would insert an
    // empty path, hence the second look.
    if (carrier.count(family.name)) {
      // Being in the registry isn't enough: the asset manager must list the carrier's path too.
      EXPECT_TRUE(assets->Lists(carrier[family.name])) << carrier[family.name];
    }
  }
}

TEST_F(ShippedTimelinesTest, EveryCutSceneTheSampleWorldNamesIsShippedWithItsPlayer) {
  const StaticDataPool* tables = StaticDataPool::instance;
  // Asserted, not expected, because the loops below dereference both pools.
  ASSERT_TRUE(tables && tables->staticTanSuoMapEventPool && tables->staticBattleGuidePool);
  using Has = std::function<bool(Engine::GameObject&)>;
  // GetComponent looks at the object itself, so the playing component has to sit on the template's
  // root, not on a child.
  const Has exploration = [](Engine::GameObject& go) { return go.GetComponent<TanSuo3DCellAnim>() != nullptr; };
  const Has collect = [](Engine::GameObject& go) { return go.GetComponent<NormalItemCollect3DAnim>() != nullptr; };
  const Has open = [](Engine::GameObject& go) { return go.GetComponent<NormalBoxOpen3DAnim>() != nullptr; };
  // The walkable maps' pick-ups by their fixed rows: items, the race trial's big box, chests.
  const std::map<int32_t, Has> walkable = {{10001, collect}, {10003, open}, {10004, open}};
  size_t events = 0;
  for (const StaticTanSuoMapEventVo& row : tables->staticTanSuoMapEventPool->datapool) {
    // The lookup decides both the folder and the component expected: row 10003 is sought under
    // PlayableAssets/NormalMap/ with a NormalBoxOpen3DAnim, while a row not in the map is sought
    // under PlayableAssets/TanSuo2/ with a TanSuo3DCellAnim.
    const auto pickUp = walkable.find(row.id);
    const std::string path =
        (pickUp != walkable.end() ? "PlayableAssets/NormalMap/" : "PlayableAssets/TanSuo2/") + row.animPath;
    SCOPED_TRACE("map event " + std::to_string(row.id) + ": " + path);
    Engine::GameObject* built = Build(path);
    // Stops the test at the first missing template, since the next line dereferences it; the trace
    // names the row and path.
    ASSERT_NE(built, nullptr) << "not shipped";
    EXPECT_TRUE((pickUp != walkable.end() ? pickUp->second : exploration)(*built)) << "no player of its kind";
    ++events;
  }
  // Without this floor an empty event pool would pass with nothing checked.
  EXPECT_GE(events, 4u) << "an exploration event and the three pick-ups";
  for (const StaticBattleGuideVo& row : tables->staticBattleGuidePool->datapool) {
    // A guide row with an empty path names no cut-scene; without the skip, the bare folder would
    // be looked up and fail as not shipped.
    if (row.timeLinePath.empty()) continue;
    const std::string path = BattleGuidePanel::kTimelineFolder + row.timeLinePath;
    SCOPED_TRACE("battle guide " + std::to_string(row.id) + ": " + path);
    Engine::GameObject* built = Build(path);
    ASSERT_NE(built, nullptr) << "not shipped";
    EXPECT_NE(built->GetComponent<BattleTimelineAnim>(), nullptr);
  }
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
