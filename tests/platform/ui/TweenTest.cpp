/*
 * Runs tweens over quarter-second frames and checks their factor, the value they apply and whether
 * they are still playing. MakeMove hands out a disabled position tween, so nothing advances until
 * a test has configured it and called one of the play methods. X reads the result back from the
 * transform, where it is 8 times the factor. Tests that call Sample skip the clock and apply a
 * factor directly.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

using Engine::Player;

class TweenTest : public Testing::EngineTest {
 protected:
  // Quarter-second frames keep the factors exact.
  static void Frames(int n) { Player::RunFrames(n, 0.25); }

  TweenPosition* MakeMove(Tweener::Style style) {
    auto* tween = Engine::GameObject::Create("mover")->AddComponent<TweenPosition>();
    // Switched off at once, so that no frame can advance it before the test has set its delay,
    // duration or direction.
    tween->SetEnabled(false);
    tween->from = {0, 0, 0};
    tween->to = {8, 0, 0};
    tween->style = style;
    return tween;
  }
  static float X(const Tweener* t) { return t->transform()->localPosition().x; }
};

TEST_F(TweenTest, StylesOverInjectedFrames) {
  struct Case {
    const char* what;
    Tweener::Style style;
    bool forward;
    int frames;
    float factor;
    bool playing;
    bool forwardAfter;
  } cases[] = {
      {"once forward, half way", Tweener::Style::Once, true, 2, 0.5f, true, true},
      {"once forward, at the end", Tweener::Style::Once, true, 6, 1.0f, false, true},
      {"once reverse, at the start", Tweener::Style::Once, false, 5, 0.0f, false, false},
      {"loop wraps", Tweener::Style::Loop, true, 5, 0.25f, true, true},
      {"ping-pong turns back", Tweener::Style::PingPong, true, 5, 0.75f, true, false},
      {"ping-pong turns twice", Tweener::Style::PingPong, true, 9, 0.25f, true, true},
  };
  for (const auto& c : cases) {
    Player::ResetEngine();
    TweenPosition* tween = MakeMove(c.style);
    tween->duration = 1;
    tween->Play(c.forward);
    // Has to follow Play, since the direction decides which end is the beginning: a reverse run
    // starts at factor 1.
    tween->ResetToBeginning();
    // Each frame moves the factor by 0.25. Five frames make 1.25, which a loop wraps to 0.25 and a
    // ping-pong reflects to 0.75, now running backwards. Nine make 2.25, reflected twice to 0.25
    // and forward again. A single run is held at its end and stops.
    Frames(c.frames);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), c.factor) << c.what;
    EXPECT_FLOAT_EQ(X(tween), 8 * c.factor) << c.what;
    EXPECT_EQ(tween->isPlaying(), c.playing) << c.what;
    EXPECT_EQ(tween->forward(), c.forwardAfter) << c.what;
  }
}

TEST_F(TweenTest, DelayThenFinishRunsCallbacksOnce) {
  TweenPosition* tween = MakeMove(Tweener::Style::Once);
  tween->delay = 0.5f;
  int finished = 0;
  tween->onFinished.push_back([&finished] { ++finished; });
  tween->PlayForward();
  // These two frames use up the delay of 0.5, so the factor is still 0; the next frame is the
  // first to move it.
  Frames(2);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.25f);
  // Three more frames finish the tween. The other seven show that the callback doesn't run again
  // once it has stopped.
  Frames(10);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->enabled());
  EXPECT_FLOAT_EQ(X(tween), 8);

  // Played again in reverse: the callbacks are kept and run again at the other end.
  tween->PlayReverse();
  Frames(10);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(X(tween), 0);
}

TEST_F(TweenTest, ResetToBeginningFollowsDirectionAndApplies) {
  TweenPosition* tween = MakeMove(Tweener::Style::Once);
  // Sampling works on a disabled tween and writes the position straight away.
  tween->Sample(0.5f);
  EXPECT_FLOAT_EQ(X(tween), 4);
  tween->PlayReverse();
  // No frame runs between the reset and the checks, so the reset itself must move the object to
  // the end that matches the direction.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1);
  EXPECT_FLOAT_EQ(X(tween), 8);
  tween->PlayForward();
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(tween), 0);
}

TEST_F(TweenTest, IgnoreTimeScaleUsesRealTime) {
  // At a scale of 0, scaled time stands still. The tween that ignores the scale still gets its two
  // frames of 0.25 and reaches 0.5.
  Engine::Time::SetTimeScale(0);
  TweenPosition* scaled = MakeMove(Tweener::Style::Once);
  TweenPosition* unscaled = MakeMove(Tweener::Style::Once);
  unscaled->ignoreTimeScale = true;
  scaled->PlayForward();
  unscaled->PlayForward();
  Frames(2);
  EXPECT_FLOAT_EQ(scaled->tweenFactor(), 0);
  EXPECT_TRUE(scaled->isPlaying());  // frozen at its start, not finished
  EXPECT_FLOAT_EQ(unscaled->tweenFactor(), 0.5f);
}

TEST_F(TweenTest, ScaleAndFillApplyToTheirTargets) {
  auto* go = Engine::GameObject::Create("icon");
  auto* sprite = go->AddComponent<Sprite>();
  // Both tweens share the sprite's object, and each writes to its own target: the fill amount of
  // the sprite, and the scale of the transform, 1 + 2 × 0.5 = 2 on each axis.
  auto* fill = go->AddComponent<TweenFill>();
  fill->from = 0;
  fill->to = 1;
  auto* scale = go->AddComponent<TweenScale>();
  scale->from = {1, 1, 1};
  scale->to = {3, 3, 3};
  fill->Sample(0.25f);
  scale->Sample(0.5f);
  EXPECT_FLOAT_EQ(sprite->fillAmount, 0.25f);
  EXPECT_EQ(go->transform()->localScale(), Engine::Vector3(2, 2, 2));
}

TEST_F(TweenTest, WorldSpacePositionIgnoresParentOffset) {
  auto* parent = Engine::GameObject::Create("parent");
  parent->transform()->SetPosition({100, 0, 0});
  auto* tween = Engine::GameObject::Create("child", parent->transform())->AddComponent<TweenPosition>();
  tween->to = {10, 0, 0};
  // The value is written as a world position, so under a parent at 100 the local x becomes 10 -
  // 100 = -90. As a local position the same value would put the child at 110.
  tween->worldSpace = true;
  tween->Sample(1);
  EXPECT_FLOAT_EQ(tween->transform()->position().x, 10);
  EXPECT_FLOAT_EQ(tween->transform()->localPosition().x, -90);
}

}  // namespace
}  // namespace Veyrun::Ui
