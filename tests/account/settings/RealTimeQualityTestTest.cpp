// The low-frame-rate watcher over the real prompt screen, on the injected clock: sampling from
// the battle screen on, the judgement at the first result screen's close or after 100 samples,
// the delayed prompt and its tutorial retry, what it leaves behind, and payloads it ignores.

#include <optional>
#include <string>
#include <vector>

#include "QualityPromptFixture.h"
#include "account/settings/RealTimeQualityTest.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/battle/result/BattleWinPanel.h"

namespace Veyrun::Testing {
namespace {

using Events = GameEventTypeDefine;

// Not the battle screen itself: the exact class test leaves it alone.
class SubBattlePanel : public BattlePanel {};
// The same for the closing side: a class derived from the win screen does not count as a result.
class SubBattleWinPanel : public BattleWinPanel {};

// Stands for a tutorial that is in a step until `running` is cleared, which holds the prompt back.
class TutorialStep : public GuideCommonManagerBase {
 public:
  bool running = true;
  bool HasCurrentStep() const override { return running; }
};

class RealTimeQualityTestTest : public QualityPromptTest {
 protected:
  void SetUp() override {
    QualityPromptTest::SetUp();
    // The stored judgement outlives a watcher, and CheckCreate gives null once it is set, so it
    // must be cleared for a test to get a watcher at all.
    Store::PlayerPrefs::DeleteKey(RealTimeQualityTest::kPrefKey);
  }
  void TearDown() override {
    // The guide is a local object of the test body, so the seam must not keep its address beyond
    // the test.
    GuideSeam::Set(nullptr);
    QualityPromptTest::TearDown();
  }

  // A screen of class T as the events carry it; never started.
  template <class T>
  Engine::Ref<BasePanel> Screen() {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // Has to come before AddComponent: the inactive holder is what keeps the panel's start code
    // from running.
    holder->SetActive(false);
    return Engine::Ref<BasePanel>(holder->AddComponent<T>());
  }
  static void Opened(const Payload& panel) { EventCenter::instance().CallEvent(Events::PnOpen, panel); }
  static void Closed(const Payload& panel) { EventCenter::instance().CallEvent(Events::PnClose, panel); }
  template <class T>
  void Closed() {
    Closed(Payload::Of(Screen<T>()));
  }

  // A watcher with the battle screen open.
  void StartBattle() {
    // A failed ASSERT leaves this helper, not the calling test, which then goes on with `watcher`
    // as it is.
    watcher = RealTimeQualityTest::CheckCreate();
    ASSERT_NE(watcher.Get(), nullptr);
    Opened(Payload::Of(Screen<BattlePanel>()));
    ASSERT_TRUE(watcher->checkStart);
  }
  // Frames at `fps` until the watcher has taken one more sample.
  void Window(double fps) {
    // A sample covers about 3 game seconds: 60 frames at 20 fps or 180 at 60 fps. The cap of 1000
    // frames ends the loop if sampling has stopped, and the size check then fails.
    const size_t before = watcher->frameRates.size();
    for (int i = 0; i < 1000 && watcher->frameRates.size() == before; ++i) Engine::Player::Step(1.0 / fps);
    ASSERT_EQ(watcher->frameRates.size(), before + 1);
  }
  // Game seconds of frames of 1/60 s.
  static void Run(double seconds) { Engine::Player::RunFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60); }
  // A prompt that is still loading counts as asked for, so a negative check cannot pass merely
  // because the screen is not up yet.
  bool PromptAsked() const { return ui->HadOpenPanel(kPrompt) || ui->IsLoading(kPrompt); }
  static bool WatcherAround() { return Engine::GameObject::Find(RealTimeQualityTest::kObjectName) != nullptr; }
  // A missing key reads as 0, the same as "not judged". Where the difference matters, HasKey is
  // used.
  static int32_t Judged() { return Store::PlayerPrefs::GetInt(RealTimeQualityTest::kPrefKey, 0); }

  Engine::Ref<RealTimeQualityTest> watcher;
};

// In these cases the prompt takes at least two low windows, more than one MSAA sample and a target
// rate that is not too low: 30 still prompts, 25 does not. Every case is judged and removes its
// watcher, whether it prompts or not.
TEST_F(RealTimeQualityTestTest, TheJudgementAtTheResultScreensClose) {
  struct Case {
    const char* name;
    int lowWindows;  // windows at 20 fps, then one at 60
    int32_t msaa;
    int32_t targetFrameRate;
    bool prompt;
  };
  for (const Case& c : {Case{"one low window", 1, 2, 60, false}, Case{"two low, one sample", 2, 1, 60, false},
                        Case{"two low, multi-sampling", 2, 2, 60, true}, Case{"target 30", 2, 4, 30, true},
                        Case{"target 25", 2, 2, 25, false}, Case{"three low", 3, 8, 60, true}}) {
    SCOPED_TRACE(c.name);
    // Each round needs a clean start: the previous one stored its judgement, which would make
    // CheckCreate return null.
    Store::PlayerPrefs::DeleteKey(RealTimeQualityTest::kPrefKey);
    Config() = QualityConfig();
    Config().SetMSAA(c.msaa);
    Config().SetTargetFrameRate(c.targetFrameRate);
    StartBattle();
    // The low windows come first, so the first sample is near 20 and the last near 60.
    for (int i = 0; i < c.lowWindows; ++i) Window(20);
    Window(60);
    std::vector<float> rates = watcher->frameRates;
    EXPECT_NEAR(rates.front(), 20.0f, 0.5f);
    EXPECT_NEAR(rates.back(), 60.0f, 0.5f);
    EXPECT_EQ(Judged(), 0);
    Closed<BattleWinPanel>();
    EXPECT_EQ(Judged(), 1) << "judged once, prompt or not";
    EXPECT_TRUE(watcher->checkEnd);
    Run(0.4);
    EXPECT_FALSE(PromptAsked()) << "not before half a second";
    if (c.prompt) {
      EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kPrompt); }, 60));
    } else {
      // Goes well past the half-second delay, so a prompt that is merely late would be seen.
      Run(1);
      EXPECT_FALSE(PromptAsked());
    }
    EXPECT_FALSE(WatcherAround()) << "the watcher goes either way";
    EXPECT_EQ(RealTimeQualityTest::CheckCreate(), nullptr) << "and never comes back";
    ui->Destroy(kPrompt);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(kPrompt); }));
  }
}

// The first close judges the samples, but the tutorial step blocks the prompt. The next close
// brings the prompt without any new samples, which is why the watcher has to survive the first
// attempt.
TEST_F(RealTimeQualityTestTest, AResultClosingDuringATutorialStepWaitsForTheNextResult) {
  TutorialStep guide;
  GuideSeam::Set(&guide);
  Config().SetMSAA(2);
  StartBattle();
  Window(20);
  Window(20);
  Closed<BattleWinPanel>();
  // Three times the prompt's delay, enough to show that it was withheld and not just pending.
  Run(1.5);
  EXPECT_FALSE(PromptAsked());
  ASSERT_TRUE(WatcherAround()) << "it stays for another try";
  guide.running = false;
  // The lost-battle screen counts as a result just like the won one, and the half-second delay
  // starts over from its close.
  Closed<BattleFailPanel>();
  Run(0.4);
  EXPECT_FALSE(PromptAsked());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kPrompt); }, 60));
  EXPECT_FALSE(WatcherAround());
}

TEST_F(RealTimeQualityTestTest, AHundredSamplesAreJudgedAtOnceAndThePromptWaitsForAResult) {
  Config().SetMSAA(2);
  StartBattle();
  // Frames of a quarter second: 12 to a window, all low.
  for (int i = 0; i < 2000 && !watcher->checkEnd; ++i) Engine::Player::Step(0.25);
  // 100 samples of 12 frames take about 1200 steps, so the limit of 2000 leaves room and is
  // reached only if the judgement fails to come.
  ASSERT_TRUE(watcher->checkEnd);
  EXPECT_EQ(watcher->frameRates.size(), 100u);
  EXPECT_EQ(Judged(), 1);
  // Ten more game seconds, enough for three further windows if sampling were still on.
  Engine::Player::RunFrames(40, 0.25);
  EXPECT_EQ(watcher->frameRates.size(), 100u) << "sampling has stopped";
  EXPECT_FALSE(PromptAsked());
  ASSERT_TRUE(WatcherAround());
  // The judgement was already stored in mid-battle; this close only releases the prompt, after the
  // usual delay.
  Closed<BattleWinPanel>();
  Run(0.4);
  EXPECT_FALSE(PromptAsked());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(kPrompt); }, 60));
}

TEST_F(RealTimeQualityTestTest, ItsHookListenersAndDelayedPromptGoWithIt) {
  EventCenter& bus = EventCenter::instance();
  // Other parts may have listeners, hooks and timers of their own, so the checks below compare
  // with these starting counts and not with zero.
  const size_t opens = bus.ListenerCount(Events::PnOpen);
  const size_t closes = bus.ListenerCount(Events::PnClose);
  const size_t hooks = FrameCenterManager::instance->Count();
  const size_t delayed = TimeLine::GetInstance()->Count();
  for (bool promptWaiting : {false, true}) {
    SCOPED_TRACE(promptWaiting ? "destroyed while the prompt waits" : "destroyed while sampling");
    Store::PlayerPrefs::DeleteKey(RealTimeQualityTest::kPrefKey);
    Config().SetMSAA(2);
    StartBattle();
    EXPECT_EQ(bus.ListenerCount(Events::PnOpen), opens + 1);
    EXPECT_EQ(bus.ListenerCount(Events::PnClose), closes + 1);
    Window(20);
    EXPECT_EQ(FrameCenterManager::instance->Count(), hooks + 1);
    // One low window is not enough for a prompt, so a second is taken before the result closes.
    // The delayed prompt then shows up as one extra TimeLine entry.
    if (promptWaiting) {
      Window(20);
      Closed<BattleWinPanel>();
      EXPECT_EQ(TimeLine::GetInstance()->Count(), delayed + 1);
    }
    Engine::Object::Destroy(watcher->gameObject());
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(bus.ListenerCount(Events::PnOpen), opens);
    EXPECT_EQ(bus.ListenerCount(Events::PnClose), closes);
    // The listeners are gone after the first step, while the frame hook and the delayed entry are
    // checked after a second one.
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(FrameCenterManager::instance->Count(), hooks);
    EXPECT_EQ(TimeLine::GetInstance()->Count(), delayed);
    // Passes the moment at which the delayed prompt would have opened.
    Run(1);
    EXPECT_FALSE(PromptAsked());
  }
}

TEST_F(RealTimeQualityTestTest, PayloadsThatAreNoBattleOrResultScreenAreIgnored) {
  watcher = RealTimeQualityTest::CheckCreate();
  ASSERT_NE(watcher.Get(), nullptr);
  // An empty payload, a number, a string, a null panel, two derived screens and an unrelated
  // panel. Each is sent as both an opening and a closing, so neither handler may assume it gets a
  // panel.
  const std::vector<Payload> payloads = {
      Payload(),
      Payload(100027),
      Payload("BattlePanel"),
      Payload::Of(Engine::Ref<BasePanel>()),
      Payload::Of(Screen<SubBattlePanel>()),
      Payload::Of(Screen<SubBattleWinPanel>()),
      Payload::Of(Screen<QualityTestCheckConfirmPanel>()),
  };
  for (const Payload& payload : payloads) {
    Opened(payload);
    Closed(payload);
  }
  EXPECT_FALSE(watcher->checkStart);
  EXPECT_FALSE(watcher->checkEnd);
  // Stricter than Judged(), which would also read 0 for a key that had been written as 0.
  EXPECT_FALSE(Store::PlayerPrefs::HasKey(RealTimeQualityTest::kPrefKey));
  Run(1);
  EXPECT_TRUE(WatcherAround());
}

}  // namespace
}  // namespace Veyrun::Testing
