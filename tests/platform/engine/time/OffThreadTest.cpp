// What keeps a fast host's frames to real time: work under way off the main thread, and a text
// sent to a server until something follows it or its window has passed.

#include <chrono>

#include <gtest/gtest.h>

#include "platform/engine/time/OffThread.h"

namespace Veyrun::Engine {
namespace {

using std::chrono::milliseconds;

TEST(OffThreadTest, WorkIsUnderWayFromItsStartToItsEndHoweverItOverlaps) {
  ASSERT_FALSE(OffThread::Busy(milliseconds(0)));
  {
    OffThread::Scope parse;
    EXPECT_TRUE(OffThread::Busy(milliseconds(0)));
    OffThread::Began();  // a second piece, begun on another thread
    {
      OffThread::Scope request;
    }
    EXPECT_TRUE(OffThread::Busy(milliseconds(0)));
    OffThread::Ended();
  }
  EXPECT_FALSE(OffThread::Busy(milliseconds(0)));
}

TEST(OffThreadTest, ASentTextWaitsForWhatFollowsItOrItsWindow) {
  OffThread::Sent();
  EXPECT_TRUE(OffThread::Busy(std::chrono::hours(1)));
  OffThread::Received();
  EXPECT_FALSE(OffThread::Busy(std::chrono::hours(1))) << "answered";
  // A heartbeat nobody answers holds only within its window (none here: at once past it).
  OffThread::Sent();
  EXPECT_FALSE(OffThread::Busy(milliseconds(0)));
  EXPECT_TRUE(OffThread::Busy(std::chrono::hours(1)));
  OffThread::Received();
}

}  // namespace
}  // namespace Veyrun::Engine
