/*
 * Runs AudioManager on a stepped clock of 60 frames a second and checks what its sources, timers,
 * saved settings and events show afterwards. A test calls Start to build a manager with one music
 * source and one source on each of three effect channels, then moves time with RunFrames or
 * RunUntil. Music changes come back through the ChangeMusic event, whose listener appends ids to a
 * vector. Rows, map ids, settings and timers sit in objects that outlive the manager, so the
 * fixture fills them before Start and a test that counts timers or hooks takes its own baseline
 * first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/LocalStorage.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioComponents.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/time/Time.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::AudioSource;

// "<frequency> <channels> <samples>\n": a clip of `seconds` at 1000 samples a second.
std::string Clip(double seconds) { return "1000 1 " + std::to_string(static_cast<int>(seconds * 1000)) + "\n"; }

// The path is relative to "music/" and has no extension: Row(2, "bgm2") is played from the asset
// music/bgm2.clip that SetUp adds.
std::shared_ptr<const StaticMusicVo> Row(int32_t id, std::string path) {
  return std::make_shared<const StaticMusicVo>(StaticMusicVo{id, "music " + std::to_string(id), std::move(path), {}});
}

class AudioManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    MusicTablesSeam::standIn() = StandIns::MusicTables{};
    // Login name and server id together form the prefix of the saved keys, here "alice_3", so the
    // keys read in the tests depend on these two values.
    main->loginName = "alice";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 3;
    main->serverVo = server;
    tables().playList = {Row(2, "bgm2"), Row(0, "bgm0"), Row(5, "bgm5")};
    // The lengths differ so that the moment a track ends tells which one was timed: bgm2 becomes
    // "1000 1 4000" and lasts 4 s, or 240 frames.
    for (auto [file, seconds] : std::vector<std::pair<std::string, double>>{
             {"bgm0", 5}, {"bgm2", 4}, {"bgm5", 3}, {"battle", 6}, {"ui_click", 1}, {"Talk/line1", 1.8}})
      AddAsset("music/" + file + ".clip", Assets::AssetKind::AudioClip, Clip(seconds));
    // An id of -1 records an event that carried no music row, which keeps it visible in the
    // comparison instead of dereferencing null.
    changeMusic = CallBackFunctionWithObject::Named(nullptr, "test", [this](const Payload& p) {
      auto row = p.As<std::shared_ptr<const StaticMusicVo>>();
      changes.push_back(row && *row ? (*row)->id : -1);
    });
    EventCenter::instance().AddListener(GameEventTypeDefine::ChangeMusic, changeMusic);
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to leave the shared EventCenter before the
    // fixture is destroyed.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ChangeMusic, changeMusic);
    MusicTablesSeam::standIn() = StandIns::MusicTables{};
    ScreenTest::TearDown();
  }

  StandIns::MusicTables& tables() { return MusicTablesSeam::standIn(); }
  // Looked up again on every call, because a test may replace configVo and a kept reference would
  // then dangle.
  ConfigVoBase& config() { return *DataPool::instance->configVo; }

  // The manager with its music source and one source per channel, started.
  void Start(bool asyncLoads = true) {
    // With asyncLoads false a clip is loaded within the call that asks for it; with true it
    // arrives on a later frame, which leaves room for calls made in between.
    StartAssets(asyncLoads);
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    // The root stays inactive while it is put together, so the sources are already assigned when
    // the manager becomes active.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinyueSource = Engine::GameObject::Create("yinyue", root->transform())->AddComponent<AudioSource>();
    for (auto* list : {&audio->yinxiaoSource1, &audio->yinxiaoSource2, &audio->yinxiaoSource3})
      list->emplace_back(Engine::GameObject::Create("yinxiao", root->transform())->AddComponent<AudioSource>());
    root->SetActive(true);
    RunFrames(1);
    // A test that needs another row adds it to tables() before Start, as the one with music 7
    // does, so that this check can see it.
    audio->CheckPlayList();
  }
  AudioSource* music() { return audio->yinyueSource.Get(); }
  std::string MusicName() { return music()->clip() ? music()->clip()->name : ""; }
  // Frames until the music source holds `name`.
  bool PlaysSoon(const std::string& name) {
    // The name alone is not enough: the clip is swapped halfway through the fade, so the wait also
    // needs lerping to be over. If the wanted clip is already playing without a fade, this
    // succeeds without proving a restart.
    return RunUntil([&] { return MusicName() == name && !audio->lerping; }, 200);
  }

  // Points at a component owned by its game object. A second Start in one test overwrites it, so
  // the loops destroy the old manager first.
  AudioManager* audio = nullptr;
  CallBackFunctionWithObject changeMusic;
  std::vector<int32_t> changes;
};

// Four saved values: none gives music 2, the unreadable "x" gives 0, "5" gives 5, and "9", which
// is not in the list, keeps nowId at 9 while the row played is music 0. The key is then rewritten
// with the id really played, so "9" turns into "0".
TEST_F(AudioManagerTest, TheSavedTrackStartsUnderTheAccountsKeys) {
  struct Case {
    const char* saved;
    int32_t nowId;
    const char* clip;
  } cases[] = {{nullptr, 2, "bgm2"}, {"x", 0, "bgm0"}, {"5", 5, "bgm5"}, {"9", 9, "bgm0"}};
  Start();
  for (const Case& c : cases) {
    localStorage::setItem("alice_3backgroundMusic", c.saved ? c.saved : "");
    // Drops the events of the previous case; the check below expects exactly one change from this
    // InitYinYue.
    changes.clear();
    audio->InitYinYue();
    EXPECT_EQ(audio->nowId, c.nowId) << (c.saved ? c.saved : "none");
    ASSERT_TRUE(PlaysSoon(c.clip)) << (c.saved ? c.saved : "none");
    EXPECT_EQ(changes, (std::vector<int32_t>{audio->nowPlay->id}));
    EXPECT_EQ(localStorage::getItem("alice_3backgroundMusic"), std::to_string(audio->nowPlay->id));
  }
  EXPECT_TRUE(audio->changeWithMap);
  audio->SetChangeWithMap(false);
  EXPECT_EQ(localStorage::getItem("alice_3backgroundMusicChangeWithMap"), "false");
  // Running the start-up again shows that the switch is read back from storage and not just held
  // in the member.
  audio->InitYinYue();
  EXPECT_FALSE(audio->changeWithMap);
  audio->SetChangeWithMap(true);
  EXPECT_EQ(localStorage::getItem("alice_3backgroundMusicChangeWithMap"), "");
}

TEST_F(AudioManagerTest, TheTrackRepeatsUnlessTheListIsWalkedLastToFirst) {
  Start();
  // With no loop setting saved, the track is its own successor: 5 is followed by 5.
  audio->PlayPlayList(Payload(5));
  EXPECT_EQ(audio->nextId, 5);
  localStorage::setItem("alice_3backgroundMusicLoop", "false");
  // nextId is worked out when a track is asked for, so the new setting shows after asking again: 5
  // leads to 2, and 2 leads to 0.
  audio->PlayPlayList(Payload(5));
  EXPECT_EQ(audio->nextId, 2);
  audio->PlayPlayList(Payload(2));
  EXPECT_EQ(audio->nextId, 0);
  ASSERT_TRUE(PlaysSoon("bgm2"));
  // bgm2 is 4 s long: then music 0 follows.
  changes.clear();
  // 250 frames are about 4.2 s, enough for bgm2 to end but too short for the 5 s bgm0 to end as
  // well, so exactly one change is expected.
  RunFrames(4 * 60 + 10);
  EXPECT_EQ(changes, (std::vector<int32_t>{0}));
  EXPECT_EQ(audio->nowId, 0);
}

TEST_F(AudioManagerTest, AChangeBeforeTheLastClipArrivedWins) {
  Start();
  // Counted before any music is asked for. Of the two requests, just the winning one may leave an
  // end-of-track timer, hence calls + 1 below.
  const size_t calls = TimeLine::GetInstance()->Count();
  audio->PlayPlayList(Payload(5));
  audio->PlayPlayList(Payload(2));
  ASSERT_TRUE(PlaysSoon("bgm2"));
  // Gives the overtaken bgm5 load time to arrive; it must be logged and dropped without replacing
  // bgm2.
  RunFrames(30);
  EXPECT_EQ(MusicName(), "bgm2");
  EXPECT_EQ(TimeLine::GetInstance()->Count(), calls + 1);
  EXPECT_TRUE(log->Contains("music bgm5 came after a later change"));
}

TEST_F(AudioManagerTest, TheSameClipRestartsWithoutAFade) {
  Start();
  audio->PlayPlayList(Payload(2));
  ASSERT_TRUE(PlaysSoon("bgm2"));
  RunFrames(60);
  // Proves that playback had moved on, so that a time below 0.1 s further down can only come from
  // a restart.
  EXPECT_GT(music()->time(), 0.5f);
  audio->PlayPlayList(Payload(2));
  // PlaysSoon would succeed at once here because the name already matches, so the restart is
  // recognised by the playback time.
  ASSERT_TRUE(RunUntil([&] { return music()->time() < 0.1f; }, 10));
  EXPECT_FALSE(audio->lerping);
  EXPECT_TRUE(music()->isPlaying());
}

// The fade lasts 0.5 s of real time and swaps clips at 0.25 s. Were it run on scaled time, the
// swap would come after about 0.08 s at scale 3 and after 1 s at scale 0.25, and the bounds below
// would fail.
TEST_F(AudioManagerTest, TheChangeSwapsAtHalfTimeOnRealTimeWhateverTheScale) {
  for (float scale : {3.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    Start(false);
    AudioClipPtr clip = audio->ClipOf(assets->Load("music/bgm2", Assets::AssetKind::AudioClip));
    ASSERT_NE(clip, nullptr);
    Engine::Time::SetTimeScale(scale);
    // The fade runs from a fixed-step hook; the same count at the end shows that it removed its
    // hook.
    const size_t hooks = FrameCenterManager::fixInstance->Count();
    audio->PlayYinYue(clip);
    const double start = audio->lerpStartTime;
    double swappedAt = -1;
    double lastFixed = start;
    // Notes the real time of the latest fixed step, since the swap can happen no earlier than the
    // first step past the half.
    struct Probe : Engine::Behaviour {
      double* last;
      void FixedUpdate() override { *last = Engine::Time::realtimeSinceStartupAsDouble(); }
    };
    auto* probe = Engine::GameObject::Create("probe")->AddComponent<Probe>();
    probe->last = &lastFixed;
    double fixedBeforeSwap = start;
    for (int i = 0; i < 120 && audio->lerping; ++i) {
      // Read before the frame runs, because the frame's own fixed steps overwrite lastFixed.
      const double previousFixed = lastFixed;
      RunFrames(1);
      if (swappedAt < 0 && music()->clip() == clip) {
        swappedAt = Engine::Time::realtimeSinceStartupAsDouble() - start;
        fixedBeforeSwap = previousFixed - start;
      }
    }
    EXPECT_GE(swappedAt, 0.25);
    EXPECT_LT(fixedBeforeSwap, 0.25);  // no earlier fixed step was past the half
    EXPECT_FALSE(audio->lerping);
    // The extra 0.1 s covers the wait for the fixed step that notices the end of the fade.
    EXPECT_LT(Engine::Time::realtimeSinceStartupAsDouble() - start, 0.5 + 0.1);
    EXPECT_EQ(FrameCenterManager::fixInstance->Count(), hooks);
    EXPECT_FLOAT_EQ(music()->volume, audio->totalVolume * audio->yinyueVolume);
    Engine::Time::SetTimeScale(1);
    // The probe writes to a local of this loop pass, so it has to be gone before the pass ends; a
    // deferred Destroy could let it write to a dead variable.
    Engine::Object::DestroyImmediate(probe->gameObject());
    Engine::Object::DestroyImmediate(audio->gameObject());
  }
}

TEST_F(AudioManagerTest, EffectChannelsVolumesAndSwitches) {
  Start(false);
  struct Case {
    int32_t id, channel;
  } cases[] = {{3, 3}, {2, 2}, {7, 1}, {1, 1}, {0, 1}};
  // Ids 2 and 3 have channels of their own; the others tried here, 7, 1 and 0, fall back to
  // channel 1.
  for (const Case& c : cases) EXPECT_EQ(AudioManager::ChannelOf(c.id), c.channel) << c.id;
  audio->SetTotalVolume(0.5f);
  audio->SetYinXiaoValue2(0.8f);
  // A source's volume is the total times its channel's: 0.5 * 0.8 = 0.4 here, and 0.5 * 0.6 = 0.3
  // for the music.
  EXPECT_FLOAT_EQ(audio->yinxiaoSource2[0]->volume, 0.4f);
  audio->SetYinYueValue(0.6f);
  EXPECT_FLOAT_EQ(music()->volume, 0.3f);
  // Loaded within the call here, the first play still answers none.
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 7), nullptr);
  AudioSource* played = audio->yinxiaoSource1[0].Get();
  EXPECT_TRUE(played->isPlaying());
  EXPECT_EQ(played->clip()->name, "ui_click");
  // The clip is cached by now, so a null answer from here on comes from the switches and not from
  // loading; channel 1, still open, does return a source.
  config().yinxiao3Open = false;
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 3), nullptr);
  config().yinxiao2Open = false;
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 2), nullptr);
  EXPECT_NE(audio->PlayYinXiao("ui_click", 1), nullptr);
  config().totalSound = false;
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 1), nullptr);
  // Sounds already playing are not stopped by a switch.
  EXPECT_TRUE(played->isPlaying());
  // The music mute follows both switches.
  audio->ChangeYinYue();
  EXPECT_TRUE(music()->mute);
  // The total switch is on again but the music switch is off, and the music stays muted: one
  // closed switch is enough.
  config().totalSound = true;
  config().bgmOpen = false;
  audio->ChangeYinYue();
  EXPECT_TRUE(music()->mute);
  config().bgmOpen = true;
  audio->ChangeYinYue();
  EXPECT_FALSE(music()->mute);
}

TEST_F(AudioManagerTest, AnUnloadedClipPlaysOnArrivalAndTheSixteenthIsDropped) {
  Start();
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 1), nullptr);
  ASSERT_TRUE(RunUntil([&] { return audio->yinxiaoSource1[0]->isPlaying(); }, 10));
  ASSERT_EQ(audio->clips.count("ui_click"), 1u);
  // The first play answered null, yet its source was started on arrival, so it counts as the first
  // of fifteen and the loop adds fourteen.
  std::vector<AudioSource*> started{audio->yinxiaoSource1[0].Get()};
  for (int i = 1; i < 15; ++i) started.push_back(audio->PlayYinXiao("ui_click", 1));
  for (AudioSource* s : started) ASSERT_NE(s, nullptr);
  EXPECT_EQ(audio->yinxiaoSource1.size(), 15u);
  EXPECT_EQ(audio->yinxiaoSource1.back()->gameObject()->name(), "yinxiaoAudioSource15");
  // Added sources hang under main's object, not under the manager's root, where the first source
  // of the channel sits.
  EXPECT_EQ(audio->yinxiaoSource1.back()->gameObject()->parent(), main->gameObject());
  // All fifteen sources are still playing the 1 s clip, so no free one is left and the channel
  // grows no further.
  EXPECT_EQ(audio->PlayYinXiao("ui_click", 1), nullptr);
  // Once they end, the least recently started is taken first.
  RunFrames(70);
  AudioSource* reused = audio->PlayYinXiao("ui_click", 1);
  EXPECT_EQ(reused, started[0]);
  // A source moves to the back of its list when it is started, which keeps the front the least
  // recently used.
  EXPECT_EQ(audio->yinxiaoSource1.back().Get(), reused);
  audio->StopAllYinXiao();
  EXPECT_FALSE(reused->isPlaying());
  // A path and a name: kept by the clip's own name.
  EXPECT_EQ(audio->PlayYinXiao("Talk/", "line1", 2), nullptr);
  ASSERT_TRUE(RunUntil([&] { return audio->clipsAlone.size() == 1; }, 10));
  AudioSource* voice = audio->PlayYinXiao("Talk/", "line1", 2);
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->clip()->length, 1.8f);
}

TEST_F(AudioManagerTest, CallsWhileAClipLoadsPlayItOnceOnArrival) {
  Start();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(audio->PlayYinXiao("ui_click", 1), nullptr);
    EXPECT_EQ(audio->PlayYinXiao("Talk/", "line1", 2), nullptr);
  }
  ASSERT_TRUE(RunUntil([&] { return audio->clips.count("ui_click") == 1 && !audio->clipsAlone.empty(); }, 10));
  // Two more frames let any surplus load or play come in before the sizes are checked.
  RunFrames(2);
  EXPECT_EQ(audio->clipsAlone.size(), 1u) << "one load of the voice line";
  for (auto* list : {&audio->yinxiaoSource1, &audio->yinxiaoSource2}) {
    // A second play would have found the first source busy and added another, so a size of 1
    // stands for a single play.
    EXPECT_EQ(list->size(), 1u) << "one play, so no source was added";
    EXPECT_TRUE(list->front()->isPlaying());
  }
  // A clip that is missing ends its load: the next call looks again.
  log->Clear();
  EXPECT_EQ(audio->PlayYinXiao("nosuch_fx", 1), nullptr);
  EXPECT_EQ(audio->PlayYinXiao("nosuch_fx", 1), nullptr);
  ASSERT_TRUE(RunUntil([&] { return log->Contains("音源:nosuch_fx 不存在"); }, 10));
  EXPECT_EQ(audio->PlayYinXiao("nosuch_fx", 1), nullptr);
  // Three calls, two messages: the first two shared one load, and the third began a new one after
  // that had failed.
  ASSERT_TRUE(RunUntil([&] { return log->Count("音源:nosuch_fx 不存在") == 2; }, 10));
}

TEST_F(AudioManagerTest, MissingClipsAndBadPlayListsChangeNothing) {
  tables().playList.push_back(Row(7, "nosuch"));
  Start();
  audio->PlayPlayList(Payload(2));
  ASSERT_TRUE(PlaysSoon("bgm2"));
  const size_t calls = TimeLine::GetInstance()->Count();
  audio->PlayPlayList(Payload(7));
  RunFrames(5);
  EXPECT_TRUE(log->Contains("音源:nosuch 不存在"));
  EXPECT_EQ(MusicName(), "bgm2");
  // The failed load must not begin a fade, or bgm2 would give way to nothing.
  EXPECT_FALSE(audio->lerping);
  EXPECT_EQ(audio->PlayYinXiao("nosuch_fx", 1), nullptr);
  RunFrames(5);
  EXPECT_TRUE(log->Contains("音源:nosuch_fx 不存在"));
  // Names from tables and scripts are manifest locations, never file paths.
  EXPECT_EQ(audio->PlayYinXiao("../../Assets/PackageResources/music/ui_click", 1), nullptr);
  RunFrames(5);
  EXPECT_TRUE(log->Contains("音源:../../Assets/PackageResources/music/ui_click 不存在"));
  EXPECT_FALSE(audio->yinxiaoSource1[0]->isPlaying());

  // Neither the id nor 0 in the list; then an empty list.
  audio->PlayPlayList(Payload(2));
  ASSERT_TRUE(PlaysSoon("bgm2"));
  const size_t pending = TimeLine::GetInstance()->Count();
  // An unknown id normally falls back to music 0. Neither list holds 9 or 0, so the request is
  // refused before it touches the ids, the event or the timers, and it logs one message per list.
  for (MusicList list : {MusicList{Row(5, "bgm5")}, MusicList{}}) {
    audio->playList = list;
    changes.clear();
    audio->PlayPlayList(Payload(9));
    EXPECT_EQ(audio->nowId, 2);
    EXPECT_EQ(audio->nowPlay->id, 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(TimeLine::GetInstance()->Count(), pending);
  }
  EXPECT_EQ(log->Count("holds neither music 9 nor 0"), 2u);
  (void)calls;
}

TEST_F(AudioManagerTest, FollowingTheMapPlaysTheMapsMusic) {
  Start();
  audio->PlayPlayList(Payload(2));
  tables().nowMapId = 11;
  // Map 11 has no entry in bgmIds yet, so the current music is kept and the gap is logged.
  audio->CheckBGM();
  EXPECT_TRUE(log->Contains("exploration map 11 has no map row"));
  EXPECT_EQ(audio->nowId, 2);
  tables().bgmIds[11] = 5;
  audio->CheckBGM();
  EXPECT_EQ(audio->nowId, 5);
  EXPECT_EQ(localStorage::getItem("backgroundMusicLoop"), "true");
  audio->SetChangeWithMap(false);
  // Gives the map a different music, so that staying on 5 shows the switch is respected.
  tables().bgmIds[11] = 2;
  audio->CheckBGM();
  EXPECT_EQ(audio->nowId, 5);
}

// A battle's own track, then back to where the list track was: timed from that position.
TEST_F(AudioManagerTest, AResumedTrackIsTimedFromWhereItStartsInBothLoadModes) {
  for (bool async : {false, true}) {
    SCOPED_TRACE(async);
    Start(async);
    audio->PlayPlayList(Payload(5));  // 3 s
    ASSERT_TRUE(PlaysSoon("bgm5"));
    RunFrames(60);
    audio->SaveNowProgress();
    const float saved = audio->savedProgress;
    EXPECT_GT(saved, 1.0f);
    // This overload takes a clip name outside the playlist; such a track loops until something
    // else is asked for.
    audio->PlayYinYue(std::string("battle"));
    ASSERT_TRUE(PlaysSoon("battle"));
    EXPECT_TRUE(music()->loop);
    const double resumedAt = Engine::Time::timeAsDouble();
    audio->ResumeProgress();
    ASSERT_TRUE(PlaysSoon("bgm5"));
    EXPECT_NEAR(music()->time(), saved + 0.25f, 0.1f);  // started at the saved position, past the fade's half
    // Clears the change raised by resuming, so the next one marks the end of the track. With saved
    // at 1.25 it is due 1.75 s after the resume.
    changes.clear();
    ASSERT_TRUE(RunUntil([&] { return !changes.empty(); }, 400));
    // The rest of the track from the clip's arrival (a frame later when loads are asynchronous).
    EXPECT_NEAR(Engine::Time::timeAsDouble() - resumedAt, 3.0 - saved, async ? 0.04 : 0.02) << saved;
    Engine::Object::DestroyImmediate(audio->gameObject());
    // Fresh settings for the second pass, so it does not inherit what the first one stored.
    DataPool::instance->configVo = std::make_unique<ConfigVoBase>();
  }
}

TEST_F(AudioManagerTest, ResumeReplaysTheTrackWhenItWouldHaveEnded) {
  Start();
  audio->PlayPlayList(Payload(2));  // 4 s
  ASSERT_TRUE(PlaysSoon("bgm2"));
  RunFrames(60);
  audio->Pause();
  EXPECT_FALSE(music()->isPlaying());
  const float paused = audio->nowPauseTime;
  // Ten seconds, far longer than the 4 s track: a timer still running would have raised a second
  // change.
  RunFrames(600);
  EXPECT_TRUE(changes.size() == 1);  // the track's own timer was cancelled
  audio->Resume();
  EXPECT_TRUE(music()->isPlaying());
  changes.clear();
  const double from = Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([&] { return !changes.empty(); }, 400));
  // The timer is set anew for the remainder: paused at 1.25 s, the track has 2.75 s left.
  EXPECT_NEAR(Engine::Time::timeAsDouble() - from, 4.0 - paused, 0.05);
  EXPECT_EQ(changes, (std::vector<int32_t>{2}));
}

TEST_F(AudioManagerTest, SelfAudioPlaysAfterItsDelayAndRepeats) {
  Start(false);
  Engine::GameObject* go = Engine::GameObject::Create("Fx");
  go->SetActive(false);
  auto* self = go->AddComponent<SelfAudioComponent>();
  self->path = "ui_click";
  self->delay = 0.5f;
  self->loop = true;
  self->loopDelay = 1.0f;
  go->SetActive(true);
  AudioSource* channel1 = audio->yinxiaoSource1[0].Get();
  // The 0.5 s delay is 30 frames: still silent after 20, playing within the next 30.
  RunFrames(20);
  EXPECT_FALSE(channel1->isPlaying());
  ASSERT_TRUE(RunUntil([&] { return channel1->isPlaying(); }, 30));
  EXPECT_EQ(channel1->playCount, 1);
  // The repeat is due about 90 frames after the first play, so 60 frames must pass quietly and the
  // following 40 must contain it.
  RunFrames(60);
  EXPECT_EQ(channel1->playCount, 1);
  // 1.5 s after the first: again, now with the clip cached, so the source is kept.
  ASSERT_TRUE(RunUntil([&] { return channel1->playCount == 2; }, 40));
  EXPECT_EQ(self->audioSource.Get(), channel1);
  const size_t hooks = FrameCenterManager::fixInstance->Count();
  Engine::Object::Destroy(go);
  // Destroy is deferred, so frames have to run before the component can give up its fixed-step
  // hook.
  RunFrames(2);
  EXPECT_LT(FrameCenterManager::fixInstance->Count(), hooks);
}

TEST_F(AudioManagerTest, EffectComponentsFindTheirSourceOnTime) {
  Start(false);
  Engine::GameObject* go = Engine::GameObject::Create("Fx");
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  auto* sound = go->AddComponent<EffectSound>();
  sound->delayTime = 0.5f;
  sound->playTimes = 3;
  sound->playDelayTime = 0.25f;
  auto* random = go->AddComponent<EffectRandomSound>();
  random->delayTime = 2;
  go->SetActive(true);
  // Taken after activation; the four calls come in the first frame that follows, and the count
  // must return to this value once they have run.
  const size_t before = TimeLine::GetInstance()->Count();
  RunFrames(1);
  EXPECT_EQ(TimeLine::GetInstance()->Count(), before + 4);
  RunFrames(32);
  EXPECT_EQ(sound->audioSource.Get(), source);
  // The raw pointer would dangle after destruction, whereas the Ref turns false. By frame 133,
  // about 2.2 s, the 2 s delay has passed and the object must be gone.
  Engine::Ref<Engine::GameObject> ref(go);
  RunFrames(100);
  EXPECT_FALSE(ref);
  EXPECT_EQ(TimeLine::GetInstance()->Count(), before);
}

}  // namespace
}  // namespace Veyrun::Testing
