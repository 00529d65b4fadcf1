/*
 * Samples a position tween at fixed factors and checks where the object lands, what happens to its
 * widget's anchors, and how from and to exchange values with the current position. Make builds the
 * root, object and tween that the first three tests share; the last test goes through the static
 * Begin and steps the player instead. The root stands at x = 100, so local and world results
 * differ by 100 in x and a mix-up of the two spaces fails a comparison.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "ui/common/tweens/MeTweenPostion.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class MeTweenPostionTest : public EngineTest {
 protected:
  // A widget under a root moved to (100, 0, 0), its tween from (0,0,0) to (40, 20, 7).
  MeTweenPostion* Make(bool withWidget, bool anchored) {
    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({100, 0, 0});
    GameObject* go = GameObject::Create("widget", root->transform());
    // Without a widget the anchored flag has no effect and the member keeps the value it had
    // before the call.
    if (withWidget) {
      widget = go->AddComponent<Ui::Widget>();
      if (anchored) {
        widget->leftAnchor = {root->transform(), 0, -50};
        widget->rightAnchor = {root->transform(), 1, 50};
        widget->bottomAnchor = {root->transform(), 0, -10};
        widget->topAnchor = {root->transform(), 1, 10};
      }
    }
    auto* tween = go->AddComponent<MeTweenPostion>();
    tween->from = {0, 0, 0};
    tween->to = {40, 20, 7};
    return tween;
  }
  Ui::Widget* widget = nullptr;
};

TEST_F(MeTweenPostionTest, AnAnchoredWidgetMovesItsRectangleAndAnchorsInXAndY) {
  MeTweenPostion* tween = Make(true, true);
  // Half of (40, 20) is (20, 10): left goes from -50 + 20 to -30, and top from 10 + 10 to 20.
  tween->Sample(0.5f);
  EXPECT_EQ(tween->transform()->localPosition(), Vector3(20, 10, 0)) << "z is not the rectangle's";
  EXPECT_EQ(widget->leftAnchor.absolute, -30);
  EXPECT_EQ(widget->rightAnchor.absolute, 70);
  EXPECT_EQ(widget->bottomAnchor.absolute, 0);
  EXPECT_EQ(widget->topAnchor.absolute, 20);
  // The second sample has to count from the unmoved rectangle: left is -50 + 40 = -10, whereas
  // adding the full move to the sampled -30 would give 10.
  tween->Sample(1);
  EXPECT_EQ(tween->transform()->localPosition(), Vector3(40, 20, 0));
  EXPECT_EQ(widget->leftAnchor.absolute, -10);
  EXPECT_EQ(widget->topAnchor.absolute, 30);
  EXPECT_EQ(widget->leftAnchor.relative, 0) << "only the offsets move";
  EXPECT_EQ(widget->rightAnchor.relative, 1);
}

TEST_F(MeTweenPostionTest, WithoutAnchorsOrInWorldSpaceThePositionIsSetDirectly) {
  struct Case {
    const char* name;
    bool withWidget, anchored, worldSpace;
    // In world space the sampled x of 20 less the root's 100 leaves a local x of -80.
    Vector3 local;  // at factor 0.5
  };
  for (const Case& c : {Case{"no widget", false, false, false, {20, 10, 3.5f}},
                        Case{"free widget", true, false, false, {20, 10, 3.5f}},
                        Case{"anchored, world space", true, true, true, {-80, 10, 3.5f}}}) {
    SCOPED_TRACE(c.name);
    // Make assigns this only when it adds a widget, so a pointer from an earlier case would
    // otherwise survive into one without.
    widget = nullptr;
    MeTweenPostion* tween = Make(c.withWidget, c.anchored);
    tween->worldSpace = c.worldSpace;
    tween->Sample(0.5f);
    EXPECT_EQ(tween->transform()->localPosition(), c.local);
    EXPECT_EQ(tween->value(), c.worldSpace ? Vector3(20, 10, 3.5f) : c.local);
    if (widget && c.anchored) {
      // The world space path leaves the offsets alone even though the widget is anchored.
      EXPECT_EQ(widget->leftAnchor.absolute, -50);
    }
  }
}

TEST_F(MeTweenPostionTest, StartAndEndTakeOrGiveTheCurrentValueThroughTheTweener) {
  MeTweenPostion* tween = Make(false, false);
  tween->worldSpace = true;
  tween->transform()->SetLocalPosition({1, 2, 3});
  Ui::Tweener& base = *tween;
  base.SetStartToCurrentValue();
  // World x is the local 1 plus the root's 100.
  EXPECT_EQ(tween->from, Vector3(101, 2, 3));
  tween->SetPosition({5, 5, 5});
  base.SetEndToCurrentValue();
  EXPECT_EQ(tween->to, Vector3(5, 5, 5));
  tween->SetCurrentValueToStart();
  EXPECT_EQ(tween->position(), Vector3(101, 2, 3));
  tween->SetCurrentValueToEnd();
  // World x 5 under the root at 100 is local 5 - 100 = -95.
  EXPECT_EQ(tween->transform()->localPosition(), Vector3(-95, 5, 5));
}

TEST_F(MeTweenPostionTest, BeginRunsTheToolkitsOwnPositionTweenFromWhereTheObjectIs) {
  GameObject* go = GameObject::Create("go");
  go->transform()->SetLocalPosition({1, 2, 3});
  Ui::TweenPosition* t = MeTweenPostion::Begin(go, 1, {11, 2, 3});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(go->GetComponent<MeTweenPostion>(), nullptr);
  EXPECT_EQ(t->from, Vector3(1, 2, 3));
  EXPECT_TRUE(t->enabled());
  // Four steps make 0.5 s of the one-second run: 1 + 10 * 0.5 = 6.
  for (int i = 0; i < 4; ++i) Engine::Player::Step(0.125);
  EXPECT_NEAR(go->transform()->localPosition().x, 6, 1e-4);
  // Nine steps come to 1.125 s, past the end, and the position must stop at exactly 11 and not
  // overshoot.
  for (int i = 0; i < 5; ++i) Engine::Player::Step(0.125);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(11, 2, 3));

  Ui::TweenPosition* again = MeTweenPostion::Begin(go, 0, {0, 0, 0});
  EXPECT_EQ(again, t) << "the object's tween is reused";
  EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0)) << "no duration: at the end at once";
  EXPECT_FALSE(again->enabled());
  EXPECT_EQ(MeTweenPostion::Begin(nullptr, 1, {}), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
