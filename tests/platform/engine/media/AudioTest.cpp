/*
 * Checks the playback position of audio sources and the values of animation curves. The source
 * tests give a clip a known length, move the clock through the player, by frames or directly in
 * real time, and read the position back. The curve tests use no fixture and compare evaluated
 * points with values worked by hand.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class AudioTest : public Testing::EngineTest {
 protected:
  AudioSource* MakeSource(float length) {
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>(AudioClip{"clip", length}));
    return source;
  }
};

TEST_F(AudioTest, PositionRunsOnRealTimeAndStopsAtTheEnd) {
  AudioSource* source = MakeSource(2);
  source->Play();
  // Scaled time stands still from here on, so any progress must come from real time.
  Time::SetTimeScale(0);
  Player::RunFrames(60, 1.0 / 60.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  // In total 121 frames make about 2.017 s, just past the 2 s clip, so rounding in the sum cannot
  // leave it playing.
  Player::RunFrames(61, 1.0 / 60.0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, LoopWrapsPauseFreezesAndPlayRestarts) {
  AudioSource* source = MakeSource(1);
  source->loop = true;
  source->Play();
  Player::AdvanceRealTime(2.25);
  EXPECT_TRUE(source->isPlaying());
  // 2.25 s on a 1 s clip wraps twice and leaves 0.25.
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->Pause();
  Player::AdvanceRealTime(5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->UnPause();
  Player::AdvanceRealTime(0.5);
  // The 5 s spent paused do not count: 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(source->time(), 0.75f, 1e-4f);
  source->Play();  // already playing: from the start
  EXPECT_EQ(source->time(), 0);
  // Only the two Play calls count; UnPause resumes without adding one.
  EXPECT_EQ(source->playCount, 2);
}

TEST_F(AudioTest, SetTimeBeforeOrWhilePlayingMovesThePosition) {
  AudioSource* source = MakeSource(3);
  source->SetTime(1);
  source->Play();
  Player::AdvanceRealTime(0.5);
  EXPECT_NEAR(source->time(), 1.5f, 1e-4f);
  source->SetTime(9);  // clamped to the length: ends at once
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  source->Play();
  EXPECT_EQ(source->time(), 0);
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST(AnimationCurveTest, LinearBetweenKeysFlatOutside) {
  // The keys are given out of time order, so they must be sorted before a segment is looked up. At
  // 0.25, halfway from 1 down to 0, the value is 0.5.
  AnimationCurve curve{{0, 1}, {1, 0}, {0.5f, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, KeySlopesMakeHermiteSegments) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float at;
    float value;  // worked by hand from the Hermite basis
  };
  // Slopes are per unit of time and are multiplied by the segment's length. In the third row, at s
  // = 0.5, the end value contributes 0.5 and the first slope 0.125 * 1.5, which gives 0.6875.
  const Case cases[] = {
      {"flat at both ends: 3s^2 - 2s^3", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"eased over another span and range", AnimationCurve::EaseInOut(2, 1, 4, 3), 2.5f, 1.3125f},
      {"steep out of the first key, flat into the second", AnimationCurve{{0, 0, 0, 1.5f}, {1, 1, 0, 0}}, 0.5f,
       0.6875f},
      {"a slope on one side only: the other follows the straight line", AnimationCurve{{0, 0}, {1, 1, 0}}, 0.5f,
       0.625f},
      {"slopes per time scale with the segment: the straight line's own", AnimationCurve{{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}},
       0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.curve.Evaluate(c.at), c.value);
  }
  const AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(eased.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(eased.Evaluate(1), 1);
  ASSERT_EQ(eased.keys().size(), 2u);
  EXPECT_EQ(eased.keys().back().inTangent, 0);
}

}  // namespace
}  // namespace Veyrun::Engine
