#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "base/SeamStandIn.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Hello() = 0;
};

class GreeterStandIn final : public IGreeter {
 public:
  std::string Hello() override { return "stand-in"; }
};

class Greeter final : public IGreeter {
 public:
  explicit Greeter(std::string word) : word_(std::move(word)) {}
  std::string Hello() override { return word_; }

 private:
  std::string word_;
};

// Adds to what answered before it, or to the stand-in's word when nothing did.
class LoudGreeter final : public IGreeter {
 public:
  explicit LoudGreeter(IGreeter* previous) : previous_(previous) {}
  std::string Hello() override { return (previous_ ? previous_->Hello() : std::string("none")) + "!"; }

 private:
  IGreeter* const previous_;
};

using GreeterSeam = Seam<IGreeter, GreeterStandIn>;

class InstallScopeTest : public ::testing::Test {
 protected:
  void TearDown() override { GreeterSeam::Set(nullptr); }
};

TEST_F(InstallScopeTest, TheEndRunsEveryUndoLastRegisteredFirstAndOnlyOnce) {
  std::vector<int> ran;
  {
    InstallScope scope;
    for (int i = 1; i <= 3; ++i) scope.OnEnd([&ran, i] { ran.push_back(i); });
    EXPECT_TRUE(ran.empty());
    scope.End();
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
    scope.End();
  }
  EXPECT_EQ(ran, (std::vector<int>{3, 2, 1})) << "the destructor of an ended scope runs nothing again";
}

TEST_F(InstallScopeTest, ASeamGetsBackWhatAnsweredBeforeEvenAcrossNestedScopes) {
  Greeter first("first"), second("second");
  InstallScope outer;
  EXPECT_EQ(outer.Set<GreeterSeam>(&first), nullptr) << "the stand-in answered before";
  {
    InstallScope inner;
    EXPECT_EQ(inner.Set<GreeterSeam>(&second), &first);
    EXPECT_EQ(GreeterSeam::Get().Hello(), "second");
  }
  EXPECT_EQ(GreeterSeam::Current(), &first);
  outer.End();
  EXPECT_EQ(GreeterSeam::Current(), nullptr);
  EXPECT_EQ(GreeterSeam::Get().Hello(), "stand-in");
}

TEST_F(InstallScopeTest, AWrapperReachesThePreviousImplementationAndTheEndPutsThatBack) {
  Greeter plain("hello");
  GreeterSeam::Set(&plain);
  {
    InstallScope scope;
    scope.Wrap<GreeterSeam, LoudGreeter>();
    EXPECT_EQ(GreeterSeam::Get().Hello(), "hello!");
  }
  EXPECT_EQ(GreeterSeam::Current(), &plain);
  GreeterSeam::Set(nullptr);
  InstallScope bare;
  bare.Wrap<GreeterSeam, LoudGreeter>();
  EXPECT_EQ(GreeterSeam::Get().Hello(), "none!");
  bare.End();
  EXPECT_FALSE(GreeterSeam::Installed());
}

TEST_F(InstallScopeTest, AMovedScopeOwnsTheUndosAndAnAssignedOneEndsWhatItHeldFirst) {
  std::vector<std::string> ran;
  InstallScope target;
  target.OnEnd([&] { ran.push_back("held"); });
  InstallScope source;
  source.OnEnd([&] { ran.push_back("moved"); });
  InstallScope moved(std::move(source));
  source.End();
  EXPECT_TRUE(ran.empty()) << "a moved-from scope holds nothing";
  target = std::move(moved);
  EXPECT_EQ(ran, std::vector<std::string>{"held"});
  target.End();
  EXPECT_EQ(ran, (std::vector<std::string>{"held", "moved"}));
}

TEST_F(InstallScopeTest, AnAdoptedScopeEndsInItsPlaceAmongTheUndos) {
  std::vector<std::string> ran;
  InstallScope host;
  host.OnEnd([&] { ran.push_back("before"); });
  InstallScope layer;
  layer.OnEnd([&] { ran.push_back("layer"); });
  host.Adopt(std::move(layer));
  host.OnEnd([&] { ran.push_back("after"); });
  host.End();
  EXPECT_EQ(ran, (std::vector<std::string>{"after", "layer", "before"}));
}

TEST_F(InstallScopeTest, ALayerIsClaimedOnceWhileItsScopeLivesAndAgainAfterItEnds) {
  Engine::LogRecorder log;
  InstallScope first = InstallScope::Claim("Test::Install", "test layer");
  EXPECT_FALSE(first.Refused());
  EXPECT_EQ(first.layer(), "test layer");
  EXPECT_TRUE(InstallScope::Claimed("test layer"));
  InstallScope second = InstallScope::Claim("Test::Install", "test layer");
  EXPECT_TRUE(second.Refused());
  EXPECT_EQ(log.Count("Test::Install: the test layer layer is installed already; nothing registered"), 1u);
  second.End();
  EXPECT_TRUE(InstallScope::Claimed("test layer")) << "ending the refused scope frees nothing";
  InstallScope moved = std::move(first);
  first.End();
  EXPECT_TRUE(InstallScope::Claimed("test layer")) << "the claim moves with the scope";
  moved.End();
  EXPECT_FALSE(InstallScope::Claimed("test layer"));
  InstallScope again = InstallScope::Claim("Test::Install", "test layer");
  EXPECT_FALSE(again.Refused());
}

std::vector<std::string>& PartLog() {
  static std::vector<std::string> log;
  return log;
}
void PartA(InstallScope& scope) {
  PartLog().push_back("a");
  scope.OnEnd([] { PartLog().push_back("~a"); });
}
void PartB(InstallScope& scope) {
  PartLog().push_back("b");
  scope.OnEnd([] { PartLog().push_back("~b"); });
}

TEST_F(InstallScopeTest, ALayersPartsInstallInTheirOrderIntoItsScopeAndARefusedLayerInstallsNone) {
  PartLog().clear();
  Engine::LogRecorder log;
  InstallScope layer = InstallScope::Layer("Parts::Install", "parts", {&PartA, &PartB});
  InstallScope refused = InstallScope::Layer("Parts::Install", "parts", {&PartA, &PartB});
  EXPECT_TRUE(refused.Refused());
  EXPECT_TRUE(log.Contains("Parts::Install: the parts layer is installed already; nothing registered"));
  layer.End();
  EXPECT_EQ(PartLog(), (std::vector<std::string>{"a", "b", "~b", "~a"}));
}

TEST_F(InstallScopeTest, APartListedTwiceInstallsOnceAndIsLogged) {
  PartLog().clear();
  Engine::LogRecorder log;
  InstallScope layer = InstallScope::Layer("Parts::Install", "parts", {&PartA, &PartB, &PartA});
  EXPECT_EQ(log.Count("Parts::Install: a part of the parts layer is listed twice; installed once"), 1u);
  layer.End();
  EXPECT_EQ(PartLog(), (std::vector<std::string>{"a", "b", "~b", "~a"}));
}

TEST_F(InstallScopeTest, TheSeamsListShowsEverySeamEverSetAndWhatAnswersInIt) {
  Greeter greeter("listed");
  InstallScope scope;
  scope.Set<GreeterSeam>(&greeter);
  // Found by what answers in it: another file of this program has a stand-in of the same name.
  const void* listed = nullptr;
  for (const Seams::State& state : Seams::Now())
    if (state.current == &greeter) {
      EXPECT_EQ(listed, nullptr) << "listed twice";
      listed = state.seam;
      EXPECT_NE(std::string(state.name).find("GreeterStandIn"), std::string::npos) << state.name;
    }
  ASSERT_NE(listed, nullptr);
  scope.End();
  bool stillListed = false;
  for (const Seams::State& state : Seams::Now())
    if (state.seam == listed) {
      stillListed = true;
      EXPECT_EQ(state.current, nullptr);
    }
  EXPECT_TRUE(stillListed);
}

}  // namespace
}  // namespace Veyrun
