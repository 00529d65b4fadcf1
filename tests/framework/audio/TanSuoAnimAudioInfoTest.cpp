/*
 * Steps a voice line along a timeline director's time and checks when it asks AudioManager for its
 * clip, takes up the source, seeks it and lets go of it. CheckPlay is called once a frame, and
 * since clips load asynchronously the source is found on a later check than the one that asked.
 * The manager has a single source on channel 2, so the tests can tell exactly which sound holds
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/audio/TanSuoAnimAudioInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::AudioSource;

class TanSuoAnimAudioInfoTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddAsset("music/Talk/line1.clip", Assets::AssetKind::AudioClip, "1000 1 1800\n");
    // This clip exists on purpose: if "../escape" were resolved as a path, it would be found and
    // played.
    AddAsset("music/escape.clip", Assets::AssetKind::AudioClip, "1000 1 1000\n");  // outside "Talk/"
    StartAssets(true);
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinxiaoSource2.emplace_back(
        Engine::GameObject::Create("voice", root->transform())->AddComponent<AudioSource>());
    // Placed straight in the cache, so asking for it returns a source at once and not null.
    audio->clips["ui_click"] = std::make_shared<const Engine::AudioClip>(Engine::AudioClip{"ui_click", 1});
    root->SetActive(true);
    director = Engine::GameObject::Create("Timeline")->AddComponent<Engine::PlayableDirector>();
    RunFrames(1);
  }
  // Checks once a frame with the director at `time`, `frames` times.
  void CheckAt(TanSuoAnimAudioInfo& line, double time, int frames = 1, bool active = true) {
    // Time is set once and stays there while frames pass, so repeated checks differ only in how
    // far the load has got.
    director->time = time;
    for (int i = 0; i < frames; ++i) {
      line.CheckPlay(active, director);
      RunFrames(1);
    }
  }
  AudioSource* voice() { return audio->yinxiaoSource2[0].Get(); }

  AudioManager* audio = nullptr;
  Engine::PlayableDirector* director = nullptr;
};

TEST_F(TanSuoAnimAudioInfoTest, AClipArrivingAfterTheAskIsTakenUpAndSeekedOnce) {
  TanSuoAnimAudioInfo line("line1", 2, 5);
  CheckAt(line, 1.5, 3);
  EXPECT_EQ(voice()->playCount, 0) << "before its window";
  director->time = 2.5;
  // The checks must go on after the ask, because a later one notices the playing source and seeks
  // it to 2.5 - 2 = 0.5 s.
  ASSERT_TRUE(RunUntil(
      [&] {
        line.CheckPlay(true, director);
        return static_cast<bool>(line.audioSource);
      },
      30));
  EXPECT_EQ(line.audioSource.Get(), voice());
  EXPECT_NEAR(voice()->time(), 0.5, 1e-3) << "seeked to the time elapsed in the window";
  CheckAt(line, 2.5, 10);
  EXPECT_EQ(voice()->playCount, 1) << "asked once while it loaded";
  EXPECT_EQ(audio->yinxiaoSource2.size(), 1u);
  // Past the window's end: forgotten, still speaking.
  CheckAt(line, 7, 1);
  EXPECT_FALSE(line.audioSource);
  EXPECT_TRUE(voice()->isPlaying());
}

TEST_F(TanSuoAnimAudioInfoTest, AMissingClipIsAskedForOncePerWindowAndPathsStayInTheirFolder) {
  for (const char* path : {"nosuch", "../escape"}) {
    SCOPED_TRACE(path);
    Engine::LogRecorder log;
    TanSuoAnimAudioInfo line(path, 0, 3);
    // Twenty checks inside the window outlast the failed load, yet one message is expected: a
    // failure is not retried on each frame.
    CheckAt(line, 0.5, 20);
    EXPECT_EQ(log.Count(std::string("音源:Talk/") + path), 1u);
    EXPECT_FALSE(line.audioSource);
    EXPECT_EQ(voice()->playCount, 0);
  }
}

TEST_F(TanSuoAnimAudioInfoTest, GoingInactiveStopsOnlyItsOwnSound) {
  TanSuoAnimAudioInfo line("line1", 0, 5);
  CheckAt(line, 0.1, 30);
  ASSERT_EQ(line.audioSource.Get(), voice());
  // The line ends; the manager hands its free source to another sound.
  RunUntil([&] { return !voice()->isPlaying(); }, 200);
  AudioSource* other = audio->PlayYinXiao("ui_click", 2);
  ASSERT_EQ(other, voice());
  // The line still refers to the reused source, so it has to see that another sound is on it and
  // forget it without stopping it.
  CheckAt(line, 3, 1, false);
  EXPECT_TRUE(other->isPlaying());
  EXPECT_FALSE(line.audioSource);

  // Its own sound it stops.
  other->Stop();
  TanSuoAnimAudioInfo again("line1", 0, 5);
  CheckAt(again, 0.2, 2);
  ASSERT_TRUE(voice()->isPlaying());
  CheckAt(again, 0.3, 1, false);
  EXPECT_FALSE(voice()->isPlaying());
  EXPECT_FALSE(again.audioSource);
}

}  // namespace
}  // namespace Veyrun::Testing
