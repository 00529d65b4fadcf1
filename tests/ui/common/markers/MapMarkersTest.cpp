/*
 * Drives map markers through their whole path in a running test screen: a tracker object announces
 * itself through the event centre, the tracking component matches its tag to a marker, and the
 * marker then follows the object's projected position. The fixture builds the three parts
 * separately because their order matters: markers go into the component first, Init gives it the
 * camera, and a tracker created afterwards is heard. Time moves only when a test runs frames, so a
 * moved object shows its effect after the next RunFrames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// A marker that records the data objects it was handed.
class RecordingMarker : public NormalMapTrackingCell {
 public:
  std::vector<Payload> created;
  // The base class does its work first, so a recorded entry means that the marker has also taken
  // the announcement. The size of the list counts the announcements that reached this marker.
  void Create(const Payload& obj) override {
    NormalMapTrackingCell::Create(obj);
    created.push_back(obj);
  }
};

class MapMarkersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAssets();
    CreateManager();
    Engine::Screen::SetResolution(1080, 2400, true);
    GameObject* cameraObject = GameObject::Create("MapCamera");
    camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
  }

  // Each depth becomes one child widget bound into widgetList in the same order, so the default
  // gives W0 at depth 1 and W1 at depth 3. The two differ so that a test can tell an added offset
  // from an overwritten depth.
  RecordingMarker* Marker(const std::string& tag, std::vector<int> depths = {1, 3}) {
    using namespace Prefab;
    std::vector<Node> widgets;
    for (size_t i = 0; i < depths.size(); ++i)
      widgets.push_back(
          Node("W" + std::to_string(i)).Add(Prefab::Widget().Depth(depths[i]), &NormalMapTrackingCell::widgetList));
    Node tree = Node("Marker")
                    .Add(Script<RecordingMarker>([tag](RecordingMarker& m) { m.trackingTag = tag; }))
                    .Children(std::move(widgets));
    return Prefab::Build::Tree("Marker", tree, nullptr)->GetComponent<RecordingMarker>();
  }
  NormalMapTrackingComponent* Component(std::vector<RecordingMarker*> markers) {
    auto* c = GameObject::Create("Screen")->AddComponent<NormalMapTrackingComponent>();
    for (RecordingMarker* m : markers) c->staticCells.emplace_back(m);
    c->Init(camera);
    return c;
  }
  GameObject* Tracker(const std::string& tag, Engine::Vector3 at) {
    GameObject* go = GameObject::Create("Tracked");
    // The object stays inactive until its position and tag are set, so neither is missing when
    // activation lets the tracker announce itself. The frame run at the end gives the announcement
    // time to arrive before the caller checks anything.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->AddComponent<NormalMapUITracker>()->trackingTag = tag;
    go->SetActive(true);
    RunFrames(1);
    return go;
  }
  std::vector<int> Depths(RecordingMarker* m) {
    std::vector<int> out;
    for (auto& ref : m->widgetList) out.push_back(ref.Get()->depth);
    return out;
  }

  Engine::Camera* camera = nullptr;
};

TEST_F(MapMarkersTest, ATrackerBeforeTheComponentLeavesTheMarkerHidden) {
  RecordingMarker* marker = Marker("house");
  Tracker("house", {0, 0, 10});
  Component({marker});
  RunFrames(2);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->followedTrans.Get(), nullptr);
}

TEST_F(MapMarkersTest, TheLastAnnouncedObjectOfATagWins) {
  RecordingMarker* marker = Marker("house");
  RecordingMarker* other = Marker("tower");
  Component({marker, other});
  Tracker("house", {0, 0, 10});
  // The second tracker shares the tag and takes the marker over from the first. Create runs once
  // for each announcement, hence two recorded payloads.
  GameObject* second = Tracker("house", {0, 0, 20});
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->followedTrans.Get(), second->transform());
  EXPECT_EQ(marker->created.size(), 2u);
  EXPECT_TRUE(marker->created.back().IsNone()) << "a tracker hands no data object";
  EXPECT_FALSE(other->gameObject()->activeSelf()) << "tags compare exactly";
}

TEST_F(MapMarkersTest, PlacementAndDepthFollowTheProjection) {
  struct Case {
    Engine::Vector3 at;
    Engine::Vector3 pixels;  // from the screen centre
  };
  // Screen 1080 × 2400; the orthographic camera looks down +z from the origin.
  const std::vector<Case> cases = {
      {{0, 0, 10}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},            // in the camera plane: no mirroring
      {{0, 0, -10}, {-1080, -2400, 0}},  // behind: mirrored through the origin corner
  };
  RecordingMarker* marker = Marker("house");
  Component({marker});
  GameObject* tracked = Tracker("house", {0, 0, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.z);
    tracked->transform()->SetPosition(c.at);
    RunFrames(1);
    const float scale = ui->uiScreenScale;
    // At a scale of 1 the divisions below would change nothing, and a marker placed in raw pixels
    // would pass.
    ASSERT_GT(scale, 1.0f);
    const Engine::Vector3 p = marker->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, c.pixels.x / scale);
    EXPECT_FLOAT_EQ(p.y, c.pixels.y / scale);
    // The cast drops the fraction towards zero. If the scale were 2, z = 10 would give -5 and
    // widget depths -4 and -2, while z = -10 would give 5 and depths 6 and 8. The marker is reused
    // for each case, so this also shows that offsets do not pile up.
    const int depth = static_cast<int>(-(c.at.z / scale));  // nearer objects draw higher
    EXPECT_EQ(Depths(marker), (std::vector<int>{depth + 1, depth + 3}));
  }
}

TEST_F(MapMarkersTest, DepthIsOffsetByTheAuthoredDepths) {
  RecordingMarker* marker = Marker("house", {1, 3});
  marker->ChangeDepth(10);
  EXPECT_EQ(Depths(marker), (std::vector<int>{11, 13}));
}

TEST_F(MapMarkersTest, AMalformedAnnouncementIsIgnored) {
  RecordingMarker* marker = Marker("house");
  Component({marker});
  log->Clear();
  // The first payload is a bare string. The second has the right number of elements and a proper
  // tag, but a number in place of the transform. Each must log once and leave the marker hidden.
  for (const Payload& bad : {Payload("house"), Payload::Of(std::vector<Payload>{Payload("house"), Payload(3), {}})})
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalMapTracking, bad);
  EXPECT_EQ(log->Count("not (tag, transform, object)"), 2u);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
