// The small walkable maps' markers, with a stand-in map cell: they listen from the component's
// creation to their own events only, carry no instant-defeat power, ignore the fog, and pass
// taps and drags to the small map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/markers/MarkerFixture.h"
#include "exploration/ui/markers/NormalTaskStateArgs.h"
#include "exploration/ui/markers/NormalTaskStateComponent.h"
#include "exploration/ui/markers/TanSuoStateIcon.h"
#include "platform/engine/Input.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Builds the small map's marker layer by hand, asks it for markers through the event centre and
// checks what comes back. MakeLayer has to run before Request, since the layer must already be
// listening when the event is raised. Request then runs frames until the callback has put the
// marker into `handed`. The anchor's drag callbacks write into `calls`, so a test can compare a
// whole gesture as a list of strings.
class NormalTaskStateTest : public MarkerTest {
 protected:
  // A walkable-map screen's marker layer; it listens from now on, before any frame.
  void MakeLayer() {
    GameObject* screen = GameObject::Create("EverydayFuBenPanel");
    layer = screen->AddComponent<NormalTaskStateComponent>();
    layer->container = GameObject::Create("container", screen->transform());
    camera = GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // The size is half the visible height, so one world unit covers one pixel: a screen 640 high
    // gives 320, and the view spans 640 units.
    camera->orthographicSize = static_cast<float>(Engine::Screen::height()) / 2;
    layer->InitCamera(camera);
    // With scale 1 an anchor's x and y are the marker's local x and y. OpenWorld sets 2, so a test
    // that calls both gets the value of the later call.
    UIManager::Instance()->uiScreenScale = 1;
  }
  // Returns the marker once the callback has delivered it; after a timeout the expectation has
  // failed and the result is null, so callers assert on it before use.
  TanSuoTaskState* Request(NormalMapCell* cell, int32_t state, int32_t subtype) {
    NormalAddTaskStateArgs args;
    args.cell = cell;
    args.state = state;
    args.subtype = subtype;
    args.level = -1;
    args.callback = [this](TanSuoTaskState* m) { handed.push_back(m); };
    args.anchor.tsTaskState = GameObject::Create("tsTaskState", cell->transform())->transform();
    args.anchor.tsTaskState->SetPosition({30, -12, 5});
    args.anchor.onDragStart = [this](Vector3) { calls.push_back("start"); };
    args.anchor.onDrag = [this](Vector3 d) {
      calls.push_back("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)));
    };
    args.anchor.onDragEnd = [this](Vector3) { calls.push_back("end"); };
    args.anchor.onTouchEnd = [this](Vector3) { calls.push_back("touchEnd"); };
    // Counted before the event is raised, so that an answer given inside CallEvent is noticed as
    // well as one that comes frames later, and a second request doesn't mistake the first marker
    // for its own.
    const size_t before = handed.size();
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAddTaskState, Payload::Of(args));
    EXPECT_TRUE(RunUntil([&] { return handed.size() > before; })) << "the marker never arrived";
    return handed.size() > before ? handed.back() : nullptr;
  }

  NormalTaskStateComponent* layer = nullptr;
  Engine::Camera* camera = nullptr;
  // Raw pointers in order of arrival. They don't show that a marker has been destroyed, so a test
  // that outlives one keeps an Engine::Ref.
  std::vector<TanSuoTaskState*> handed;
  std::vector<std::string> calls;
};

TEST_F(NormalTaskStateTest, ASmallMapCellGetsAMarkerWithoutPowerThatFollowsItAndIgnoresTheFog) {
  MakeLayer();
  auto* cell = GameObject::Create("cell")->AddComponent<NormalMapCell>();
  TanSuoTaskState* marker = Request(cell, 8, -1);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->followNormalCell.Get(), cell);
  // The marker has separate references for the two kinds of cell; the exploration one has to stay
  // empty here.
  EXPECT_FALSE(marker->followCell);
  EXPECT_EQ(marker->miaoshaZhanLi, -1);
  ASSERT_NE(marker->icon.Get(), nullptr);
  EXPECT_EQ(marker->icon->gameObject()->name(), "tansuo_8");
  EXPECT_EQ(marker->transform()->parent(), layer->container->transform());
  // After a frame the anchor at (30, -12, 5) gives the local position (30, -12, 0): scale 1 keeps
  // x and y, and the depth is dropped.
  RunFrames(1);
  EXPECT_EQ(marker->transform()->localPosition(), (Vector3{30, -12, 0}));

  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode, Payload{});
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload::Of(true));
  // Asked through the hierarchy, so it holds whether the marker itself or a parent is switched
  // off.
  EXPECT_FALSE(marker->gameObject()->activeInHierarchy());
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload::Of(false));
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
}

TEST_F(NormalTaskStateTest, TapsAndDragsGoToTheSmallMapAndOnlyItsOwnClearTakesTheMarkers) {
  MakeLayer();
  auto* cell = GameObject::Create("cell")->AddComponent<NormalMapCell>();
  Engine::Ref<TanSuoTaskState> marker(Request(cell, 7, 0));
  ASSERT_TRUE(marker);
  std::vector<NormalMapCell*> clicked;
  listeners.Listen(GameEventTypeDefine::NormalTaskStateClick, [&](const Payload& p) {
    const auto* ref = p.As<Engine::Ref<NormalMapCell>>();
    // A payload of another type is recorded as null, so the comparison below fails instead of
    // missing the click.
    clicked.push_back(ref ? ref->Get() : nullptr);
  });
  int explorationClicks = 0;
  listeners.Listen(GameEventTypeDefine::TanSuoTaskStateClick, [&](const Payload&) { ++explorationClicks; });
  UiObject icon(marker->icon->gameObject());
  EXPECT_TRUE(icon.Click());
  EXPECT_EQ(clicked, std::vector<NormalMapCell*>{cell});
  EXPECT_EQ(explorationClicks, 0);
  ASSERT_TRUE(icon.Drag({-4, 6}));
  // The drag by (-4, 6) arrives negated as (4, -6). The list is compared whole, so it also shows
  // that the click before it called none of the anchor's callbacks.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "drag 4,-6", "end", "touchEnd"}));

  // The exploration map's change is not this screen's.
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload::Of(int64_t{8}));
  // Destruction may wait for the end of the frame; without this frame a marker wrongly taken by
  // the event could still look alive.
  RunFrames(1);
  EXPECT_TRUE(marker);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalClearTaskState, Payload{});
  RunFrames(1);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(layer->states.empty());
}

TEST_F(NormalTaskStateTest, TheExplorationRequestIsNotAnsweredByTheSmallMapLayer) {
  ASSERT_TRUE(OpenWorld());
  MakeLayer();
  TanSuo3DBaseCell* cell = MakeCell({0, 0, 5});
  ASSERT_NE(MarkerOf(cell, 1, 0, -1), nullptr);
  // Two frames leave time for a late answer from the wrong layer to show up.
  RunFrames(2);
  EXPECT_TRUE(layer->states.empty());
  EXPECT_EQ(panel->tanSuoTaskStateComponent->states.size(), 1u);
  // A bad request is logged and ignored.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAddTaskState, Payload::Of(int64_t{3}));
  RunFrames(2);
  EXPECT_TRUE(layer->states.empty());
  EXPECT_TRUE(log->Contains("NormalAddTaskState payload that is no marker request"));
}

}  // namespace
}  // namespace Veyrun::Testing
