#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr int32_t kId = 100008;

class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { bus.Clear(); }
  void TearDown() override { bus.Clear(); }

  // A listener object whose operation writes its name to the shared log.
  struct Listener : Engine::Trackable {
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void On(const Payload&) {
      log->push_back(name);
      if (during) during();
    }
    CallBackFunctionWithObject cb() { return CallBackFunctionWithObject::Make(this, &Listener::On); }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> during;
  };

  Listener& Make(const std::string& name) {
    owned.push_back(std::make_unique<Listener>(name, &log));
    return *owned.back();
  }
  std::vector<std::string> Call() {
    log.clear();
    bus.CallEvent(kId);
    return log;
  }

  EventCenter& bus = EventCenter::instance();
  std::vector<std::unique_ptr<Listener>> owned;
  std::vector<std::string> log;
};

using Names = std::vector<std::string>;

TEST_F(EventCenterTest, AListenerAddedTwiceRunsTwiceAndOneRemovalEmptiesBoth) {
  Listener& a = Make("a");
  bus.AddListener(kId, a.cb());
  bus.AddListener(kId, a.cb());
  EXPECT_EQ(Call(), (Names{"a", "a"}));
  bus.RemoveListener(kId, a.cb());  // an equal callback, built anew
  EXPECT_EQ(Call(), Names{});
  EXPECT_TRUE(bus.HasList(kId)) << "the list stays in the table, empty";
  EXPECT_EQ(bus.SlotCount(kId), 0u);
}

TEST_F(EventCenterTest, TheSameOperationOnAnotherTargetIsAnotherListener) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  bus.AddListener(kId, a.cb());
  bus.AddListener(kId, b.cb());
  bus.RemoveListener(kId, a.cb());
  EXPECT_EQ(Call(), (Names{"b"}));
}

TEST_F(EventCenterTest, RegistrationReusesTheFirstEmptySlot) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  Listener& c = Make("c");
  bus.AddListener(kId, a.cb());
  bus.AddListener(kId, b.cb());
  bus.RemoveListener(kId, a.cb());
  bus.AddListener(kId, c.cb());
  EXPECT_EQ(Call(), (Names{"c", "b"}));
  EXPECT_EQ(bus.SlotCount(kId), 2u);
}

TEST_F(EventCenterTest, RemovalDuringACallTakesEffectAtOnceAndEmptySlotsGoAsTheWalkMeetsThem) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  Listener& c = Make("c");
  for (Listener* l : {&a, &b, &c}) bus.AddListener(kId, l->cb());
  a.during = [&] { bus.RemoveListener(kId, c.cb()); };  // a later one
  b.during = [&] { bus.RemoveListener(kId, b.cb()); };  // itself
  EXPECT_EQ(Call(), (Names{"a", "b"}));
  EXPECT_EQ(bus.SlotCount(kId), 2u) << "c's slot was dropped by the walk, b's waits for the next call";
  a.during = nullptr;
  EXPECT_EQ(Call(), (Names{"a"}));
  EXPECT_EQ(bus.SlotCount(kId), 1u);
}

TEST_F(EventCenterTest, AListenerAddedDuringACallRunsInItOnlyWhenItLandsAheadOfTheWalk) {
  struct Case {
    const char* what;
    int emptySlot;  // slot emptied before the call; -1 for none (the new one is appended)
    Names first;
    Names second;
  } cases[] = {
      {"behind the walk", 0, {"a", "b", "c"}, {"n", "b", "c"}},
      {"ahead of the walk", 2, {"a", "b", "n"}, {"a", "b", "n"}},
      {"appended", -1, {"a", "b", "c", "n"}, {"a", "b", "c", "n"}},
  };
  for (const Case& k : cases) {
    bus.Clear();
    owned.clear();
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    Listener& n = Make("n");
    for (Listener* l : {&a, &b, &c}) bus.AddListener(kId, l->cb());
    Listener* emptied = k.emptySlot == 0 ? &a : k.emptySlot == 2 ? &c : nullptr;
    bool added = false;
    b.during = [&] {
      if (!added) bus.AddListener(kId, n.cb());
      added = true;
    };
    if (emptied) {
      // Emptied from inside b, so no walk has compacted it when n takes it.
      b.during = [&] {
        if (added) return;
        added = true;
        bus.RemoveListener(kId, emptied->cb());
        bus.AddListener(kId, n.cb());
      };
    }
    EXPECT_EQ(Call(), k.first) << k.what;
    EXPECT_EQ(Call(), k.second) << k.what;
  }
}

TEST_F(EventCenterTest, ClearDropsEverythingAndIsCounted) {
  Listener& a = Make("a");
  bus.AddListener(kId, a.cb());
  bus.AddListener(1000, a.cb());
  uint64_t before = bus.clearCount();
  bus.Clear();
  EXPECT_EQ(Call(), Names{});
  EXPECT_EQ(bus.ListCount(), 0u);
  EXPECT_EQ(bus.clearCount(), before + 1);
}

TEST_F(EventCenterTest, AFailingListenerIsLoggedWithItsEventAndTheRestStillRun) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  a.during = [] { throw std::runtime_error("broken"); };
  bus.AddListener(kId, a.cb());
  bus.AddListener(kId, b.cb());
  Engine::LogRecorder rec;
  EXPECT_EQ(Call(), (Names{"a", "b"}));
  EXPECT_TRUE(rec.Contains("event 100008: a listener failed: broken"));
}

TEST_F(EventCenterTest, AListenerWhoseTargetIsGoneNeverRunsAndIsDropped) {
  Listener& b = Make("b");
  auto gone = std::make_unique<Listener>("gone", &log);
  bus.AddListener(kId, gone->cb());
  bus.AddListener(kId, b.cb());
  gone.reset();
  EXPECT_EQ(Call(), (Names{"b"}));
  EXPECT_EQ(bus.SlotCount(kId), 1u);
}

TEST_F(EventCenterTest, ThePayloadReachesTheListenerAsGiven) {
  std::vector<std::string> seen;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "probe", [&](const Payload& p) {
    if (p.IsString()) seen.push_back("text " + p.AsString());
    if (p.IsBool()) seen.push_back(p.AsBool() ? "true" : "false");
    if (p.IsInt()) seen.push_back("int " + std::to_string(p.AsInt()));
    if (p.IsNone()) seen.push_back("none");
  });
  bus.AddListener(kId, listener);
  bus.CallEvent(kId, "logicserver");
  bus.CallEvent(kId, true);
  bus.CallEvent(kId, 7);
  bus.CallEvent(kId);
  EXPECT_EQ(seen, (Names{"text logicserver", "true", "int 7", "none"}));
}

}  // namespace
}  // namespace Veyrun
