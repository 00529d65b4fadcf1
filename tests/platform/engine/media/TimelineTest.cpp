/*
 * Checks a playable director from the outside: its clock, wrap modes, stopped event, bindings and
 * journal entries. Most tests put a timeline of 2 s on a new director, start it and run 0.1 s
 * frames, so the expected time is frames times 0.1, scaled by clock and speed. What happened is
 * read from the director's fields, from listeners, or from the calls in the journal, which also
 * keep the director's time at each call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

using Kind = TimelineTargetType::Kind;

// A timeline of an animator track with clips at 0–1 and 0.5–2, and a camera track without clips.
std::shared_ptr<TimelineAsset> TwoSecondTimeline() {
  auto asset = std::make_shared<TimelineAsset>();
  auto hero = std::make_shared<TrackAsset>("Battle_hero1_anim_1", TimelineTargetType::Of(Kind::Animator));
  // The second clip ends at 0.5 + 1.5 = 2, which sets the duration; the clips have no asset, so no
  // behaviours are made for them.
  hero->clips = {{0, 1, nullptr}, {0.5, 1.5, nullptr}};
  asset->tracks = {hero, std::make_shared<TrackAsset>("Battle_Camera", TimelineTargetType::Of(Kind::Camera))};
  return asset;
}

// Switches its director's play-on-awake off when it wakes, as cut-scene components do.
class NoAutoPlay final : public Behaviour {
 public:
  // Expects a director on the same object; without one this would dereference null.
  void Awake() override { gameObject()->GetComponent<PlayableDirector>()->playOnAwake = false; }
};

class TimelineTest : public Testing::EngineTest {
 protected:
  // A director on a new object, given `asset` while the object is inactive, then woken.
  PlayableDirector* Director(std::shared_ptr<const TimelineAsset> asset, bool playOnAwake = false) {
    GameObject* go = GameObject::Create("CutScene");
    // While the object is inactive nothing wakes, so the flag and the asset are both in place when
    // SetActive(true) wakes the director.
    go->SetActive(false);
    auto* director = go->AddComponent<PlayableDirector>();
    director->playOnAwake = playOnAwake;
    director->SetPlayableAsset(std::move(asset));
    go->SetActive(true);
    return director;
  }
  // Reduces the journal to the names of its calls, in order, so that a whole sequence can be
  // compared at once.
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const DirectorCall& c : Journal::DirectorCalls()) calls.push_back(c.call);
    return calls;
  }
};

// A clip asset whose behaviours note each processing: its clip's name, the time, the binding.
struct Processed {
  std::string clip;
  double time;
  Object* binding;
};

// Keeps a raw pointer to the test's log, which must outlive the behaviours.
class NotingBehaviour final : public PlayableBehaviour {
 public:
  NotingBehaviour(std::string clip, std::vector<Processed>* log) : clip_(std::move(clip)), log_(log) {}
  void ProcessFrame(PlayableDirector& director, Object* binding) override {
    log_->push_back({clip_, director.time, binding});
  }

 private:
  std::string clip_;
  std::vector<Processed>* log_;
};

class NotingClip final : public PlayableAsset {
 public:
  NotingClip(std::string name, std::vector<Processed>* log) : name_(std::move(name)), log_(log) {}
  std::unique_ptr<PlayableBehaviour> CreatePlayable() const override {
    ++made;
    return std::make_unique<NotingBehaviour>(name_, log_);
  }
  // Counts the behaviours made; mutable because CreatePlayable is const.
  mutable int made = 0;

 private:
  std::string name_;
  std::vector<Processed>* log_;
};

TEST_F(TimelineTest, EachEvaluationProcessesTheClipsItsTimeLiesInWithTheTracksBinding) {
  std::vector<Processed> log;
  auto early = std::make_shared<NotingClip>("early", &log);
  auto late = std::make_shared<NotingClip>("late", &log);
  auto asset = std::make_shared<TimelineAsset>();
  auto track = std::make_shared<TrackAsset>("Map_a", TimelineTargetType::Of(Kind::Transform));
  // The third clip covers the whole timeline but has no asset, to show that such a clip is passed
  // over and makes no behaviour.
  track->clips = {{0, 1, early}, {1.5, 0.5, late}, {0, 2, nullptr}};
  asset->tracks = {track};
  PlayableDirector* director = Director(asset);
  GameObject* target = GameObject::Create("target");
  director->SetGenericBinding(track.get(), target->transform());
  // Each director makes its own behaviours, once, when it is given the asset.
  EXPECT_EQ(early->made, 1);
  EXPECT_NE(director->GetBehaviour(track.get(), 0), nullptr);
  EXPECT_EQ(director->GetBehaviour(track.get(), 2), nullptr);
  PlayableDirector* other = Director(asset);
  // The same asset serves two directors, and the second one makes its own behaviour where it could
  // have shared the first.
  EXPECT_EQ(early->made, 2);
  EXPECT_NE(other->GetBehaviour(track.get(), 0), director->GetBehaviour(track.get(), 0));

  // 0.5 lies in the early clip and 1.75 in the late one; 1.25 falls in the gap from 1 to 1.5, so
  // three evaluations leave two entries.
  for (double t : {0.5, 1.25, 1.75}) {
    director->time = t;
    director->Evaluate();
  }
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].clip, "early");
  EXPECT_DOUBLE_EQ(log[0].time, 0.5);
  EXPECT_EQ(log[0].binding, target->transform());
  EXPECT_EQ(log[1].clip, "late");
  EXPECT_DOUBLE_EQ(log[1].time, 1.75);
  // A new asset drops the old behaviours.
  director->SetPlayableAsset(TwoSecondTimeline());
  // The old track is not part of the new timeline, so a lookup by it finds nothing.
  EXPECT_EQ(director->GetBehaviour(track.get(), 0), nullptr);
}

TEST_F(TimelineTest, OutputsNameEveryTrackWithItsTypeAndTheLastClipEndIsTheDuration) {
  auto asset = TwoSecondTimeline();
  auto bubble = std::make_shared<TrackAsset>("talk", TimelineTargetType::Named("BaseActive"));
  bubble->clips = {{1.5, 1, nullptr}};
  asset->tracks.push_back(bubble);
  // The added clip ends at 1.5 + 1 = 2.5, later than the 2 s of the other tracks, though its track
  // comes last and has just this one clip.
  EXPECT_DOUBLE_EQ(asset->duration(), 2.5);
  const std::vector<PlayableBinding> outputs = asset->outputs();
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_EQ(outputs[0].streamName, "Battle_hero1_anim_1");
  EXPECT_EQ(outputs[0].outputTargetType, TimelineTargetType::Of(Kind::Animator));
  // The camera track has no clips but still gets its output.
  EXPECT_EQ(outputs[1].sourceObject, asset->tracks[1].get());
  EXPECT_TRUE(outputs[2].outputTargetType.IsNamed("BaseActive"));
  EXPECT_FALSE(outputs[2].outputTargetType.IsNamed("NormalActive"));
  // A type of a built-in kind is not a named one, so even an empty name does not match it.
  EXPECT_FALSE(TimelineTargetType::Of(Kind::GameObject).IsNamed(""));

  PlayableDirector* director = Director(asset);
  EXPECT_DOUBLE_EQ(director->duration, 2.5);
}

TEST_F(TimelineTest, PlayingAdvancesOnGameTimeAndTheWrapModeDecidesTheEnd) {
  struct Case {
    const char* name;
    DirectorWrapMode mode;
    bool playingAfter;
    double timeAfter;  // after 2.5 s of a 2 s timeline
    int stopped;
  };
  const std::vector<Case> cases = {
      {"none stops and goes back to 0", DirectorWrapMode::None, false, 0, 1},
      {"hold stays at the end", DirectorWrapMode::Hold, true, 2, 0},
      {"loop wraps", DirectorWrapMode::Loop, true, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh engine, so directors and clocks of the case before cannot
    // affect it.
    Player::ResetEngine();
    PlayableDirector* director = Director(TwoSecondTimeline());
    director->extrapolationMode = c.mode;
    int stopped = 0;
    director->AddStoppedListener([&](PlayableDirector& d) {
      ++stopped;
      // The director has already left the playing state when its listeners are called.
      EXPECT_FALSE(d.playing);
    });
    Player::RunFrames(3, 0.1);
    EXPECT_DOUBLE_EQ(director->time, 0) << "not yet played";
    director->Play();
    Player::RunFrames(10, 0.1);
    EXPECT_NEAR(director->time, 1.0, 1e-6);
    EXPECT_NEAR(director->lastEvaluatedTime, 1.0, 1e-6);
    // 10 + 15 frames make 2.5 s: None goes back to 0 and raises the event, Hold stays at 2 and
    // still counts as playing, and Loop goes on at 2.5 - 2 = 0.5.
    Player::RunFrames(15, 0.1);
    EXPECT_EQ(director->playing, c.playingAfter);
    EXPECT_NEAR(director->time, c.timeAfter, 1e-6);
    EXPECT_EQ(stopped, c.stopped);
  }
}

TEST_F(TimelineTest, TheUpdateModePicksTheClockAndSpeedScalesIt) {
  struct Case {
    const char* name;
    DirectorUpdateMode mode;
    double speed;
    double timeAfter;  // after 10 frames of 0.1 s at time scale 0.5
  };
  const std::vector<Case> cases = {
      {"game time is scaled", DirectorUpdateMode::GameTime, 1, 0.5},
      {"the audio clock ignores the scale", DirectorUpdateMode::DSPClock, 1, 1.0},
      {"unscaled game time too", DirectorUpdateMode::UnscaledGameTime, 1, 1.0},
      {"speed scales the clock", DirectorUpdateMode::DSPClock, 0.5, 0.5},
      {"manual never moves", DirectorUpdateMode::Manual, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::ResetEngine();
    // The scale is set after the reset and halves game time: 10 frames of 0.1 s give 0.5 s on the
    // scaled clock and 1 s on the others.
    Time::SetTimeScale(0.5f);
    PlayableDirector* director = Director(TwoSecondTimeline());
    director->timeUpdateMode = c.mode;
    director->speed = c.speed;
    director->Play();
    Player::RunFrames(10, 0.1);
    EXPECT_NEAR(director->time, c.timeAfter, 1e-5);
    // The scale is put back to 1, so it does not carry over past this case.
    Time::SetTimeScale(1);
  }
}

TEST_F(TimelineTest, ResumeGoesOnFromThePausedTimeWithoutEvaluating) {
  PlayableDirector* director = Director(TwoSecondTimeline());
  director->Play();
  Player::RunFrames(5, 0.1);
  director->Pause();
  // These frames pass while paused and must not move the time from 0.5.
  Player::RunFrames(5, 0.1);
  EXPECT_NEAR(director->time, 0.5, 1e-6);
  const int evaluated = director->evaluateCount;
  director->Resume();
  EXPECT_TRUE(director->playing);
  // The count is unchanged because Resume only lets the clock run again; the next evaluation comes
  // with the next frame.
  EXPECT_EQ(director->evaluateCount, evaluated);
  EXPECT_EQ(Calls().back(), "Resume");
  Player::RunFrames(3, 0.1);
  EXPECT_NEAR(director->time, 0.8, 1e-6);
}

TEST_F(TimelineTest, TheEndAndStopRaiseStoppedOnceAndAreJournalled) {
  PlayableDirector* director = Director(TwoSecondTimeline());
  std::vector<int> heard;
  const int first = director->AddStoppedListener([&](PlayableDirector&) { heard.push_back(1); });
  director->AddStoppedListener([&](PlayableDirector& d) {
    heard.push_back(2);
    // Removes the other listener while the event is being raised, so the director's list changes
    // during its own walk.
    d.RemoveStoppedListener(first);
  });
  director->Play();
  // 21 frames make 2.1 s, just past the end at 2.
  Player::RunFrames(21, 0.1);
  EXPECT_FALSE(director->playing);
  // The first listener ran before its removal, and the second was still reached after the list had
  // changed.
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  Player::RunFrames(5, 0.1);
  EXPECT_EQ(heard.size(), 2u) << "a stopped director raises nothing more";

  director->Stop();
  EXPECT_EQ(heard.size(), 2u) << "Stop while stopped raises nothing";
  director->Play();
  Player::RunFrames(5, 0.1);
  director->Stop();
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 2})) << "a removed listener stays silent";
  EXPECT_DOUBLE_EQ(director->time, 0);
  // The Stop on a director that had already ended is journalled too, although it raised no event.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Play", "End", "Stop", "Play", "Stop"}));
  ASSERT_EQ(Journal::DirectorCalls().size(), 5u);
  EXPECT_NEAR(Journal::DirectorCalls()[1].directorTime, 2.0, 1e-6) << "ended at its duration";
  // Stop is recorded with the time already back at 0, whereas the End entry above keeps the time
  // that was reached.
  EXPECT_NEAR(Journal::DirectorCalls()[4].directorTime, 0, 1e-6);
  EXPECT_EQ(Journal::DirectorCalls()[0].objectName, "CutScene");
}

TEST_F(TimelineTest, PlayOnAwakeStartsBeforeTheFirstFrameUnlessASiblingSwitchesItOff) {
  // Play on awake waits for the first frame, which gives components that wake later the chance to
  // switch it off.
  PlayableDirector* automatic = Director(TwoSecondTimeline(), true);
  EXPECT_FALSE(automatic->playing) << "not before its first frame";

  GameObject* go = GameObject::Create("Guarded");
  go->SetActive(false);
  auto* guarded = go->AddComponent<PlayableDirector>();
  // The flag is not set here, so the director's own default stands until its sibling clears it.
  guarded->SetPlayableAsset(TwoSecondTimeline());
  go->AddComponent<NoAutoPlay>();  // woken after the director
  go->SetActive(true);

  // A bare director is moved by hand only, even when told to play.
  auto* bare = GameObject::Create("Bare")->AddComponent<PlayableDirector>();
  bare->Play();
  bare->time = 0.25;

  Player::RunFrames(5, 0.1);
  // The automatic director was started by the first frame and has counted all five: 5 * 0.1 = 0.5.
  EXPECT_TRUE(automatic->playing);
  EXPECT_NEAR(automatic->time, 0.5, 1e-6);
  EXPECT_FALSE(guarded->playing);
  EXPECT_DOUBLE_EQ(guarded->time, 0);
  EXPECT_DOUBLE_EQ(bare->time, 0.25);
  EXPECT_EQ(bare->evaluateCount, 0);
}

TEST_F(TimelineTest, BindingsAreKeptPerTrackOfTheCurrentTimeline) {
  auto asset = TwoSecondTimeline();
  PlayableDirector* director = Director(asset);
  const TrackAsset* hero = asset->tracks[0].get();
  const TrackAsset* camera = asset->tracks[1].get();
  GameObject* model = GameObject::Create("Model");
  auto* cam = GameObject::Create("Overlay")->AddComponent<Camera>();

  director->SetGenericBinding(hero, model);
  director->SetGenericBinding(camera, cam);
  EXPECT_EQ(director->GetGenericBinding(hero), model);
  EXPECT_EQ(director->GetGenericBinding(camera), cam);
  director->ClearGenericBinding(camera);
  EXPECT_EQ(director->GetGenericBinding(camera), nullptr);

  // Another timeline's track is refused.
  LogRecorder log;
  auto other = TwoSecondTimeline();
  // The name and type match the hero track, but bindings go by the track object, so this one is
  // refused with a log message and does not reach the journal.
  director->SetGenericBinding(other->tracks[0].get(), model);
  EXPECT_EQ(director->GetGenericBinding(other->tracks[0].get()), nullptr);
  EXPECT_TRUE(log.Contains("not on its timeline"));

  // A bound object that goes away reads as unbound.
  Object::DestroyImmediate(model);
  // The director does not hand out a stale pointer for the destroyed object.
  EXPECT_EQ(director->GetGenericBinding(hero), nullptr);

  // Two binds and one clear make three entries; neither the refused binding nor the destroyed
  // object adds one.
  ASSERT_EQ(Journal::DirectorCalls().size(), 3u);
  const DirectorCall& bind = Journal::DirectorCalls()[0];
  EXPECT_EQ(bind.call, "Bind");
  EXPECT_EQ(bind.stream, "Battle_hero1_anim_1");
  EXPECT_EQ(bind.target, "Model");
  EXPECT_EQ(Journal::DirectorCalls()[2].target, "") << "a cleared binding";

  // A new timeline starts without bindings.
  GameObject* again = GameObject::Create("Again");
  director->SetGenericBinding(hero, again);
  // Giving the same asset again counts as a new timeline, so a binding has to be set after the
  // asset, not before.
  director->SetPlayableAsset(asset);
  EXPECT_EQ(director->GetGenericBinding(hero), nullptr);
}

}  // namespace
}  // namespace Veyrun::Engine
