// The post-processing tracks over a volume: the weighted intensity, written every frame, into the
// override found once in the volume's own profile.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/effects/timeline/OneTrackDirector.h"
#include "framework/effects/timeline/PostProcessTracks.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Testing::EvaluateAt;

// Checks how post-processing tracks write an intensity into a volume's profile. The fixture
// supplies a volume with its own profile, Director builds a track from plain rows of clips, and
// each test binds the volume before the frames that should write to it. The override is looked up
// when a graph first takes the volume, so whether a test adds it before or after that evaluation
// decides the result.
class PostProcessTracksTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    volume = Engine::GameObject::Create("Volume")->AddComponent<Engine::Volume>();
    volume->profile = std::make_shared<Engine::VolumeProfile>();
    // A bystander: no track here targets the vignette, so its 0.3 shows whether a track touches
    // settings that are not its own.
    volume->profile->Add<Engine::Vignette>()->intensity = 0.3f;
  }

  // A director, not playing, over `track` with clips of (start, duration, intensity).
  template <class ClipAsset>
  Engine::PlayableDirector* Director(std::shared_ptr<Engine::TrackAsset> track,
                                     const std::vector<std::tuple<double, double, float>>& clips) {
    for (const auto& [start, duration, intensity] : clips) {
      auto asset = std::make_shared<ClipAsset>();
      asset->template_.intensity = intensity;
      track->clips.push_back({start, duration, asset});
    }
    return Testing::OneTrackDirector(std::move(track));
  }

  Engine::Volume* volume = nullptr;
};

TEST_F(PostProcessTracksTest, AChromaticAberrationTrackWithoutClipsWritesZeroEveryFrame) {
  auto aberration = volume->profile->Add<Engine::ChromaticAberration>();
  aberration->intensity = 0.7f;
  auto track = std::make_shared<ChromaticAberrationTrack>("Aberration");
  Engine::PlayableDirector* director = Director<ChromaticAberrationClipAsset>(track, {});
  director->SetGenericBinding(track.get(), volume);
  EvaluateAt(director, 0);
  EXPECT_FLOAT_EQ(aberration->intensity, 0);
  // Changed by hand between two frames, to prove that the zero is written again and not just once
  // at the start.
  aberration->intensity = 0.7f;
  EvaluateAt(director, 0.5);
  EXPECT_FLOAT_EQ(aberration->intensity, 0);
  EXPECT_FLOAT_EQ(volume->profile->Find<Engine::Vignette>()->intensity, 0.3f) << "other settings untouched";
}

TEST_F(PostProcessTracksTest, ALensDistortionTrackWritesTheWeightedSumAndKeepsItAtTheEnd) {
  auto distortion = volume->profile->Add<Engine::LensDistortion>();
  auto track = std::make_shared<LensDistortionTrack>("Distortion");
  // Overlap from 1 to 3: at 1.5 the weights are 0.75 and 0.25.
  Engine::PlayableDirector* director = Director<LensDistortionClipAsset>(track, {{0, 3, 0.4f}, {1, 3, -0.8f}});
  EvaluateAt(director, 1.5);
  EXPECT_FLOAT_EQ(distortion->intensity, 0) << "no volume bound yet";
  director->SetGenericBinding(track.get(), volume);
  EvaluateAt(director, 1.5);
  // The sum is 0.3 - 0.2 = 0.1; negative intensities go in with their sign.
  EXPECT_FLOAT_EQ(distortion->intensity, 0.75f * 0.4f + 0.25f * -0.8f);
  // The first clip ended at 3 s and the second runs to 4 s, so the second now has full weight.
  EvaluateAt(director, 3.5);
  EXPECT_FLOAT_EQ(distortion->intensity, -0.8f);
  director->Stop();
  EXPECT_FLOAT_EQ(distortion->intensity, -0.8f) << "the last value stays";
}

TEST_F(PostProcessTracksTest, TheOverrideIsLookedForOnlyWhenTheVolumeIsTaken) {
  auto track = std::make_shared<ChromaticAberrationTrack>("Aberration");
  Engine::PlayableDirector* director = Director<ChromaticAberrationClipAsset>(track, {{0, 2, 0.5f}});
  director->SetGenericBinding(track.get(), volume);
  // The volume is taken here while its profile has no chromatic aberration; that failed lookup
  // holds for the rest of this graph.
  EvaluateAt(director, 1);
  // Added after the volume was taken: this graph never sees it.
  auto late = volume->profile->Add<Engine::ChromaticAberration>();
  late->intensity = 0.9f;
  EvaluateAt(director, 1);
  EXPECT_FLOAT_EQ(late->intensity, 0.9f);
  // A new graph takes the volume again and finds it.
  director->Stop();
  // Evaluating after Stop starts a new graph. Its lookup finds the override, and the single clip
  // at full weight replaces 0.9 with 0.5.
  EvaluateAt(director, 1);
  EXPECT_FLOAT_EQ(late->intensity, 0.5f);
}

}  // namespace
}  // namespace Veyrun
