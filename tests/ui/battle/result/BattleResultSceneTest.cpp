// The result 3D scene (12): the MVP setting it honours, the hero's show-up over its
// configuration (bindings, sound, timing, skip), the voice line, the result step, and what a
// new show, a removal or a missing configuration leaves, with the loader synchronous and
// asynchronous.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/audio/AudioManager.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/result/BattleFailFixture.h"
#include "ui/battle/result/ShowUpFixture.h"

namespace Veyrun::Testing {
namespace {

using TrackKind = ShowUpTrack::Kind;

// Owned heroes 1 … 4 of templates whose icons name their show-up assets (the fixture hero's
// own, of BattleFailFixture, waits 2 s).
class ResultSceneFixture : public BattleFailFixture {
 protected:
  // The position is the k used throughout: kIcons[k] becomes the icon of Template(k). 0 gets a
  // configuration with the default tracks, 1 one whose tracks include no animator track for the
  // hero, 2 a prefab without the component, and 3 a model but no configuration at all.
  static constexpr const char* kIcons[] = {"su_full", "su_free", "su_bare", "su_none"};

  // Heroes, icons and prefabs are set up before the screens start. Poses are cleared last, so
  // nothing recorded during the start counts towards a test.
  void Start(bool asyncLoads) {
    Owned({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Asset paths are built from the icon: the model is kModelPrefix + "su_full" and the
    // configuration kConfigPrefix + "su_full" for k = 0. Changing an icon here without the
    // matching prefab would turn that hero into a missing-asset case.
    for (int32_t k = 0; k < 4; ++k) MutableRow(Template(k)).icon = kIcons[k];
    for (const char* icon : kIcons) AddPrefab(BattleResultScene::kModelPrefix + std::string(icon), DescribeHeroModel());
    AddPrefab(BattleResultScene::kConfigPrefix + std::string(kIcons[0]), DescribeShowUp());
    AddPrefab(BattleResultScene::kConfigPrefix + std::string(kIcons[1]),
              DescribeShowUp({.tracks = {{"Hero_fx", TrackKind::Object}, {"Cam_dolly", TrackKind::Animator},
                                         {"Voice", TrackKind::Audio}}}));
    AddPrefab(BattleResultScene::kConfigPrefix + std::string(kIcons[2]), DescribeShowUp({.component = false}));
    AddPrefab(BattleResultScene::kEffectPath, DescribeResultEffect());
    StartScreens(asyncLoads);
    Poses().clear();
  }
  void TearDown() override {
    // The list of poses is shared by the tests, so it is emptied on the way out as well as in
    // Start.
    Poses().clear();
    BattleFailFixture::TearDown();
  }
  // Waits for the creation callback, because with asynchronous loads the scene is not there when
  // CreateAsync returns. A failed wait is only recorded here, so callers assert the returned
  // pointer before they use it.
  BattleResultScene* Load() {
    bool done = false;
    scenes->CreateAsync(Scenes::BattleResultScene, [&](Engine::GameObject*) { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ResultScene();
  }
  const StaticHeroVo* Row(int32_t id) const { return StaticDataPool::instance->staticHeroPool->GetStaticDataVo(id); }
  // Returns a reference into the table itself, so a change is seen by whatever reads the row
  // afterwards. An unknown id throws, since a reference cannot express "not found".
  static StaticHeroVo& MutableRow(int32_t id) {
    for (StaticHeroVo& row : StaticDataPool::instance->staticHeroPool->datapool)
      if (row.id == id) return row;
    throw std::logic_error("no fixture row");
  }
};

class BattleResultSceneTest : public ResultSceneFixture {
 protected:
  void SetUp() override {
    ResultSceneFixture::SetUp();
    // Synchronous loads let these tests use the scene straight after Create, without waiting for
    // assets.
    Start(false);
  }
};

TEST_F(BattleResultSceneTest, TheShowBeginsAtOnceAndLetsTheInterfaceAppearAfterTheConfiguredTwoSeconds) {
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  int started = 0, shown = 0;
  // The two callbacks are the result being shown and the show having started, in that order. The
  // last argument says whether the stored MVP choice is honoured; false keeps the hero that was
  // passed in.
  scene->Create(Row(kHeroTemplate), true, [&] { ++shown; }, [&] { ++started; }, false);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(shown, 0);
  // 114 frames are 1.9 s, just short of the 2 s. The wait below allows 12 more, so the result has
  // to appear between frames 114 and 126.
  RunFrames(60 * 2 - 6);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 12));
  // Another second of frames shows that the callback is not repeated.
  RunFrames(60);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(scene->resultShown());
}

TEST_F(BattleResultSceneTest, SkipAnimEndsTheShowAtOnceAndTheInterfaceAppearsOnce) {
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  int shown = 0;
  // The start callback may be null.
  scene->Create(Row(kHeroTemplate), false, [&] { ++shown; }, nullptr, false);
  scene->SkipAnim();
  EXPECT_EQ(shown, 1);
  // The second skip and 3 s of frames, beyond the 2 s at which the step was due, would each raise
  // the count if the first skip had left something pending.
  scene->SkipAnim();
  RunFrames(60 * 3);
  EXPECT_EQ(shown, 1);
}

TEST_F(BattleResultSceneTest, TheStoredChoiceReplacesTheMvpOnlyWhenHonouredAndStillOwned) {
  struct Case {
    const char* what;
    int32_t stored;  // -2: nothing stored
    bool changeMVP;
    int32_t shown;
  };
  // What is stored is the index of an owned hero, while the scene shows a template: index 2 leads
  // to Template(1). Index 9 is not owned, so the choice falls back to the MVP passed in. -1 stands
  // for the actual MVP and is also what Stored returns for an absent key.
  const Case cases[] = {
      {"nothing stored", -2, true, kHeroTemplate},
      {"the actual MVP", -1, true, kHeroTemplate},
      {"hero 2, honoured", 2, true, Template(1)},
      {"hero 2, not honoured", 2, false, kHeroTemplate},
      {"a hero no longer owned", 9, true, kHeroTemplate},
  };
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // -2 is a marker of this test and is not written. The key is deleted instead, which keeps "no
    // key" apart from a stored -1.
    if (c.stored == -2)
      Store::PlayerPrefs::DeleteKey(BattleMVPSetting::Key());
    else
      BattleMVPSetting::Store(c.stored);
    // Both callbacks may be null, as only the choice of hero matters here.
    scene->Create(Row(kHeroTemplate), false, nullptr, nullptr, c.changeMVP);
    ASSERT_TRUE(scene->staticHeroVo);
    EXPECT_EQ(scene->staticHeroVo->id, c.shown);
    // Ends this case's show, so no step of it is pending when the next Create runs.
    scene->SkipAnim();
  }
}

TEST_F(BattleResultSceneTest, TheSettingKeyIsPerAccountAndServer) {
  main->loginName = "acc";
  EXPECT_EQ(BattleMVPSetting::Key(), GameMain::AccountServerKey() + "_BattleMVPSetting");
  // rfind with start position 0 can match only at the beginning, so this tests the prefix.
  EXPECT_EQ(BattleMVPSetting::Key().rfind("acc_", 0), 0u);
  EXPECT_EQ(BattleMVPSetting::Stored(), -1);
  BattleMVPSetting::Store(3);
  // Read from the preferences directly with a default of 0, so a 3 can only come from a value
  // written under exactly this key.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(BattleMVPSetting::Key(), 0), 3);
  main->loginName = "other";
  // The 3 stored for "acc" must not be visible after the account name changes.
  EXPECT_EQ(BattleMVPSetting::Stored(), -1);
}

TEST_F(BattleResultSceneTest, TheDefeatPanelShowsTheChosenHeroStillOwnedAndTheBattleMvpOtherwise) {
  struct Case {
    int32_t stored;
    int32_t shown;
  };
  // Index 7 is not among the owned heroes 1 to 4, so the panel falls back to the MVP of the
  // battle.
  for (const Case& c : {Case{2, Template(1)}, Case{7, kHeroTemplate}}) {
    SCOPED_TRACE(c.stored);
    BattleMVPSetting::Store(c.stored);
    ASSERT_TRUE(OpenFail(BattleTypeDefine::FUBEN));
    // The panel's scene and its hero may both come after OpenFail returns, so the wait covers the
    // two together.
    ASSERT_TRUE(RunUntil([&] { return ResultScene() && ResultScene()->staticHeroVo; }));
    EXPECT_EQ(ResultScene()->staticHeroVo->id, c.shown);
    EXPECT_FALSE(ResultScene()->win);
    ui->Destroy(PANEL_ID::BattleFailPanel);
    // Waits for the scene as well as the panel. Otherwise the next case could find the old scene
    // with its hero already set and check that one.
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattleFailPanel) && !ResultScene(); });
  }
}

// The loader synchronous (false) and asynchronous (true).
class BattleResultShowUpTest : public ResultSceneFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter selects the loader before the scene is loaded, so the scene's own load and those
  // of its shows all go the same way.
  void SetUp() override {
    ResultSceneFixture::SetUp();
    Start(GetParam());
    scene = Load();
    ASSERT_TRUE(scene);
  }
  // A show of owned hero k's template, counted in `started` and `shown`; frames until its loads
  // ended (the configuration is there, or the result showed without one).
  bool Show(int32_t k, bool isWin, std::function<void()> onStart = nullptr) {
    // Reset before Create, because with synchronous loads the callbacks can run before Create
    // returns.
    started = shown = 0;
    scene->Create(Row(Template(k)), isWin, [this] { ++shown; },
                  [this, onStart] {
                    ++started;
                    if (onStart) onStart();
                  },
                  false);
    // The wait tells the new show from the last one only because Create drops the previous
    // configuration and result state. If it kept them, this would return at once on old data.
    return RunUntil([&] { return scene->config || scene->resultShown(); });
  }
  // Null when the show has no configuration. Track uses the result without a check, so call it
  // only after a show that loaded one.
  Engine::PlayableDirector* Director() const {
    return scene->config ? scene->config->playableDirector.Get() : nullptr;
  }
  // Gives null for a name the timeline does not have, which lets tests ask for tracks that differ
  // between configurations.
  const Engine::TrackAsset* Track(const std::string& name) const {
    for (const Engine::TrackAsset* track : Director()->playableAsset()->GetOutputTracks())
      if (track->name == name) return track;
    return nullptr;
  }
  // A null parent gives an empty list, so the helper can be used on an anchor that is not there.
  static std::vector<std::string> ChildNames(Engine::Transform* parent) {
    std::vector<std::string> names;
    for (int i = 0; parent && i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }
  // Returns one entry for each configuration object under the scene, so a size above 1 means that
  // a replaced show left its own behind.
  std::vector<std::string> Configurations() const {
    std::vector<std::string> names;
    for (const std::string& name : ChildNames(scene->transform()))
      if (name == "ShowUpConfig") names.push_back(name);
    return names;
  }
  // Creates the configuration on first use and leaves it in the data pool. Tests that change its
  // values have to put them back.
  static ConfigVoBase& Sound() {
    auto& config = DataPool::instance->configVo;
    if (!config) config = std::make_unique<ConfigVoBase>();
    return *config;
  }
  // Frames until the result effect stands under its anchor.
  bool EffectShown() {
    // Compares the whole list of children, so a second effect under the anchor fails just as a
    // missing one does.
    return RunUntil([&] { return ChildNames(scene->eftTrans.Get()) == std::vector<std::string>{"Fx_jiesuanshengli"}; });
  }

  BattleResultScene* scene = nullptr;
  int started = 0;
  int shown = 0;
};

INSTANTIATE_TEST_SUITE_P(Loads, BattleResultShowUpTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(BattleResultShowUpTest, AVictoryMovesTheModelOnlyThroughHeroTracksAndShowsTheResultAfterShowUITime) {
  struct Case {
    int32_t k;
    const char* heroTrack;  // the track bound to the model's animator, or null
    std::vector<std::string> poses;  // what the animator tracks drove, each once
  };
  const Case cases[] = {
      {0, "Hero_body", {"Hero_body>Body", "Cam_dolly>Prop"}},
      // "Hero_fx" drives an object, not an animator: the model stands still.
      {1, nullptr, {"Cam_dolly>Prop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kIcons[c.k]);
    ASSERT_TRUE(Show(c.k, true));
    Poses().clear();  // from here on the tracks are bound
    EXPECT_EQ(started, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(scene->groupWin->activeSelf());
    EXPECT_FALSE(scene->groupFail->activeSelf());
    RunFrames(1);  // the replaced show's objects go at the end of a frame
    EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"HeroModel"});
    EXPECT_EQ(Configurations().size(), 1u);
    ASSERT_TRUE(scene->animator);
    EXPECT_EQ(scene->animator->gameObject()->name(), "Body");
    EXPECT_EQ(scene->config->virtualCamera.size(), 2u);
    for (const char* track : {"Hero_body", "Hero_fx", "Cam_dolly"}) {
      // The second configuration has no Hero_body, so names it lacks are skipped.
      if (!Track(track)) continue;
      const bool bound = Director()->GetGenericBinding(Track(track)) == scene->animator.Get();
      // With heroTrack "Hero_body" the body track must be bound to the model's animator and
      // Cam_dolly must not. With null, no track may be bound to it.
      EXPECT_EQ(bound, c.heroTrack && std::string(track) == c.heroTrack) << track;
    }
    // 0.5 s: 30 frames of 1/60 s, give or take the frame the step was scheduled in.
    RunFrames(27);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 6));
    EXPECT_TRUE(Director()->playing);
    ASSERT_TRUE(EffectShown());
    RunFrames(60);
    EXPECT_EQ(shown, 1);
    // The tracks add a pose again and again while the timeline runs, and their order does not
    // matter. Sorting first is necessary because std::unique removes only equal neighbours.
    std::vector<std::string> driven = Poses();
    std::sort(driven.begin(), driven.end());
    driven.erase(std::unique(driven.begin(), driven.end()), driven.end());
    std::vector<std::string> expected = c.poses;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(driven, expected);
    // The next case must not find this show's poses among its own.
    Poses().clear();
  }
}

TEST_P(BattleResultShowUpTest, ASkipDuringAVictoryShowsTheResultOnceAtOnceAndTheScheduledStepNeverRuns) {
  struct Case {
    const char* when;
    bool inStartCallback;
  };
  for (const Case& c : {Case{"from the start callback", true}, Case{"at 0.2 s", false}}) {
    SCOPED_TRACE(c.when);
    // -1 can be no count, so it shows up if the skip was never reached.
    int shownAtSkip = -1;
    // The count is read directly after SkipAnim, inside the callback or after 12 frames. A 1 there
    // means the skip itself showed the result and no later frame was needed.
    ASSERT_TRUE(Show(0, true, [&] {
      if (!c.inStartCallback) return;
      scene->SkipAnim();
      shownAtSkip = shown;
    }));
    if (!c.inStartCallback) {
      // 12 frames are 0.2 s, well before the step due at 0.5 s.
      RunFrames(12);
      EXPECT_EQ(shown, 0);
      scene->SkipAnim();
      shownAtSkip = shown;
    }
    EXPECT_EQ(shownAtSkip, 1);
    EXPECT_EQ(Director()->time, 3.0);  // the timeline's duration
    // A repeated skip must add neither a second callback nor a second effect; both are counted
    // after one more second of frames.
    scene->SkipAnim();
    ASSERT_TRUE(EffectShown());
    RunFrames(60);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ChildNames(scene->eftTrans.Get()).size(), 1u);
  }
}

TEST_P(BattleResultShowUpTest, ADefeatEndsTheShowUpAtOnceWithTheResult) {
  ASSERT_TRUE(Show(0, false));
  EXPECT_EQ(started, 1);
  // No frames run between Show and this check, so the result came together with the show-up and
  // not after the 0.5 s.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Director()->time, 3.0);
  EXPECT_FALSE(scene->groupWin->activeSelf());
  EXPECT_TRUE(scene->groupFail->activeSelf());
  EXPECT_TRUE(EffectShown());
}

TEST_P(BattleResultShowUpTest, SoundSwitchedOffMutesEverySourceOfTheShowUpWhichStillRunsInFull) {
  struct Case {
    const char* what;
    bool totalSound;
    bool yinxiao1Open;
    bool muted;
  };
  // Either switch alone is enough to mute.
  const Case cases[] = {
      {"sound on", true, true, false},
      {"all sound off", false, true, true},
      {"the first effects channel off", true, false, true},
  };
  ConfigVoBase& sound = Sound();
  // These values live in the shared configuration, so they are saved here and written back after
  // the last case.
  const bool savedTotal = sound.totalSound, savedYinXiao = sound.yinxiao1Open;
  const float savedVolume1 = sound.yinxiaoVolume1, savedTotalVolume = sound.totalVolume;
  // The volume of a source is the product of the two, 0.5 * 0.8 = 0.4. It is expected in the muted
  // cases too: switching sound off sets mute and leaves the volume as it is.
  sound.yinxiaoVolume1 = 0.5f;
  sound.totalVolume = 0.8f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sound.totalSound = c.totalSound;
    sound.yinxiao1Open = c.yinxiao1Open;
    ASSERT_TRUE(Show(0, true));
    // The argument true includes inactive objects; without it the ambience would be missed.
    auto sources = scene->config->gameObject()->GetComponentsInChildren<Engine::AudioSource>(true);
    ASSERT_EQ(sources.size(), 2u);  // the voice track's speaker and the inactive ambience
    for (Engine::AudioSource* source : sources) {
      SCOPED_TRACE(source->gameObject()->name());
      EXPECT_EQ(source->mute, c.muted);
      EXPECT_FLOAT_EQ(source->volume, 0.4f);
    }
    EXPECT_EQ(Director()->GetGenericBinding(Track("Voice")), sources[0]);
    EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 36));
    // The show lasts about 30 frames before the result, so more than 20 body poses prove that the
    // timeline kept running while muted. Clearing afterwards keeps the cases from adding up.
    EXPECT_TRUE(std::count(Poses().begin(), Poses().end(), "Hero_body>Body") > 20);
    Poses().clear();
  }
  sound.totalSound = savedTotal, sound.yinxiao1Open = savedYinXiao;
  sound.yinxiaoVolume1 = savedVolume1, sound.totalVolume = savedTotalVolume;
}

TEST_P(BattleResultShowUpTest, VoicesPlayInTurnFromTalkOnChannelTwoAndAHeroWithoutVoicesShowsSilently) {
  using PlayPath = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);
  Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  std::vector<std::string> played;
  std::vector<Engine::AudioSource*> sources;
  // The cast selects the overload that takes folder, name and channel. The replacement records
  // each call as one string, such as "Talk/v1@2", and returns a source that really plays, so the
  // test can see whether the scene stops it.
  VEYRUN_HOTFIX_SLOT_(static_cast<PlayPath>(&AudioManager::PlayYinXiao))
      .Fill([&](AudioManager*, const std::string& folder, const std::string& name, int32_t channel) {
        played.push_back(folder + name + "@" + std::to_string(channel));
        auto* source = Engine::GameObject::Create("voice")->AddComponent<Engine::AudioSource>();
        source->SetClip(std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 60}));
        source->Play();
        sources.push_back(source);
        return source;
      });
  MutableRow(Template(0)).showUpAudio = {"v1", "v2"};
  // Goes first, while nothing has been played, so an empty list proves that this hero asks for no
  // voice.
  ASSERT_TRUE(Show(1, true));  // no voices
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 36));
  // Three shows over two voices: the third has to wrap round to v1. It also shows that the turn is
  // kept from one show to the next.
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(Show(0, true));
    ASSERT_EQ(sources.size(), static_cast<size_t>(turn + 1));
    EXPECT_EQ(scene->showUpAudioSource.Get(), sources.back());
    if (turn > 0) {
      EXPECT_FALSE(sources[turn - 1]->isPlaying()) << "a new show ends the last voice";
    }
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Talk/v1@2", "Talk/v2@2", "Talk/v1@2"}));
  // The voice goes with the scene.
  scenes->Destroy(Scenes::BattleResultScene);
  // The voice is checked after two frames, which give the scene's destruction time to take place.
  RunFrames(2);
  EXPECT_FALSE(sources.back()->isPlaying());
  // The replacement refers to local variables of this test, so it must not stay in the slot once
  // they are gone.
  VEYRUN_HOTFIX_SLOT_(static_cast<PlayPath>(&AudioManager::PlayYinXiao)).Clear();
}

TEST_P(BattleResultShowUpTest, AConfigurationMissingOrWithoutItsComponentShowsTheModelAndTheResultAtOnceLogged) {
  struct Case {
    int32_t k;
    const char* logged;
  };
  const Case cases[] = {
      {2, "BattleResultScene: Model/ShowUpConfig/su_bare has no HeroShowUpConfigComponent; the result shows at once"},
      {3, "BattleResultScene: Model/ShowUpConfig/su_none is missing; the result shows at once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kIcons[c.k]);
    ASSERT_TRUE(Show(c.k, true));
    // Checked without running frames: lacking a usable configuration, there is no delay to wait
    // for.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log->Contains(c.logged));
    RunFrames(1);
    EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"HeroModel"});
    // The result is already shown, so neither this skip nor the following second may show it
    // again.
    scene->SkipAnim();
    RunFrames(60);
    EXPECT_EQ(shown, 1);
  }
}

TEST_P(BattleResultShowUpTest, ANewShowReplacesTheLastWhoseLateLoadsAndPendingStepAreDropped) {
  int firstShown = 0, secondShown = 0;
  scene->Create(Row(Template(0)), true, [&] { ++firstShown; }, nullptr, false);
  // Synchronous loads have already scheduled the first show's step; asynchronous ones are on
  // their way.
  scene->Create(Row(Template(1)), true, [&] { ++secondShown; }, nullptr, false);
  // The 60 frames here and the 60 after reach well past the 0.5 s of the first show. A step or
  // load of it that had survived would have raised firstShown by then.
  ASSERT_TRUE(RunUntil([&] { return secondShown == 1; }, 60));
  RunFrames(60);
  EXPECT_EQ(firstShown, 0);
  EXPECT_EQ(secondShown, 1);
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"HeroModel"});
  EXPECT_EQ(Configurations().size(), 1u);
  ASSERT_TRUE(Director());
  EXPECT_TRUE(Track("Hero_fx"));  // the second hero's configuration
  // Handles of the first show would push the count above three, so this also proves they were let
  // go.
  EXPECT_EQ(scene->assetHandles.size(), 3u);  // model, configuration, effect
}

TEST_P(BattleResultShowUpTest, RemovalCancelsThePendingStepAndReleasesEveryHandle) {
  ASSERT_TRUE(Show(0, true));
  // A copy of the list shares ownership of the handles, so they can still be asked after the scene
  // has gone.
  std::vector<Assets::AssetHandlePtr> held = scene->assetHandles;
  // Model and configuration. The effect is loaded with the result, which is still 0.5 s away.
  ASSERT_EQ(held.size(), 2u);
  const size_t pending = TimeLine::GetInstance()->Count();
  scenes->Destroy(Scenes::BattleResultScene);
  // Gone with the removal, before the scene's destruction at the end of the frame.
  EXPECT_EQ(TimeLine::GetInstance()->Count(), pending - 1);
  for (const Assets::AssetHandlePtr& handle : held) EXPECT_FALSE(handle->IsValid());
  // Twice the delay of the cancelled step, so it would have run by now.
  RunFrames(60);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(ResultScene());

  // Removed while its loads are still on their way: what arrives is dropped.
  scene = Load();
  ASSERT_TRUE(scene);
  scene->Create(Row(Template(0)), true, [&] { ++shown; }, nullptr, false);
  // With synchronous loads nothing is on its way any more; there this removes the scene with its
  // step scheduled, as above. The expected outcome is the same.
  scenes->Destroy(Scenes::BattleResultScene);
  RunFrames(60);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(ResultScene());
}

}  // namespace
}  // namespace Veyrun::Testing
