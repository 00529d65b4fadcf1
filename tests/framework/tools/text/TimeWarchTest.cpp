/*
 * Drives the TimeWarch component frame by frame and checks the text it writes to the label on its
 * own object. SetStartTime gives it a target in server milliseconds, an end callback and the
 * strings to put before and after the time. Each player step then rewrites the label until less
 * than one second is left, when the callback runs. Since the target is compared with server time,
 * the fixture sets that clock before any countdown starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataPool.h"
#include "framework/tools/text/TimeWarch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

using Engine::Player;

class TimeWarchTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    main->dataPool->SetServerTime(kNow);
    // The label and the component share one object, and the label is added first.
    Engine::GameObject* object = Engine::GameObject::Create("time");
    label = object->AddComponent<Ui::Label>();
    warch = object->AddComponent<TimeWarch>();
  }
  static constexpr int64_t kNow = 1'700'000'000'000;
  Ui::Label* label = nullptr;
  TimeWarch* warch = nullptr;
};

TEST_F(TimeWarchTest, WritesTheRemainingTimeBetweenTheAddedStrings) {
  struct Case {
    int64_t leftMs;
    // Part seconds are cut off: 3725999 ms shows as 01:02:05.
    const char* text;
  } cases[] = {{307'000, "00:05:07"},   {3725'999, "01:02:05"},    {36000'000, "10:00:00"},
               {86399'000, "23:59:59"}, {90061'000, "1天1:01:01"}, {1'000, "00:00:01"}};
  for (const Case& c : cases) {
    warch->SetStartTime(main->dataPool->GetServerTime() + c.leftMs, nullptr, "剩余", "后结束");
    // A step of zero length runs a frame without using up any of the time left.
    Player::Step(0);
    EXPECT_EQ(label->text, std::string("剩余") + c.text + "后结束") << c.leftMs;
    EXPECT_EQ(warch->stringEndTime, c.text);
  }
  // These fields still hold the parts of the last case, one second left.
  EXPECT_EQ(warch->hour, 0);
  EXPECT_EQ(warch->second, 1);
  EXPECT_EQ(warch->printTime, ":0");
}

TEST_F(TimeWarchTest, CallsBackOnceOnTheFirstFrameUnderOneSecondThenShowsZero) {
  int ended = 0;
  warch->SetStartTime(
      kNow + 1'500, [&] { ++ended; }, "<", ">");
  // 1500 - 250 = 1250 ms still shows one second. The next step leaves 950 ms, which is under a
  // second and ends the countdown.
  Player::Step(0.25);
  EXPECT_EQ(label->text, "<00:00:01>");
  EXPECT_EQ(ended, 0);
  Player::Step(0.3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(label->text, "00:00");
  Player::RunFrames(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(label->text, "00:00");
  EXPECT_TRUE(warch->enabled());
}

TEST_F(TimeWarchTest, AnEndCallbackMayStartTheNextCountdown) {
  int firstEnded = 0, secondEnded = 0;
  warch->SetStartTime(
      kNow,
      [&] {
        // The callback sets a new target while the old countdown is still ending. The component
        // must not overwrite it afterwards, or the second countdown would be lost.
        ++firstEnded;
        warch->SetStartTime(
            main->dataPool->GetServerTime() + 10'000, [&] { ++secondEnded; }, "", "");
      },
      "", "");
  Player::Step(1.0 / 60);
  EXPECT_EQ(firstEnded, 1);
  Player::Step(1.0 / 60);
  // One frame of about 17 ms has passed, so 9983 ms are left and show as 9 s.
  EXPECT_EQ(label->text, "00:00:09");
  EXPECT_EQ(secondEnded, 0);
}

TEST_F(TimeWarchTest, SetStartTimeEnablesTheComponent) {
  warch->SetEnabled(false);
  label->text = "kept";
  Player::Step(0);
  EXPECT_EQ(label->text, "kept");
  warch->SetStartTime(kNow + 65'000, nullptr, "", "");
  Player::Step(0);
  EXPECT_EQ(label->text, "00:01:05");
}

TEST_F(TimeWarchTest, WithoutALabelItLogsOnce) {
  Engine::LogRecorder log;
  Engine::GameObject::Create("bare")->AddComponent<TimeWarch>();
  // Three frames without a label must give one message, not one per frame.
  Player::RunFrames(3);
  EXPECT_EQ(log.Count("no label to write"), 1u);
}

}  // namespace
}  // namespace Veyrun
