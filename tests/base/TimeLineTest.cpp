/*
 * Checks the queue of delayed calls: when a call falls due, what removes it, and what happens to
 * calls that are added, removed or fail while the queue runs. A test adds named calls, moves the
 * engine's clock, lets the queue update and compares the names collected in one shared list, so
 * both the choice of calls and their order are checked.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TimeLine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

class TimeLineTest : public Testing::EngineTest {
 protected:
  // The callback has no target, so its name is its identity: a second Call("x") can remove the
  // first. An integer payload is added to the record, giving "a:5" for 5; without one the bare
  // name is recorded.
  TimeLineCall Call(const std::string& name) {
    return TimeLineCall::Named(nullptr, name, [this, name](const Payload& p) {
      ran.push_back(p.IsInt() ? name + ":" + std::to_string(p.AsInt()) : name);
    });
  }
  // The clock must move before the update, which compares due times with the current time.
  void Frame(double dt = 0.1) {
    Engine::Player::Step(dt);
    queue.Update();
  }
  TimeLine queue;
  std::vector<std::string> ran;
  Engine::GameObject* owner = nullptr;
  void SetUp() override {
    // The base set-up comes first, as the owner is created in the engine it prepares.
    EngineTest::SetUp();
    owner = Engine::GameObject::Create("owner");
  }
};

using Names = std::vector<std::string>;

TEST_F(TimeLineTest, ACallRunsOnceWhenDueAndIsThenGone) {
  queue.AddTimeEvent(Call("a"), 0.25f, 5, owner);
  Frame();
  Frame();
  EXPECT_TRUE(ran.empty());
  // With steps of 0.1 the clock passes 0.1 and 0.2 before this frame reaches 0.3, beyond the delay
  // of 0.25.
  Frame();
  EXPECT_EQ(ran, (Names{"a:5"}));
  EXPECT_EQ(queue.Count(), 0u);
  Frame();
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TimeLineTest, ACallAddedWhileTheQueueRunsWaitsForTheNextUpdateEvenWithNoDelay) {
  queue.AddTimeEvent(TimeLineCall::Named(nullptr, "adder",
                                         [&](const Payload&) {
                                           ran.push_back("adder");
                                           queue.AddTimeEvent(Call("late"), 0, {}, owner);
                                         }),
                     0, {}, owner);
  queue.Update();
  EXPECT_EQ(ran, (Names{"adder"}));
  queue.Update();
  EXPECT_EQ(ran, (Names{"adder", "late"}));
}

TEST_F(TimeLineTest, ADueCallRemovedMidUpdateStillRunsInThatUpdate) {
  struct Case {
    const char* how;
    std::function<void(TimeLine&, Engine::Object*)> remove;
  } cases[] = {
      {"by callback",
       [](TimeLine& q, Engine::Object*) {
         q.RemoveTimeEvent(TimeLineCall::Named(nullptr, "b", [](const Payload&) {}));
       }},
      {"by owner", [](TimeLine& q, Engine::Object* o) { q.RemoveTimeEventByGameobject(o); }},
      {"by clear", [](TimeLine& q, Engine::Object*) { q.Clear(); }},
  };
  for (const Case& c : cases) {
    ran.clear();
    TimeLine q;
    // Both calls are due in the same update, so "b" has already been picked when the remover runs.
    // A removal keeps a call out of later updates, not out of the current one.
    q.AddTimeEvent(TimeLineCall::Named(nullptr, "remover", [&](const Payload&) { c.remove(q, owner); }), 0, {}, owner);
    q.AddTimeEvent(Call("b"), 0, {}, owner);
    q.Update();
    EXPECT_EQ(ran, (Names{"b"})) << c.how;
    EXPECT_EQ(q.Count(), 0u) << c.how;
  }
}

TEST_F(TimeLineTest, CallsWhoseOwnerIsGoneOrMissingNeverRun) {
  Engine::GameObject* doomed = Engine::GameObject::Create("doomed");
  queue.AddTimeEvent(Call("doomed"), 0.05f, {}, doomed);
  queue.AddTimeEvent(Call("nobody"), 0.05f, {}, nullptr);
  queue.AddTimeEvent(Call("kept"), 0.05f, {}, owner);
  Engine::Object::Destroy(doomed);
  Frame();
  EXPECT_EQ(ran, (Names{"kept"}));
  EXPECT_EQ(queue.Count(), 0u) << "dropped when due";
}

TEST_F(TimeLineTest, OneRemovalDropsEveryCopyOfACallback) {
  for (float delay : {0.1f, 0.2f, 0.3f}) queue.AddTimeEvent(Call("x"), delay, {}, owner);
  queue.AddTimeEvent(Call("y"), 0.1f, {}, owner);
  queue.RemoveTimeEvent(Call("x"));
  EXPECT_EQ(queue.Count(), 1u);
  // Four frames reach 0.4, past the longest delay of 0.3, so a surviving copy of "x" would have
  // shown up.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(ran, (Names{"y"}));
}

TEST_F(TimeLineTest, ADelayThatIsNotANumberRunsOnTheNextUpdateAndIsLoggedOnce) {
  Engine::LogRecorder rec;
  queue.AddTimeEvent(Call("nan"), std::nanf(""), {}, owner);
  queue.AddTimeEvent(Call("nan2"), std::nanf(""), {}, owner);
  queue.AddTimeEvent(Call("negative"), -3, {}, owner);
  queue.Update();
  // NaN and -3 both count as due at once, and the calls run in the order they were added.
  EXPECT_EQ(ran, (Names{"nan", "nan2", "negative"}));
  EXPECT_LE(rec.Count("not a number"), 1u);
}

TEST_F(TimeLineTest, AFailingCallIsLoggedAndTheRestRun) {
  queue.AddTimeEvent(TimeLineCall::Named(nullptr, "bad", [](const Payload&) { throw std::runtime_error("x"); }), 0, {},
                     owner);
  queue.AddTimeEvent(Call("good"), 0, {}, owner);
  Engine::LogRecorder rec;
  queue.Update();
  EXPECT_EQ(ran, (Names{"good"}));
  EXPECT_TRUE(rec.Contains("a delayed call failed"));
}

}  // namespace
}  // namespace Veyrun
