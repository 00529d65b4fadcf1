/*
 * Records the callbacks that behaviours receive and compares their exact order with what
 * activation, frames and destruction should cause. Probe components write to a log owned by the
 * fixture, reached through a global pointer that is set for the length of one test. A test changes
 * objects or steps the player, then takes the lines gathered so far, which empties the log for the
 * next check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

// Points at the running test's log and is null between tests. Probe writes through it without a
// null check, so no Probe may receive a callback outside that span.
std::vector<std::string>* journal = nullptr;

// Writes "<name>.<callback>" for every callback it receives.
class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal->push_back(tag_ + "." + what); }
  std::string tag_;
};

class LifecycleTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal = &log;
  }
  // The engine goes first, while journal still points at the log: a Probe destroyed during the
  // teardown writes its last lines through it, and a null pointer there would crash.
  void TearDown() override {
    EngineTest::TearDown();
    journal = nullptr;
  }
  // Hands over the lines and leaves the log empty, so each expectation covers just what happened
  // since the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// Awake and OnEnable arrive inside AddComponent, before any frame. Start waits for the next frame,
// where it comes ahead of FixedUpdate.
TEST_F(LifecycleTest, AddingToAnActiveObjectWakesAndEnablesAtOnceThenStartsBeforeTheFirstStep) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>("p");
  EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable"}));
  Player::Step(0.02);  // exactly one fixed step of 0.02
  EXPECT_EQ(Take(), (Lines{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveObjectGetsNothingUntilActivated) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Probe>("p");
  Player::RunFrames(3);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable"}));
  go->SetActive(false);
  // No frame ran while the object was active, so no Start line appears between enabling and
  // disabling.
  EXPECT_EQ(Take(), (Lines{"p.OnDisable"}));
}

TEST_F(LifecycleTest, ParentActivationReachesOnlyChildrenThatAreThemselvesActive) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* on = GameObject::Create("on", parent->transform());
  GameObject* off = GameObject::Create("off", parent->transform());
  off->SetActive(false);
  parent->SetActive(false);
  // Both probes are added while the parent is inactive, so neither wakes yet; everything in the
  // journal comes from the parent's activation.
  on->AddComponent<Probe>("on");
  off->AddComponent<Probe>("off");
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"on.Awake", "on.OnEnable"}));
  EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRunsChildrenFirst) {
  // With a fixed step of 1 s, the two frames of 0.01 s never reach one, which keeps FixedUpdate
  // lines out of the expected list.
  Time::SetFixedDeltaTime(1.0f);
  GameObject* parent = GameObject::Create("parent");
  parent->AddComponent<Probe>("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>("child");
  Player::Step(0.01);
  // Drops the Awake, OnEnable and Start lines of the first frame.
  Take();
  Ref<GameObject> ref(parent);
  Object::Destroy(parent);
  EXPECT_TRUE(ref) << "alive until the end of the frame";
  Player::Step(0.01);
  // The doomed objects still get their full last frame, parent before child; the teardown then
  // runs the other way round, with each object's OnDisable before its OnDestroy.
  EXPECT_EQ(Take(), (Lines{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate", "child.OnDisable",
                           "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateEndsTheObjectAtOnce) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>("p");
  Ref<Probe> ref(probe);
  Take();
  Object::DestroyImmediate(go);
  EXPECT_EQ(Take(), (Lines{"p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
  // The object has also left the scene's list of roots, without a frame in between.
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Object::Destroy(go, 0.5f);
  Player::RunFrames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(ref);
  // Six more frames bring the total to 26 * 0.02 = 0.52 s, just past the 0.5 s delay.
  Player::RunFrames(6, 0.02);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject* go = GameObject::Create("bad");
  go->AddComponent<Thrower>();
  // Created after the throwing one, so that an exception ending the pass over the behaviours would
  // leave it without its Update.
  GameObject::Create("good")->AddComponent<Probe>("good");
  LogRecorder rec;
  Player::Step(0.01);
  // The log names the object, the callback and the exception's text.
  EXPECT_TRUE(rec.Contains("bad.Update: boom"));
  EXPECT_NE(std::find(log.begin(), log.end(), "good.Update"), log.end());
}

TEST_F(LifecycleTest, DisablingABehaviourStopsItsCallbacks) {
  auto* probe = GameObject::Create("a")->AddComponent<Probe>("p");
  Player::Step(0.01);
  Take();
  probe->SetEnabled(false);
  Player::Step(0.01);
  EXPECT_EQ(Take(), (Lines{"p.OnDisable"}));
  probe->SetEnabled(true);
  // Enabling again repeats OnEnable but not Awake, which comes once in a behaviour's life.
  EXPECT_EQ(Take(), (Lines{"p.OnEnable"}));
}

TEST_F(LifecycleTest, MessagesReachBehavioursByMethodName) {
  struct Receiver : Behaviour {
    // The return value tells whether the method was handled; false for every name but Hello is
    // what makes the Missing message below count as having no receiver. The argument is a view, so
    // it is copied into a string to outlast the call.
    bool OnMessage(std::string_view method, std::string_view arg) override {
      if (method != "Hello") return false;
      got = std::string(arg);
      return true;
    }
    std::string got;
  };
  auto* r = GameObject::Create("target")->AddComponent<Receiver>();
  GameObject* target = GameObject::Find("target");
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->SendMessage("Hello", "world"));
  EXPECT_EQ(r->got, "world");
  LogRecorder rec;
  EXPECT_FALSE(target->SendMessage("Missing", ""));
  EXPECT_TRUE(rec.Contains("SendMessage Missing has no receiver"));
}

}  // namespace
}  // namespace Veyrun::Engine
