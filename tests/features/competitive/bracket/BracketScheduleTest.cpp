// The bracket kit: list positions, support windows, refresh times fired once, supporter shares,
// weakening labels and once-per-season announcement keys kept across a restart.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "features/competitive/bracket/BracketSchedule.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"

namespace Veyrun::Testing {
namespace {

// Round r opens at r × 100, closes at r × 100 + 50 and fights at r × 100 + 60.
int64_t Plan(int32_t round, int32_t phase) { return round * 100 + (phase == 1 ? 0 : phase == 2 ? 50 : 60); }

TEST(BracketScheduleTest, PositionsPastAListsEndAreNoMatch) {
  const std::vector<std::shared_ptr<int>> list{std::make_shared<int>(7)};
  EXPECT_EQ(*Bracket::At(list, 0), 7);
  EXPECT_EQ(Bracket::At(list, 1), nullptr);
  EXPECT_EQ(Bracket::At(std::vector<std::shared_ptr<int>>{}, 0), nullptr);
}

TEST(BracketScheduleTest, TheWindowExcludesBothEndsAndTheLastOpenRoundWins) {
  struct Case {
    int64_t now;
    int32_t open;
  };
  for (const Case& c : {Case{3200, 0}, Case{3201, 32}, Case{3249, 32}, Case{3250, 0}, Case{1625, 16}, Case{0, 0}}) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(Bracket::OpenRound(Plan, {32, 16, 8, 4, 2}, c.now), c.open);
  }
  // Overlapping windows: the later round in the list wins.
  auto overlap = [](int32_t round, int32_t phase) -> int64_t { return phase == 1 ? 0 : round == 0 ? 0 : 100; };
  EXPECT_EQ(Bracket::OpenRound(overlap, {32, 16}, 50), 16);
  EXPECT_FALSE(Bracket::WindowOpen(nullptr, 32, 3220));
}

TEST(BracketScheduleTest, SharesAreWholePercentages) {
  struct Case {
    int64_t first, second;
    int32_t one, two;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 2, 33, 67}, Case{2, 1, 66, 34}, Case{3, 0, 100, 0}}) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    const auto [one, two] = Bracket::Shares(c.first, c.second);
    EXPECT_EQ(one, c.one);
    EXPECT_EQ(two, c.two);
  }
}

TEST(BracketScheduleTest, WeakeningCountsTheRunUpToItsCap) {
  EXPECT_EQ(Bracket::WeakeningText(3, 5, 18), "-15%");
  EXPECT_EQ(Bracket::WeakeningText(20, 5, 18), "-90%");
  EXPECT_EQ(Bracket::WeakeningText(1, 7, 18), "-7%");
}

TEST(BracketScheduleTest, PastTimesNeverFireAndEachFutureTimeFiresOnceOnePerStep) {
  Bracket::RefreshTimes times;
  times.Set(100, 200, 300, 150);
  EXPECT_EQ(times.used, (std::array<bool, 3>{true, false, false}));
  EXPECT_FALSE(times.Step(190)) << "nothing due yet";
  // Both future times pass together: one a step.
  EXPECT_TRUE(times.Step(400));
  EXPECT_TRUE(times.Step(400));
  EXPECT_FALSE(times.Step(400));
  EXPECT_FALSE(times.Step(10'000)) << "each time fires once";
  // A first time of 0 leaves the flags alone: what fired stays fired.
  times.Set(0, 200, 300, 250);
  EXPECT_EQ(times.times, (std::array<int64_t, 3>{0, 200, 300}));
  EXPECT_EQ(times.used, (std::array<bool, 3>{true, true, true}));
  EXPECT_FALSE(times.Step(260));
  EXPECT_FALSE(times.Step(10'000));
  // Times with a first one mark again: the passed ones used, the future ones armed.
  times.Set(1000, 2000, 3000, 1500);
  EXPECT_EQ(times.used, (std::array<bool, 3>{true, false, false}));
  EXPECT_TRUE(times.Step(2001));
}

TEST(BracketScheduleTest, ATimeEqualToNowHasNotPassedYet) {
  Bracket::RefreshTimes times;
  times.Set(100, 200, 300, 200);
  EXPECT_EQ(times.used, (std::array<bool, 3>{true, false, false}));
  EXPECT_FALSE(times.Step(200));
  EXPECT_TRUE(times.Step(201));
}

TEST(BracketScheduleTest, ACalendarReadingZeroFiresItsOneSetTimeOnceAcrossAnswers) {
  // Without a server date the calendar reads 0: only "60 s after the battles" is set, long past.
  Bracket::RefreshTimes times;
  const int64_t now = 1'700'000'000'000;
  int requests = 0;
  for (int answer = 0; answer < 5; ++answer) {
    times.Set(0, 0, 60'000, now);  // each answer sets the times again
    for (int step = 0; step < 3; ++step) requests += times.Step(now);
  }
  EXPECT_EQ(requests, 1);
}

class BracketAnnouncementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("bracket-announcement-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Restart();
  }
  void TearDown() override {
    Store::PlayerPrefs::Use(nullptr);
    std::filesystem::remove_all(dir);
  }
  // The player quits (the store is saved and let go), then starts again on the same file.
  void Restart() {
    Store::PlayerPrefs::Use(nullptr);
    Store::PlayerPrefs::Use(Store::PrefsStore::Open((dir / "prefs.db").string()));
  }
  std::filesystem::path dir;
};

TEST_F(BracketAnnouncementTest, OncePerSeasonAndKeptAcrossARestart) {
  const std::string key = Bracket::AnnouncementKey("player01_7", "_XueZhanDianFengTip32_Start", "Veyrun.XueZhanModel");
  EXPECT_EQ(key, "player01_7_XueZhanDianFengTip32_StartVeyrun.XueZhanModel");
  EXPECT_TRUE(Bracket::TakeAnnouncement(key, 3));
  EXPECT_FALSE(Bracket::TakeAnnouncement(key, 3));
  Restart();
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), 3);
  EXPECT_FALSE(Bracket::TakeAnnouncement(key, 3)) << "the stored season survives the restart";
  EXPECT_FALSE(Bracket::TakeAnnouncement(key, 2));
  EXPECT_TRUE(Bracket::TakeAnnouncement(key, 4)) << "a new season announces again";
  // Season 0 with nothing stored: -1 is below it.
  EXPECT_TRUE(Bracket::TakeAnnouncement("fresh", 0));
}

}  // namespace
}  // namespace Veyrun::Testing
