// The battle cut-scene player: its outputs bound to the battle's fighters by track name and
// camp, the overlay camera, the voice lines in step with the director, and its end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/FrameCenterManager.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "battle/view/effects/ConfigActive.h"
#include "battle/view/effects/CutSceneFixture.h"
#include "battle/view/effects/ShownEffectsFixture.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Testing {
namespace {

using Engine::Object;
using Engine::TimelineTargetType;
using Kind = TimelineTargetType::Kind;

// Adds the overlay camera that camera tracks bind to, and helpers to place heroes by template and
// to read a track's binding.
class BattleTimelineAnimTest : public ShownEffectsTest {
 protected:
  void SetUp() override {
    ShownEffectsTest::SetUp();
    auto* camera = Engine::GameObject::Create("OverlayCamera", viewObject->transform())->AddComponent<Engine::Camera>();
    view->overlayCamera = camera;
  }
  // A presented fighter of hero template `templateId`.
  std::shared_ptr<NormalActive> Hero(int32_t camp, int32_t index, int32_t templateId) {
    // The index also serves as the row, so heroes with different indices stand in different cells.
    auto vo = HeroRecord(camp, index, 1, static_cast<float>(index));
    vo->templateId = templateId;
    const std::string name = "Hero" + std::to_string(templateId) + "_" + std::to_string(camp);
    view->AddActiveByPfbAndVoToBattleCenter(BuildHero(nullptr, name), vo);
    return view->allNormalActive.back();
  }
  static StaticBattleGuideVo Row(std::vector<std::string> eventParam) {
    StaticBattleGuideVo row;
    row.id = 7;
    row.eventParam = std::move(eventParam);
    return row;
  }
  // Tracks are found by their position in the plan; the result is null for a track that was left
  // unbound.
  Object* Bound(const BattleTimelineAnim& anim, size_t track) const {
    const Engine::PlayableDirector* d = anim.director.Get();
    return d->GetGenericBinding(d->playableAsset()->tracks[track].get());
  }
};

TEST_F(BattleTimelineAnimTest, OutputsBindTheFighterOfTheirTrackNameAndCamp) {
  // Template 101 fights in both camps, so the template alone cannot decide a binding and the camp
  // in the stream name has to. Template 102 is in camp 1 only.
  auto first = Hero(1, 1, 101);
  auto second = Hero(2, 2, 101);
  auto other = Hero(1, 3, 102);
  Hero(2, 4, 103);  // of no entry
  ConfigActive* c1 = first->GetConfigActive();
  ConfigActive* c2 = second->GetConfigActive();
  Object* camera = view->overlayCamera.Get();

  struct Case {
    const char* stream;
    Kind kind;
    // A function rather than a pointer, so the expected object is looked up when the bindings are
    // compared.
    std::function<Object*()> expected;
  };
  auto animatorOf = [](ConfigActive* c) -> Object* { return c->gameObject()->GetComponent<Engine::Animator>(); };
  auto none = []() -> Object* { return nullptr; };
  // A stream name reads as Battle, track name, kind, camp. "Battle_hero1_show_2" goes from hero1
  // to template 101 and, with camp 2, to the second fighter; "Battle_hero2_talkBubble_1" also
  // leads to template 101 but binds the first fighter's top anchor.
  const std::vector<Case> cases = {
      {"Battle_hero1_anim_1", Kind::Animator, [&] { return animatorOf(c1); }},
      {"Battle_hero2_anim_2", Kind::Animator, [&] { return animatorOf(c2); }},
      {"Battle_hero1_show_2", Kind::GameObject, [&] { return c2->gameObject(); }},
      {"Battle_hero1_rotation_2", Kind::Transform, [&] { return c2->transform(); }},
      {"Battle_hero2_talkBubble_1", Kind::Transform, [&] { return c1->tsTop.Get(); }},
      {"Battle_hero1_move_1", Kind::Transform, none},
      {"Battle_hero3_anim_2", Kind::Animator, none},  // 102 fights in camp 1 only
      {"Battle_hero4_anim_2", Kind::Animator, none},  // no such track name
      {"Battle_Camera", Kind::Camera, [&] { return camera; }},
      {"Battle_Camera_follow_9", Kind::Camera, [&] { return camera; }},
      {"Battle_Camera_anim", Kind::Animator, none},
      {"Battle_hero4_view_1", Kind::Camera, [&] { return camera; }},  // no fighter: a camera still binds
      {"Scene_hero1_anim_1", Kind::Animator, none},
      {"Battle_hero1_anim", Kind::Animator, none},      // three parts: logged
      {"Battle_hero1_anim_one", Kind::Animator, none},  // no whole camp: logged
  };
  CutScenePlan plan;
  // Added in case order, so case `i` is track `i` when the bindings are read back.
  for (const Case& c : cases) plan.tracks.push_back({c.stream, TimelineTargetType::Of(c.kind), {}});
  // These two targets are given by type name. For the same fighter the first binds its model
  // object and the second stays unbound.
  plan.tracks.push_back({"Battle_hero3_model_1", TimelineTargetType::Named("BaseActive"), {}});
  plan.tracks.push_back({"Battle_hero3_model_1", TimelineTargetType::Named("NormalActive"), {}});

  BattleTimelineAnim* anim = MakeCutScene(plan, control->transform());
  // Three entries are well formed. "104" and "103" have no track part and "x" is no template id,
  // so those three are skipped, with one log line each.
  anim->Create(control, Row({"101|hero1", "101|hero2", "102|hero3", "104", "x|hero4", "103"}), nullptr);

  // Template 101 is kept twice, because each entry brings its own track name at the same position
  // in the other list.
  EXPECT_EQ(anim->heroIds, (std::vector<int32_t>{101, 101, 102}));
  EXPECT_EQ(anim->trackNames, (std::vector<std::string>{"hero1", "hero2", "hero3"}));
  ASSERT_EQ(anim->cells.size(), 3u);
  EXPECT_EQ(anim->cells[2].lock(), other);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].stream);
    EXPECT_EQ(Bound(*anim, i), cases[i].expected());
  }
  EXPECT_EQ(Bound(*anim, cases.size()), other->modelObject.Get());
  EXPECT_EQ(Bound(*anim, cases.size() + 1), nullptr);
  EXPECT_EQ(log->Count("is not \"<template id>|<track>\""), 3u);
  EXPECT_TRUE(log->Contains("\"Battle_hero1_anim\" lacks its kind or camp"));
  EXPECT_TRUE(log->Contains("\"Battle_hero1_anim_one\" has no whole-number camp"));
  EXPECT_TRUE(anim->director->playing);
}

TEST_F(BattleTimelineAnimTest, ItWaitsForCreateAndRemovesItselfWhenTheTimelineStops) {
  CutScenePlan plan;
  plan.tracks.push_back({"Battle_Camera", TimelineTargetType::Of(Kind::Camera), {{0, 1}}});
  BattleTimelineAnim* anim = MakeCutScene(plan, control->transform());
  // This reference reads as empty once the object is destroyed, so it can still be tested after
  // the cut-scene has removed itself.
  Engine::Ref<Engine::GameObject> object(anim->gameObject());
  Engine::PlayableDirector* director = anim->director.Get();
  Steps(20);
  EXPECT_FALSE(director->playing) << "play-on-awake is off";
  EXPECT_DOUBLE_EQ(director->time, 0);

  // Taken before Create, so the checks count only the hook that this cut-scene adds and later
  // removes.
  const size_t hooks = FrameCenterManager::fixInstance->Count();
  int ended = 0;
  anim->Create(control, Row({}), [&] { ++ended; });
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), hooks + 1);
  // Forty-five steps stay within the one-second timeline and ten more pass its end, so the
  // callback is pinned between them.
  Steps(45);
  EXPECT_LT(director->time, 1.0);
  EXPECT_EQ(ended, 0);
  Steps(10);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(object) << "destroyed when it stopped";
  Steps(2);
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), hooks) << "its voice check left with it";
  // The further steps must not report the end a second time.
  EXPECT_EQ(ended, 1);
}

TEST_F(BattleTimelineAnimTest, WithoutABattleControlOnlyTheCameraBinds) {
  Hero(1, 1, 101);
  CutScenePlan plan;
  plan.tracks = {{"Battle_hero1_anim_1", TimelineTargetType::Of(Kind::Animator), {{0, 1}}},
                 {"Battle_Camera", TimelineTargetType::Of(Kind::Camera), {}}};
  BattleTimelineAnim* anim = MakeCutScene(plan, control->transform());
  // The row and the fighter would match, but without a control no fighters are gathered. The
  // camera comes from the view, so it still binds, and the timeline plays.
  anim->Create(nullptr, Row({"101|hero1"}), nullptr);
  EXPECT_TRUE(anim->cells.empty());
  EXPECT_EQ(Bound(*anim, 0), nullptr);
  EXPECT_EQ(Bound(*anim, 1), view->overlayCamera.Get());
  EXPECT_TRUE(anim->director->playing);
}

TEST_F(BattleTimelineAnimTest, AnAssetWithoutItsDirectorOrTimelineDoesNothing) {
  struct Case {
    const char* name;
    bool director;
  };
  for (const Case& c : std::vector<Case>{{"no director", false}, {"a director without timeline", true}}) {
    SCOPED_TRACE(c.name);
    log->Clear();
    Engine::GameObject* go = Engine::GameObject::Create("CutScene", control->transform());
    if (c.director) go->AddComponent<Engine::PlayableDirector>();
    auto* anim = go->AddComponent<BattleTimelineAnim>();
    int ended = 0;
    // The row is well formed, so the empty `heroIds` below shows that Create gave up before
    // reading it.
    anim->Create(control, Row({"101|hero1"}), [&] { ++ended; });
    EXPECT_TRUE(anim->heroIds.empty());
    EXPECT_TRUE(log->Contains("has no director with a timeline"));
    Steps(5);
    // The end callback does not run for a cut-scene that never started, so a caller cannot rely on
    // it here.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(go->activeSelf());
  }
}

// Adds an audio manager with one voice source and a running cut-scene with one spoken line.
class CutSceneVoiceTest : public BattleTimelineAnimTest {
 protected:
  void SetUp() override {
    BattleTimelineAnimTest::SetUp();
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    // Inactive until its source and clip are in place, so the manager does not start up half
    // filled.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinxiaoSource2.emplace_back(
        Engine::GameObject::Create("voice", root->transform())->AddComponent<Engine::AudioSource>());
    // Loaded before: the voice starts in the step that asks for it.
    audio->clips["Talk/line1"] = std::make_shared<const Engine::AudioClip>(Engine::AudioClip{"line1", 3});
    root->SetActive(true);
    Start();
  }
  // A 5 s cut-scene whose bubbles speak "line1" from 2 s to 4 s, and a silent one at the start.
  void Start() {
    CutScenePlan plan;
    // The camera track sets the length of 5 s; the last bubble ends at 4 s, and the tests need
    // time after it.
    plan.tracks = {{"Battle_Camera", TimelineTargetType::Of(Kind::Camera), {{0, 5}}}};
    // Each bubble is a start, a duration and a line, so {2, 2, "line1"} covers 2 s to 4 s.
    plan.bubbles = {{"Battle_hero1_talkBubble_1", {{2, 2, "line1"}, {0, 0.5, ""}}}};
    anim = MakeCutScene(plan, control->transform());
    anim->Create(control, Row({}), nullptr);
  }
  Engine::AudioSource* voice() { return audio->yinxiaoSource2[0].Get(); }

  AudioManager* audio = nullptr;
  BattleTimelineAnim* anim = nullptr;
};

TEST_F(CutSceneVoiceTest, TheLineSpeaksInItsWindowSeekedToTheTimeElapsedInIt) {
  // The silent bubble has an entry too, and the entries keep the plan's order.
  ASSERT_EQ(anim->audioInfo.size(), 2u);
  EXPECT_EQ(anim->audioInfo[0].audioPath, "line1");
  EXPECT_FLOAT_EQ(anim->audioInfo[0].startPlayTime, 2);
  EXPECT_FLOAT_EQ(anim->audioInfo[0].duration, 2);
  // Stops just short of the window at 2 s, to show that nothing speaks early.
  SecondsUntil([&] { return anim->director->time >= 1.9; });
  EXPECT_FALSE(voice()->isPlaying());
  SecondsUntil([&] { return voice()->isPlaying(); }, 1);
  ASSERT_TRUE(voice()->isPlaying());
  EXPECT_EQ(voice()->clip()->name, "line1");
  // The voice is placed by the director's clock: with the director at 2.1 s it should be 0.1 s
  // into the clip.
  EXPECT_NEAR(voice()->time(), anim->director->time - 2, 0.05);
  EXPECT_EQ(voice()->playCount, 1);
  // Once the window is over the line is forgotten, not stopped.
  SecondsUntil([&] { return anim->director->time >= 4.1; });
  // The clip lasts 3 s from a start near 2 s, so it is still sounding at 4.1 s although the window
  // closed at 4 s.
  EXPECT_TRUE(voice()->isPlaying());
  EXPECT_FALSE(anim->audioInfo[0].audioSource);
  EXPECT_EQ(voice()->playCount, 1) << "one start for the window";
}

TEST_F(CutSceneVoiceTest, AnInactiveCutSceneStopsItsLineAndStartsNone) {
  struct Case {
    const char* name;
    bool spokeFirst;  // active in the window before 2.5 s
  };
  for (const Case& c :
       std::vector<Case>{{"started, then inactive", true}, {"inactive from the window's start", false}}) {
    SCOPED_TRACE(c.name);
    // The first case uses the cut-scene made in SetUp. The second needs a new one, and the voice
    // source is shared, so its playback and count are reset first.
    if (!anim) {
      voice()->Stop();
      voice()->playCount = 0;
      Start();
    }
    Engine::PlayableDirector* director = anim->director.Get();
    if (c.spokeFirst) {
      SecondsUntil([&] { return director->time >= 2.2; });
      ASSERT_TRUE(voice()->isPlaying());
    }
    // Puts both cases at the same point inside the 2 s to 4 s window. The second gets there
    // without a step in between, so its line has had no chance to start.
    director->time = 2.5;
    anim->gameObject()->SetActive(false);
    // The voice check hangs on the frame centre and not on the cut-scene object, so these steps
    // give it the chance to stop the line or, wrongly, to start it.
    Steps(5);
    EXPECT_FALSE(voice()->isPlaying());
    EXPECT_EQ(voice()->playCount, c.spokeFirst ? 1 : 0);
    EXPECT_FALSE(anim->audioInfo[0].audioSource);
    EXPECT_DOUBLE_EQ(director->time, 2.5) << "an inactive director stands still";
    // Destroyed before the next case, so that its voice check cannot act on the shared source; the
    // null then asks for a new cut-scene.
    Object::DestroyImmediate(anim->gameObject());
    anim = nullptr;
  }
}

}  // namespace
}  // namespace Veyrun::Testing
