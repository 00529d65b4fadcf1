// Pointer drags of a scroll view: momentum, the spring back within the window, no drag when the
// content fits, and the add-child instantiation.

#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

using Engine::GameObject;
using Engine::Player;

// Make must run before a test touches panel or view, which are null until then and point at the
// latest view built.
class ScrollMotionTest : public Testing::EngineTest {
 protected:
  // A 500-high window over a vertical content of `contentHeight` whose top is at the window's top.
  void Make(int contentHeight) {
    GameObject* go = GameObject::Create("view");
    panel = go->AddComponent<Panel>();
    panel->SetBaseClipRegion({0, 0, 300, 500});
    view = go->AddComponent<ScrollView>();
    GameObject* content = GameObject::Create("content", go->transform());
    // The window spans 250 to -250 around its centre. For a height of 2000 the content's centre
    // goes to 250 - 1000 = -750, which puts its top edge back at 250.
    content->transform()->SetLocalPosition({0, 250.0f - contentHeight * 0.5f, 0});
    auto* w = content->AddComponent<Widget>();
    w->width = 300;
    w->height = contentHeight;
  }
  void DragBy(Engine::Vector2 delta) {
    // The press has to come first, since a drag without it moves nothing. One frame then passes
    // while the view is still held, and the release is what lets the glide or the spring back
    // begin.
    view->Press(true);
    view->Drag(delta);
    Player::RunFrames(1);
    view->Press(false);
  }
  Panel* panel = nullptr;
  ScrollView* view = nullptr;
};

TEST_F(ScrollMotionTest, ReleasedDragGlidesByItsMomentumAndStops) {
  struct Case {
    float momentumAmount;
    float minTravel, maxTravel;
  };
  // Without momentum the content travels exactly the 100 it was dragged; with 35 it has to glide a
  // further 20 to 40 after the release.
  for (Case c : {Case{0, 100, 100}, Case{35, 120, 140}}) {
    // The reset comes before Make, which then points panel and view at this case's own objects.
    Player::ResetEngine();
    Make(2000);
    view->momentumAmount = c.momentumAmount;
    DragBy({0, 100});
    EXPECT_FALSE(view->isDragging);
    Player::RunFrames(180);
    // The clip offset runs against the content: dragging up by 100 gives an offset of -100, so the
    // sign is turned to get the travel.
    float travel = -panel->clipOffset().y;
    EXPECT_GE(travel, c.minTravel) << c.momentumAmount;
    EXPECT_LE(travel, c.maxTravel) << c.momentumAmount;
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, travel) << "object and clip move oppositely";
    float rest = panel->clipOffset().y;
    Player::RunFrames(10);
    EXPECT_EQ(panel->clipOffset().y, rest) << "the glide has ended";
  }
}

TEST_F(ScrollMotionTest, ContentPastAnEdgeSpringsBackOnRelease) {
  Make(2000);
  view->momentumAmount = 0;
  DragBy({0, -200});  // the top pulled 200 below the window's top
  // The test never adds this component itself; the release has to have put it on the view's
  // object. The callback is attached before more frames run, so the end of the spring can't be
  // missed.
  auto* spring = view->gameObject()->GetComponent<SpringPanel>();
  ASSERT_NE(spring, nullptr);
  int finished = 0;
  spring->onFinished = [&finished] { ++finished; };
  Player::RunFrames(240);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(spring->enabled());
  EXPECT_NEAR(panel->clipOffset().y, 0, 0.01);
  EXPECT_NEAR(view->transform()->localPosition().y, 0, 0.01);

  // Not restricted: the content stays where it was dragged.
  view->restrictWithinPanel = false;
  // The spring brought the offset back to about 0, so this second drag ends near 200 if nothing
  // pulls it back.
  DragBy({0, -200});
  Player::RunFrames(60);
  EXPECT_NEAR(panel->clipOffset().y, 200, 0.01);
}

TEST_F(ScrollMotionTest, StoppedSpringLeavesTheContentWhereItIs) {
  Make(2000);
  // The target is a position of the view's object, so the clip offset heads for -400. Three frames
  // are enough to start moving but not to arrive.
  SpringPanel* spring = SpringPanel::Begin(view->gameObject(), {0, 400, 0}, 13);
  Player::RunFrames(3);
  // Taken before Stop and compared exactly after 30 more frames, so a jump to the target, a return
  // to the start or a slow drift would each fail.
  float at = panel->clipOffset().y;
  EXPECT_LT(at, 0);
  EXPECT_GT(at, -400);
  SpringPanel::Stop(view->gameObject());
  Player::RunFrames(30);
  EXPECT_FALSE(spring->enabled());
  EXPECT_EQ(panel->clipOffset().y, at);
}

TEST_F(ScrollMotionTest, ContentThatFitsIsNotDraggedWhenAskedSo) {
  // 400 of content in a window of 500 leaves nothing to scroll.
  Make(400);
  view->disableDragIfFits = true;
  EXPECT_FALSE(view->shouldMove());
  DragBy({0, 100});
  EXPECT_EQ(panel->clipOffset().y, 0);
  view->disableDragIfFits = false;
  // With the restriction and the momentum off as well, the release neither springs back nor
  // glides, and the offset stays at exactly -100.
  view->restrictWithinPanel = false;
  view->momentumAmount = 0;
  DragBy({0, 100});
  EXPECT_EQ(panel->clipOffset().y, -100);
  // Without a press a move is not a drag.
  view->Drag({0, 100});
  EXPECT_EQ(panel->clipOffset().y, -100);
}

TEST_F(ScrollMotionTest, AddChildStandsAtTheParentsOriginOnItsLayer) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLayer(5);
  // The callback receives the parent's transform and returns an object moved and scaled away from
  // the defaults, so AddChild must reset both after the callback has run.
  GameObject* made = AddChild(parent, [](Engine::Transform* p) {
    GameObject* go = GameObject::Create("row", p);
    go->transform()->SetLocalPosition({10, 20, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    return go;
  });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), parent->transform());
  EXPECT_EQ(made->transform()->localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(made->transform()->localScale(), Engine::Vector3::one());
  EXPECT_EQ(made->layer(), 5);
  // Neither a missing parent nor a callback that returns null is an error: both give null back.
  EXPECT_EQ(AddChild(nullptr, [](Engine::Transform*) { return nullptr; }), nullptr);
  EXPECT_EQ(AddChild(parent, [](Engine::Transform*) -> GameObject* { return nullptr; }), nullptr);
}

}  // namespace
}  // namespace Veyrun::Ui
