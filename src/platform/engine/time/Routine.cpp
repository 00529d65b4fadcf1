/*
 * Runs coroutines by polling: awaiting stores the wait in the promise, and Step tests it and
 * resumes the routine once it is met. Awaited routines form a chain in which each promise owns its
 * child, so Step works from the innermost outwards and destroying the outer routine destroys the
 * rest.
 */
#include "platform/engine/time/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Engine {
namespace {

using Promise = Routine::promise_type;
using Wait = Promise::Wait;

bool Ready(Promise& p) {
  switch (p.wait) {
    case Wait::None: return true;
    // Strictly greater: a wait begun in frame 10 ends in frame 11 at the earliest.
    case Wait::Frame: return Time::frameCount() > p.frame;
    case Wait::GameTime: return Time::timeAsDouble() >= p.until;
    case Wait::RealTime: return Time::realtimeSinceStartupAsDouble() >= p.until;
    // An empty condition ends either wait at once; calling it would go through a null pointer.
    case Wait::Until: return !p.condition || p.condition();
    case Wait::While: return !p.condition || !p.condition();
    case Wait::Child: return false;
  }
  return true;
}

// Resumes `h` if what it waits for has come; true when it has finished.
bool StepHandle(Routine::Handle h) {
  if (h.done()) return true;
  Promise& p = h.promise();
  if (p.wait == Wait::Child) {
    if (!StepHandle(p.child)) return false;
    p.child.destroy();
    // Cleared so the promise's destructor doesn't destroy the child again; the parent then resumes
    // in this same call.
    p.child = {};
  } else if (!Ready(p)) {
    return false;
  }
  // Reset before resuming, because the routine stores its next wait while it runs and a later
  // reset would erase it.
  p.wait = Wait::None;
  p.condition = Condition();
  h.resume();
  return h.done();
}

}  // namespace

// The exception stops here: the routine counts as finished, and a parent awaiting it goes on as
// after a normal return.
void Promise::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string("routine failed: ") + e.what());
  } catch (...) {
    Debug::LogException("routine failed: unknown exception");
  }
}

std::suspend_always Promise::await_transform(NextFrame) {
  wait = Wait::Frame;
  frame = Time::frameCount();
  return {};
}

std::suspend_always Promise::await_transform(WaitForSeconds w) {
  wait = Wait::GameTime;
  until = Time::timeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime w) {
  wait = Wait::RealTime;
  until = Time::realtimeSinceStartupAsDouble() + w.seconds;
  return {};
}

std::suspend_always Promise::await_transform(WaitUntil w) {
  wait = Wait::Until;
  condition = w.condition;
  return {};
}

std::suspend_always Promise::await_transform(WaitWhile w) {
  wait = Wait::While;
  condition = w.condition;
  return {};
}

bool Promise::ChildAwaiter::await_suspend(Handle parent) noexcept {
  if (!child) return false;
  child.resume();
  if (child.done()) {
    child.destroy();
    return false;  // the caller goes on at once
  }
  Promise& p = parent.promise();
  p.wait = Wait::Child;
  p.child = child;
  return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() { return !handle_ || StepHandle(handle_); }

}  // namespace Veyrun::Engine
