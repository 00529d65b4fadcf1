/*
 * Runs coroutines on behaviours and checks in which frame each part resumes, and what stops them.
 * StartCoroutine runs a routine up to its first wait at once; after that, player frames carry it
 * on. The routines append to their host's list or set its flags, so host and flag have to outlive
 * them, unless deactivating or destroying the object has ended the routine first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

struct Host : Behaviour {
  std::vector<std::string> steps;
};

Routine Child(Host* h) {
  h->steps.push_back("child begins");
  co_await NextFrame{};
  h->steps.push_back("child ends");
}

// Keeps the flag's address across frames, so the caller's bool must live as long as the routine
// can still be resumed.
Routine Parent(Host* h, bool* flag) {
  h->steps.push_back("frame " + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  h->steps.push_back("frame " + std::to_string(Time::frameCount()));
  co_await Child(h);
  h->steps.push_back("after child " + std::to_string(Time::frameCount()));
  co_await WaitUntil{[flag] { return *flag; }};
  h->steps.push_back("flag seen " + std::to_string(Time::frameCount()));
  co_await WaitForSeconds{0.125f};
  h->steps.push_back("waited " + std::to_string(Time::frameCount()));
}

using RoutineTest = Testing::EngineTest;

TEST_F(RoutineTest, RoutinesResumeOncePerFrameAndWaitForWhatTheyAwait) {
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  bool flag = false;
  h->StartCoroutine(Parent(h, &flag));
  EXPECT_EQ(h->steps, (std::vector<std::string>{"frame 0"}));
  Player::RunFrames(4, 0.05);
  flag = true;
  Player::RunFrames(4, 0.05);
  // Frame 1 resumes the parent and begins the child, which ends in frame 2 with the parent going
  // on in that same frame. The flag is set after frame 4 and seen in frame 5. From there 0.125 s
  // takes three frames of 0.05 s: 0.05, 0.10, 0.15, hence frame 8.
  EXPECT_EQ(h->steps, (std::vector<std::string>{"frame 0", "frame 1", "child begins", "child ends", "after child 2",
                                                "flag seen 5", "waited 8"}));
}

TEST_F(RoutineTest, ARoutineStopsWithItsObject) {
  GameObject* go = GameObject::Create("h");
  Host* h = go->AddComponent<Host>();
  bool flag = false;
  h->StartCoroutine(Parent(h, &flag));
  go->SetActive(false);
  // Activating again does not revive the routine: the one step counted below is the line written
  // when it was started.
  go->SetActive(true);
  Player::RunFrames(3);
  EXPECT_EQ(h->steps.size(), 1u) << "deactivation stops routines";
  h->StartCoroutine(Parent(h, &flag));
  Object::DestroyImmediate(go);
  Player::RunFrames(3);  // nothing left to resume; must not touch the freed behaviour
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  struct Thrower {
    static Routine Run() {
      // Waits first, so the throw happens while a frame resumes the routine and not inside
      // StartCoroutine. The count of one over three frames shows that a failed routine is not
      // resumed again.
      co_await NextFrame{};
      throw std::runtime_error("bad step");
    }
  };
  Host* h = GameObject::Create("h")->AddComponent<Host>();
  LogRecorder rec;
  h->StartCoroutine(Thrower::Run());
  Player::RunFrames(3);
  EXPECT_EQ(rec.Count("routine failed: bad step"), 1u);
}

}  // namespace
}  // namespace Veyrun::Engine

namespace Veyrun::Engine {
namespace {

// A condition that owns heap state (a long text) is a named object the routine refers to
// across the wait; one that owns nothing is kept by value.
struct Waiter : Behaviour {
  Routine Wait() {
    std::string name(64, 'w');
    // The closure holds its own copy of the text and, being a local, lives in the coroutine's
    // frame, so it is still there each time the condition is tested. The size test reads that
    // copy.
    auto isReady = [this, name] { return ready && name.size() == 64; };
    co_await WaitUntil{isReady};
    co_await WaitWhile{[this] { return !released; }};
    done = true;
  }
  bool ready = false;
  bool released = false;
  bool done = false;
};

TEST_F(RoutineTest, ConditionsThatOwnStateOutliveTheAwaitExpression) {
  Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait());
  Player::RunFrames(2);
  w->ready = true;
  Player::RunFrames(2);
  // The first wait is over by now, but WaitWhile still holds because released is false.
  EXPECT_FALSE(w->done);
  w->released = true;
  Player::RunFrames(2);
  EXPECT_TRUE(w->done);
}

}  // namespace
}  // namespace Veyrun::Engine
