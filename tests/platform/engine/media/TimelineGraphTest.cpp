/*
 * Checks how a director builds, evaluates and tears down the graph of behaviours and mixers made
 * from a timeline. Clips and mixers made here append each callback to one shared list of strings,
 * so a test compares the exact order of events with an expected list. The graph is built when the
 * asset is given to the director, each evaluation prepares the active clips before processing, and
 * Stop or the loss of the director destroys it. After Stop, Play builds a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

using Kind = TimelineTargetType::Kind;

// Every callback a behaviour or mixer hears, as "<name>:<callback>".
using Heard = std::vector<std::string>;

// Writes its callbacks to a list owned by the test, which must outlive the graph since only a raw
// pointer is kept.
class HearingBehaviour final : public PlayableBehaviour {
 public:
  HearingBehaviour(std::string name, Heard* heard) : name_(std::move(name)), heard_(heard) {}
  void OnGraphStart(PlayableDirector&) override { heard_->push_back(name_ + ":start"); }
  void PrepareFrame(PlayableDirector&) override { heard_->push_back(name_ + ":prepare"); }
  void ProcessFrame(PlayableDirector& director, Object*) override {
    heard_->push_back(name_ + ":process");
    if (stopOnProcess) {
      director.Stop();
      // Appending to a member after Stop touches this object's memory, so the director must keep
      // the behaviour alive until the call returns.
      name_ += "!";  // still usable after its director stopped
    }
  }
  void OnBehaviourPause(PlayableDirector&) override { heard_->push_back(name_ + ":pause"); }
  void OnPlayableDestroy(PlayableDirector&) override { heard_->push_back(name_ + ":destroy"); }
  bool stopOnProcess = false;

 private:
  std::string name_;
  Heard* heard_;
};

class HearingClip final : public PlayableAsset {
 public:
  HearingClip(std::string name, Heard* heard, bool stopOnProcess = false)
      : name_(std::move(name)), heard_(heard), stop_(stopOnProcess) {}
  // Makes a new behaviour on each call, so a rebuilt graph shares no behaviour state with the one
  // before it.
  std::unique_ptr<PlayableBehaviour> CreatePlayable() const override {
    auto behaviour = std::make_unique<HearingBehaviour>(name_, heard_);
    behaviour->stopOnProcess = stop_;
    return behaviour;
  }

 private:
  std::string name_;
  Heard* heard_;
  bool stop_;
};

// Keeps what it was given at its last evaluation.
class RecordingMixer final : public MixerBehaviour {
 public:
  explicit RecordingMixer(Heard* heard) : heard_(heard) {}
  void OnGraphStart(PlayableDirector&) override { heard_->push_back("mixer:start"); }
  void ProcessFrame(PlayableDirector&, Object* binding, std::span<const MixerInput> inputs) override {
    heard_->push_back("mixer:process");
    // The inputs arrive as a span, so they are copied here to be read after the evaluation has
    // returned.
    last.assign(inputs.begin(), inputs.end());
    lastBinding = binding;
  }
  void OnPlayableDestroy(PlayableDirector&) override { heard_->push_back("mixer:destroy"); }
  std::vector<MixerInput> last;
  Object* lastBinding = nullptr;

 private:
  Heard* heard_;
};

class BlendingTrack final : public TrackAsset {
 public:
  explicit BlendingTrack(Heard* heard) : TrackAsset("blend", TimelineTargetType::Of(Kind::Transform)), heard_(heard) {}
  // This is what makes overlapping clips share their weight; a plain TrackAsset gives each one
  // full weight.
  bool ClipsBlend() const override { return true; }
  std::unique_ptr<MixerBehaviour> CreateTrackMixer() const override { return std::make_unique<RecordingMixer>(heard_); }

 private:
  Heard* heard_;
};

class TimelineGraphTest : public Testing::EngineTest {
 protected:
  PlayableDirector* Director(std::shared_ptr<const TimelineAsset> asset) {
    GameObject* go = GameObject::Create("CutScene");
    auto* director = go->AddComponent<PlayableDirector>();
    // Switched off so that only the calls a test makes itself appear in the list.
    director->playOnAwake = false;
    director->SetPlayableAsset(std::move(asset));
    return director;
  }
  Heard heard;
};

TEST_F(TimelineGraphTest, WeightsRampOverEasesAndOverlapsOnlyWhereClipsBlend) {
  struct Case {
    const char* name;
    bool blending;
    std::vector<TimelineClip> clips;
    double at;
    std::vector<float> weights;
  };
  const std::vector<Case> cases = {
      {"an overlap ramps both across it", true, {{0, 2, nullptr}, {1, 2, nullptr}}, 1.75, {0.25f, 0.75f}},
      {"half-way through an ease-in", true, {{0, 2, nullptr, 1, 0}}, 0.5, {0.5f}},
      {"an ease-out near the end", true, {{0, 2, nullptr, 0, 0.5}}, 1.875, {0.25f}},
      {"outside a clip, weight 0", true, {{0, 1, nullptr}, {2, 1, nullptr}}, 1.5, {0.f, 0.f}},
      {"plain tracks do not blend overlaps", false, {{0, 2, nullptr}, {1, 2, nullptr}}, 1.75, {1.f, 1.f}},
  };
  // At 1.75 the overlap from 1 to 2 is three quarters over, so the first clip has 0.25 and the
  // second 0.75. An ease-in of 1 s is half done at 0.5. An ease-out of 0.5 s starts at 1.5, and at
  // 1.875 has 0.125 / 0.5 = 0.25 left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlendingTrack blending(&heard);
    TrackAsset plain("plain", TimelineTargetType::Of(Kind::Transform));
    TrackAsset& track = c.blending ? static_cast<TrackAsset&>(blending) : plain;
    track.clips = c.clips;
    for (size_t i = 0; i < c.weights.size(); ++i) EXPECT_FLOAT_EQ(track.StateAt(i, c.at).weight, c.weights[i]) << i;
  }
}

TEST_F(TimelineGraphTest, TheMixerGetsEveryClipInClipOrderWithLocalTimeEvenWithNoneActive) {
  auto asset = std::make_shared<TimelineAsset>();
  auto track = std::make_shared<BlendingTrack>(&heard);
  track->clips = {{0, 2, std::make_shared<HearingClip>("a", &heard)}, {1, 3, std::make_shared<HearingClip>("b", &heard)}};
  // A track without clips must still get a mixer, and that mixer must still be run with no inputs.
  auto empty = std::make_shared<BlendingTrack>(&heard);
  asset->tracks = {track, empty};
  PlayableDirector* director = Director(asset);
  GameObject* target = GameObject::Create("target");
  director->SetGenericBinding(track.get(), target);

  director->time = 0.5;
  director->Evaluate();
  // The cast holds because BlendingTrack creates no other kind of mixer.
  auto* mixer = static_cast<RecordingMixer*>(director->GetMixer(track.get()));
  ASSERT_NE(mixer, nullptr);
  ASSERT_EQ(mixer->last.size(), 2u);
  EXPECT_EQ(mixer->last[0].behaviour, director->GetBehaviour(track.get(), 0));
  EXPECT_EQ(mixer->last[0].As<HearingBehaviour>(), director->GetBehaviour(track.get(), 0));
  EXPECT_FLOAT_EQ(mixer->last[0].state.weight, 1);
  // 0.5 s into a clip 2 s long is a progress of 0.25.
  EXPECT_FLOAT_EQ(mixer->last[0].state.progress(), 0.25f);
  // The second clip starts at 1, so at 0.5 it is passed in inactive with weight 0 instead of being
  // left out; a mixer can rely on input i being clip i.
  EXPECT_FALSE(mixer->last[1].state.active);
  EXPECT_FLOAT_EQ(mixer->last[1].state.weight, 0);
  EXPECT_DOUBLE_EQ(mixer->last[1].state.time, 0) << "before its clip, local time stays at its start";
  EXPECT_EQ(mixer->lastBinding, target);
  auto* emptyMixer = static_cast<RecordingMixer*>(director->GetMixer(empty.get()));
  ASSERT_NE(emptyMixer, nullptr);
  EXPECT_TRUE(emptyMixer->last.empty());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "mixer:process"), 2) << "a track without clips is mixed too";
  // Inputs under a mixer prepare but are not processed on their own.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "a:prepare"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "a:process"), 0);
}

TEST_F(TimelineGraphTest, ClipsHearWhenTheyLeaveAndTheGraphLivesFromPlayToStop) {
  auto asset = std::make_shared<TimelineAsset>();
  auto track = std::make_shared<TrackAsset>("plain", TimelineTargetType::Of(Kind::Transform));
  track->clips = {{0, 1, std::make_shared<HearingClip>("a", &heard)}, {0.5, 2, std::make_shared<HearingClip>("b", &heard)}};
  asset->tracks = {track};
  PlayableDirector* director = Director(asset);
  EXPECT_EQ(heard, (Heard{"a:start", "b:start"})) << "built with the asset";

  heard.clear();
  // Clip a covers 0 to 1 and b covers 0.5 to 2.5, so both are active at 0.75 and only b at 1.5.
  for (double t : {0.75, 1.5}) {
    director->time = t;
    director->Evaluate();
  }
  // All active clips prepare before the first one processes, and a clip that has been left hears
  // its pause before the remaining ones prepare.
  EXPECT_EQ(heard, (Heard{"a:prepare", "b:prepare", "a:process", "b:process", "a:pause", "b:prepare", "b:process"}));

  heard.clear();
  director->Pause();
  EXPECT_EQ(heard, (Heard{"b:pause"}));
  heard.clear();
  director->Play();
  director->Stop();
  // No start is heard, because Pause kept the graph; a is destroyed without another pause, as it
  // was not active.
  EXPECT_EQ(heard, (Heard{"b:prepare", "b:process", "b:pause", "a:destroy", "b:destroy"}))
      << "Play at 1.5 finds b active again, Stop ends it";
  EXPECT_EQ(director->GetBehaviour(track.get(), 0), nullptr);

  heard.clear();
  director->Play();
  // Stop set the time back to 0, where b has started with the graph but is not yet active.
  EXPECT_EQ(heard, (Heard{"a:start", "b:start", "a:prepare", "a:process"})) << "a fresh graph at 0";
  EXPECT_NE(director->GetBehaviour(track.get(), 0), nullptr);

  heard.clear();
  // 30 frames make 3 s, past the timeline's end at 2.5.
  Player::RunFrames(30, 0.1);
  EXPECT_FALSE(director->playing);
  EXPECT_FALSE(director->graphBuilt()) << "a None-wrap end destroys the graph";
  EXPECT_EQ(heard.back(), "b:destroy");

  director->Play();
  heard.clear();
  Object::DestroyImmediate(director->gameObject());
  EXPECT_EQ(heard, (Heard{"a:pause", "a:destroy", "b:destroy"})) << "the graph goes with its director";
}

TEST_F(TimelineGraphTest, ABehaviourThatStopsItsDirectorMidFrameStaysUsableAndEndsTheWalk) {
  auto asset = std::make_shared<TimelineAsset>();
  auto track = std::make_shared<TrackAsset>("plain", TimelineTargetType::Of(Kind::Transform));
  // Only the first clip stops the director, while the second still waits for its turn to process.
  track->clips = {{0, 1, std::make_shared<HearingClip>("a", &heard, true)}, {0, 1, std::make_shared<HearingClip>("b", &heard)}};
  asset->tracks = {track};
  PlayableDirector* director = Director(asset);
  heard.clear();
  director->Play();
  // There is no b:process, since the stop ends the walk, yet b still hears its pause because it
  // had been prepared. The pause and destroy of a carry no "!", so both came from inside Stop,
  // before the name was changed.
  EXPECT_EQ(heard, (Heard{"a:prepare", "b:prepare", "a:process", "a:pause", "b:pause", "a:destroy", "b:destroy"}));
  EXPECT_FALSE(director->playing);
  EXPECT_FALSE(director->graphBuilt());
}

}  // namespace
}  // namespace Veyrun::Engine
