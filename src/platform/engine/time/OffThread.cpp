/*
 * Reports whether work is unfinished from a counter and two timestamps that the whole process
 * shares; all three are atomic, so threads can report without a lock.
 */
#include "platform/engine/time/OffThread.h"

#include <atomic>
#include <cstdint>

namespace Veyrun::Engine {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> underWay{0};
// Clock ticks of the last text sent and received; 0 for none.
std::atomic<int64_t> lastSent{0};
std::atomic<int64_t> lastReceived{0};

int64_t Now() { return Clock::now().time_since_epoch().count(); }

}  // namespace

bool OffThread::Busy(std::chrono::milliseconds answerWindow) {
  if (underWay.load() > 0) return true;
  const int64_t sent = lastSent.load();
  // Equality counts as answered: sent at tick 100 and received at 100 is idle, received at 99 is
  // busy until the window ends.
  if (sent == 0 || lastReceived.load() >= sent) return false;
  return Now() - sent < std::chrono::duration_cast<Clock::duration>(answerWindow).count();
}

OffThread::Scope::Scope() { Began(); }
OffThread::Scope::~Scope() { Ended(); }

void OffThread::Began() { ++underWay; }
void OffThread::Ended() { --underWay; }
void OffThread::Sent() { lastSent = Now(); }
void OffThread::Received() { lastReceived = Now(); }

}  // namespace Veyrun::Engine
