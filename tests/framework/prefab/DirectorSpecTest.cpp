// A timeline player on a prefab node: its timeline, and the bindings its asset keeps to objects
// inside the prefab, made before anything wakes; the bindings that cannot be made.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/prefab/DirectorSpec.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

using namespace Prefab;
using Engine::GameObject;

// The tests here share this one path, so TearDown unregisters it to keep a description from
// reaching the next test.
constexpr const char* kPath = "PlayableAssets/Test/cut";

// What the player's director holds as the cut-scene wakes.
class Watcher : public Engine::Behaviour {
 public:
  // Filled by the prefab through the member pointer given to Add; it must be set before Awake
  // runs.
  Engine::Ref<Engine::PlayableDirector> director;
  bool captionBoundAtAwake = false;
  void Awake() override {
    const Engine::PlayableDirector* d = director.Get();
    // Track 0 is Caption. True here shows that both this field and the track's binding were made
    // before waking; an unbound field leaves it false instead of being followed.
    captionBoundAtAwake = d && d->GetGenericBinding(d->playableAsset()->tracks[0].get()) != nullptr;
  }
};

// Makes a new timeline on each call, with Caption at index 0, Self at 1 and Map_Main at 2. Tests
// pick tracks by index, so the order matters, and bindings are looked up by track pointer, so they
// must ask with the tracks of the very timeline the director holds.
std::shared_ptr<Engine::TimelineAsset> Timeline() {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  for (const char* name : {"Caption", "Self", "Map_Main"}) {
    auto track = std::make_shared<Engine::TrackAsset>(name, Engine::TimelineTargetType{});
    track->clips.push_back({0, 1, nullptr});
    timeline->tracks.push_back(track);
  }
  return timeline;
}

class DirectorSpecTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log = std::make_unique<Engine::LogRecorder>();
  }
  void TearDown() override {
    Assets::PrefabRegistry::Unregister(kPath);
    log.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<Engine::LogRecorder> log;
};

TEST_F(DirectorSpecTest, TheTimelineAndItsAuthoredBindingsAreThereBeforeAnythingWakes) {
  const auto timeline = Timeline();
  // The empty path given for Self means the node that carries the director, while "holder/caption"
  // is followed down from it. Map_Main is given no binding.
  ASSERT_TRUE(Register(kPath, Node("cut")
                                  .Add(Script<Watcher>())
                                  .Add(Director(timeline).Bind<Ui::Label>("Caption", "holder/caption").Bind<GameObject>("Self", ""),
                                       &Watcher::director)
                                  .Children({Node("holder").Children({Node("caption").Add(Label())})})));
  GameObject* go = Assets::PrefabRegistry::Instantiate(kPath);
  ASSERT_NE(go, nullptr);
  auto* director = go->GetComponent<Engine::PlayableDirector>();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->playableAsset(), timeline);
  EXPECT_FALSE(director->playOnAwake) << "the code that plays it starts it";
  EXPECT_TRUE(go->GetComponent<Watcher>()->captionBoundAtAwake);
  // The type given to Bind decides what is stored: the label component for Caption, the object
  // itself for Self.
  EXPECT_EQ(director->GetGenericBinding(timeline->tracks[0].get()),
            go->transform()->Find("holder/caption")->gameObject()->GetComponent<Ui::Label>());
  EXPECT_EQ(director->GetGenericBinding(timeline->tracks[1].get()), go);
  EXPECT_EQ(director->GetGenericBinding(timeline->tracks[2].get()), nullptr) << "left to the code that plays it";
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0u);
}

struct BadBinding {
  const char* what;
  // A function rather than a value, so each description and its timeline are made when its row is
  // tested.
  Director (*spec)();
  // True when registration accepts the description and the fault shows only as the prefab is
  // built.
  bool registered;
  const char* logged;
};

// The first two faults can be told from the description and its timeline alone, so registration
// refuses them. The last two depend on the built tree: "captoin" names no child, and "caption"
// exists but holds a label, not a sprite.
const BadBinding kBadBindings[] = {
    {"a track the timeline lacks", [] { return Director(Timeline()).Bind<Ui::Label>("Subtitle", "caption"); }, false,
     "a binding of the track \"Subtitle\", which the timeline lacks"},
    {"no timeline", [] { return Director(nullptr); }, false, "a timeline player without a timeline"},
    {"a path to nothing", [] { return Director(Timeline()).Bind<Ui::Label>("Caption", "captoin"); }, true,
     "the track \"Caption\" is bound to \"captoin\", which holds nothing of its kind"},
    {"a path to another kind", [] { return Director(Timeline()).Bind<Ui::Sprite>("Caption", "caption"); }, true,
     "the track \"Caption\" is bound to \"caption\", which holds nothing of its kind"},
};

TEST_F(DirectorSpecTest, ABindingThatCannotBeMadeIsLoggedAndTheTrackStaysUnbound) {
  for (const BadBinding& c : kBadBindings) {
    SCOPED_TRACE(c.what);
    log->Clear();
    // The rows share a path, so the previous row's description is removed before the next is
    // registered.
    Assets::PrefabRegistry::Unregister(kPath);
    EXPECT_EQ(Register(kPath, Node("cut").Add(c.spec()).Children({Node("caption").Add(Label())})), c.registered);
    if (c.registered) {
      GameObject* go = Assets::PrefabRegistry::Instantiate(kPath);
      ASSERT_NE(go, nullptr) << "the rest of the cut-scene is built";
      const auto* director = go->GetComponent<Engine::PlayableDirector>();
      // Only the binding is lost: the player and its timeline are there, and Caption has nothing
      // bound to it.
      EXPECT_EQ(director->GetGenericBinding(director->playableAsset()->tracks[0].get()), nullptr);
    }
    // Counted over registration and build together, so a fault reported at both stages would fail
    // here.
    EXPECT_EQ(log->Count(c.logged), 1u) << (log->Lines().empty() ? "" : log->Lines()[0].text);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
