#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

class Calculator {
 public:
  int Add(int a, int b) {
    VEYRUN_HOTFIX(&Calculator::Add, this, a, b);
    return a + b;
  }
  std::string Name() const {
    VEYRUN_HOTFIX(&Calculator::Name, this);
    return "plain";
  }
  static int Twice(int x) {
    VEYRUN_HOTFIX(&Calculator::Twice, x);
    return 2 * x;
  }
  void Set(int v) {
    VEYRUN_HOTFIX_AS(static_cast<void (Calculator::*)(int)>(&Calculator::Set), "Calculator.Set", this, v);
    value = v;
  }
  void Set(const std::string& v) {
    VEYRUN_HOTFIX_AS(static_cast<void (Calculator::*)(const std::string&)>(&Calculator::Set), "Calculator.Set", this,
                     v);
    value = static_cast<int>(v.size());
  }
  int value = 0;
};

class HotFixTest : public ::testing::Test {
 protected:
  void TearDown() override { HotFix::Registry::Instance().ClearAll(); }
};

TEST_F(HotFixTest, AFilledSlotReplacesTheMethodUntilCleared) {
  Calculator calc;
  EXPECT_EQ(calc.Add(2, 3), 5);
  VEYRUN_HOTFIX_FILL(&Calculator::Add, [](Calculator*, int a, int b) { return a * b; });
  EXPECT_EQ(calc.Add(2, 3), 6);
  HotFix::Registry::Instance().ClearAll();
  EXPECT_EQ(calc.Add(2, 3), 5);
}

TEST_F(HotFixTest, ConstAndStaticMethodsHaveSlotsToo) {
  Calculator calc;
  VEYRUN_HOTFIX_FILL(&Calculator::Name, [](const Calculator*) { return std::string("fixed"); });
  VEYRUN_HOTFIX_FILL(&Calculator::Twice, [](int x) { return 3 * x; });
  EXPECT_EQ(calc.Name(), "fixed");
  EXPECT_EQ(Calculator::Twice(4), 12);
}

TEST_F(HotFixTest, TheReplacementReceivesTheObjectFirst) {
  Calculator calc;
  calc.value = 40;
  VEYRUN_HOTFIX_FILL(&Calculator::Add, [](Calculator* self, int a, int) { return self->value + a; });
  EXPECT_EQ(calc.Add(2, 100), 42);
}

TEST_F(HotFixTest, SlotsAreNamedClassDotMethodAndOverloadsShareTheName) {
  Calculator calc;
  calc.Set(1);
  calc.Set(std::string("abc"));
  auto slots = HotFix::Registry::Instance().Find("Calculator.Set");
  EXPECT_EQ(slots.size(), 2u);
  EXPECT_FALSE(HotFix::Registry::Instance().Find("Calculator.Add").empty());
  struct Case {
    const char* expression;
    const char* name;
  } cases[] = {{"&Calculator::Add", "Calculator.Add"},
               {"&Veyrun::GameMain::Send", "GameMain.Send"},
               {" & Outer::Inner::Method ", "Inner.Method"},
               {"Free", "Free"}};
  for (const Case& c : cases) EXPECT_EQ(HotFix::SlotName(c.expression), c.name);
}

// A C++ replacement must take the method's receiver and parameters: others do not compile.
// (A requires-expression checks substitution only inside a template.)
template <auto Method, class F>
concept Fillable = requires(F fn) {
  VEYRUN_HOTFIX_SLOT_(Method).Fill(fn);
};
static_assert(Fillable<&Calculator::Add, int (*)(Calculator*, int, int)>);
static_assert(!Fillable<&Calculator::Add, int (*)(Calculator*, std::string)>);
static_assert(!Fillable<&Calculator::Name, std::string (*)(Calculator*)>);

// Two classes whose methods erase to the same shape, int(int), one const.
class Left {
 public:
  int Get(int x) {
    VEYRUN_HOTFIX(&Left::Get, this, x);
    return x;
  }
};
class Right : public Engine::Trackable {
 public:
  int Get(int x) const {
    VEYRUN_HOTFIX(&Right::Get, this, x);
    return -x;
  }
};

// Answers every call with the receiver's class and address and its first parameter plus `add`.
HotFix::DynamicFn Echo(std::vector<HotFix::DynamicObject>& receivers, int64_t add) {
  return [&receivers, add](std::span<const HotFix::DynamicValue> args) -> std::optional<HotFix::DynamicValue> {
    receivers.push_back(std::get<HotFix::DynamicObject>(args[0]));
    return std::get<int64_t>(args[1]) + add;
  };
}

TEST_F(HotFixTest, ClassesSharingAShapeKeepTheirOwnReceiversAndFillings) {
  Left left;
  Right right;
  auto& registry = HotFix::Registry::Instance();
  std::vector<HotFix::DynamicObject> seen;
  ASSERT_TRUE(registry.Find("Left.Get").front()->FillDynamic(Echo(seen, 100)));
  EXPECT_EQ(left.Get(1), 101);
  EXPECT_EQ(right.Get(1), -1);  // still empty
  ASSERT_TRUE(registry.Find("Right.Get").front()->FillDynamic(Echo(seen, 200)));
  EXPECT_EQ(right.Get(2), 202);
  EXPECT_EQ(left.Get(2), 102);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, typeid(Left));
  EXPECT_EQ(seen[0].ptr, &left);
  EXPECT_FALSE(seen[0].life);
  EXPECT_EQ(seen[1].type, typeid(Right));
  EXPECT_EQ(seen[1].ptr, &right);
  EXPECT_EQ(seen[1].life, right.lifeToken());

  VEYRUN_HOTFIX_FILL(&Left::Get, [](Left*, int x) { return x * 10; });
  EXPECT_EQ(left.Get(3), 30);
  EXPECT_EQ(right.Get(3), 203);
  registry.Find("Right.Get").front()->Clear();
  EXPECT_EQ(right.Get(3), -3);
  EXPECT_EQ(left.Get(3), 30);
}

// A template each class derives from once: the slots carry the deriving class's name, without
// namespaces.
template <class Self>
class Shared {
 public:
  int Value() {
    VEYRUN_HOTFIX_OF(Self, &Shared::Value, this);
    return 1;
  }
};
class FirstUser final : public Shared<FirstUser> {};
class SecondUser final : public Shared<SecondUser> {};
namespace deep {
class Nested final : public Shared<Nested> {};
}  // namespace deep

static_assert(HotFix::Naming::ClassName<deep::Nested>() == "Nested");
static_assert(HotFix::Naming::ClassName<Shared<FirstUser>>() == "Shared");
static_assert(HotFix::Naming::ClassName<int>() == "int");
static_assert(std::string_view(HotFix::SlotNameOf<FirstUser, "&Shared::Value">::kText.text) == "FirstUser.Value");

TEST_F(HotFixTest, ATemplatesSlotsCarryTheNameOfEachClassDerivingFromIt) {
  auto& registry = HotFix::Registry::Instance();
  EXPECT_TRUE(registry.Find("Shared.Value").empty());
  for (const char* name : {"FirstUser.Value", "SecondUser.Value", "Nested.Value"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(registry.Find(name).size(), 1u);
  }
  FirstUser first;
  SecondUser second;
  deep::Nested nested;
  // Filling one class's slot leaves the others' methods alone.
  ASSERT_TRUE(
      registry.Find("FirstUser.Value").front()->FillDynamic([](auto) { return HotFix::DynamicValue(int64_t{7}); }));
  EXPECT_EQ(first.Value(), 7);
  EXPECT_EQ(second.Value(), 1);
  EXPECT_EQ(nested.Value(), 1);
  VEYRUN_HOTFIX_FILL(&Shared<deep::Nested>::Value, [](Shared<deep::Nested>*) { return 9; });
  EXPECT_TRUE(registry.Find("Nested.Value").front()->Filled());
  EXPECT_EQ(nested.Value(), 9);
  EXPECT_EQ(second.Value(), 1);
}

class Untouched {
 public:
  int Probe() {
    VEYRUN_HOTFIX(&Untouched::Probe, this);
    return 1;
  }
};

TEST_F(HotFixTest, ASlotIsFoundByNameBeforeItsMethodEverRan) {
  auto slots = HotFix::Registry::Instance().Find("Untouched.Probe");
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_FALSE(slots[0]->Filled());
  auto names = HotFix::Registry::Instance().Names();
  EXPECT_TRUE(std::find(names.begin(), names.end(), "Untouched.Probe") != names.end());
  ASSERT_TRUE(slots[0]->FillDynamic([](auto) { return HotFix::DynamicValue(int64_t{7}); }));
  EXPECT_TRUE(VEYRUN_HOTFIX_SLOT_(&Untouched::Probe).Filled());
  EXPECT_EQ(Untouched().Probe(), 7);
}

TEST_F(HotFixTest, FillingAndClearingRaceSafelyWithCallsOnAnotherThread) {
  // Each filling owns heap state, so a call reaching a freed one shows under the address sanitizer.
  constexpr int kRounds = 2000;
  std::atomic<bool> done{false};
  std::atomic<int> calls{0}, odd{0};
  std::thread caller([&] {
    Calculator calc;
    while (!done.load()) {
      const int answer = calc.Add(1, 2);
      if (answer != 3 && answer != 1000 + 3) odd.fetch_add(1);
      calls.fetch_add(1);
    }
  });
  while (calls.load() == 0) std::this_thread::yield();
  for (int i = 0; i < kRounds; ++i) {
    auto offset = std::make_shared<int>(1000);
    VEYRUN_HOTFIX_FILL(&Calculator::Add, [offset](Calculator*, int a, int b) { return *offset + a + b; });
    if (i % 2) HotFix::Registry::Instance().ClearAll();
  }
  done.store(true);
  caller.join();
  EXPECT_EQ(odd.load(), 0);
}

enum class Tint : int16_t { kRed = -3, kBlue = 9 };

class Kinds : public Engine::Trackable {
 public:
  int8_t Narrow(int8_t v) {
    VEYRUN_HOTFIX(&Kinds::Narrow, this, v);
    return v;
  }
  uint16_t Wide(uint16_t v) {
    VEYRUN_HOTFIX(&Kinds::Wide, this, v);
    return v;
  }
  Tint Shade(Tint t) {
    VEYRUN_HOTFIX(&Kinds::Shade, this, t);
    return t;
  }
  float Ratio(float f, bool flag) {
    VEYRUN_HOTFIX(&Kinds::Ratio, this, f, flag);
    return f;
  }
  std::string Join(std::string_view a, const char* b, const std::string& c) {
    VEYRUN_HOTFIX(&Kinds::Join, this, a, b, c);
    return "body";
  }
  JsonPtr Wrap(const Json& lent, JsonPtr shared) {
    VEYRUN_HOTFIX(&Kinds::Wrap, this, lent, shared);
    return shared;
  }
  const Kinds* Pick(const Kinds* other, const Left& plain) const {
    VEYRUN_HOTFIX(&Kinds::Pick, this, other, plain);
    return this;
  }
};

std::string Describe(const HotFix::DynamicValue& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "nil";
        } else if constexpr (std::is_same_v<T, bool>) {
          return x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return "int " + std::to_string(x);
        } else if constexpr (std::is_same_v<T, double>) {
          return "float " + std::to_string(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "'" + x + "'";
        } else if constexpr (std::is_same_v<T, JsonPtr>) {
          return x ? "json " + x->dump() : "json null";
        } else {
          return std::string(x.type == typeid(Kinds)  ? "Kinds"
                             : x.type == typeid(Left) ? "Left"
                                                      : "?") +
                 (x.life ? " tracked" : " lent");
        }
      },
      v);
}

TEST_F(HotFixTest, ParametersOfEveryKindCrossToAScript) {
  Kinds kinds, other;
  Left plain;
  const Json doc = {{"a", 1}};
  struct Case {
    const char* slot;
    std::function<void()> call;
    const char* args;
  } cases[] = {
      {"Kinds.Narrow", [&] { kinds.Narrow(-128); }, "Kinds tracked|int -128"},
      {"Kinds.Wide", [&] { kinds.Wide(65535); }, "Kinds tracked|int 65535"},
      {"Kinds.Shade", [&] { kinds.Shade(Tint::kRed); }, "Kinds tracked|int -3"},
      {"Kinds.Ratio", [&] { kinds.Ratio(0.5f, true); }, "Kinds tracked|float 0.500000|true"},
      {"Kinds.Join", [&] { kinds.Join("a", nullptr, "c"); }, "Kinds tracked|'a'|''|'c'"},
      {"Kinds.Wrap", [&] { kinds.Wrap(doc, nullptr); }, "Kinds tracked|json {\"a\":1}|json null"},
      {"Kinds.Pick", [&] { kinds.Pick(&other, plain); }, "Kinds tracked|Kinds tracked|Left lent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    std::string seen;
    auto record = [&seen](std::span<const HotFix::DynamicValue> args) -> std::optional<HotFix::DynamicValue> {
      for (const auto& a : args) seen += (seen.empty() ? "" : "|") + Describe(a);
      return std::nullopt;  // declined: the body runs
    };
    ASSERT_TRUE(HotFix::Registry::Instance().Find(c.slot).front()->FillDynamic(record));
    c.call();
    EXPECT_EQ(seen, c.args);
  }
}

TEST_F(HotFixTest, AScriptsAnswerMustFitTheResultOrTheMethodRuns) {
  Kinds kinds, other;
  Left plain;
  auto dead = std::make_shared<Engine::LifeToken>();
  dead->alive = false;
  using V = HotFix::DynamicValue;
  struct Case {
    const char* slot;
    V answer;
    std::function<std::string()> call;
    const char* result;
    const char* refusal;  // nullptr: the answer is taken
  } cases[] = {
      {"Kinds.Narrow", V(int64_t{127}), [&] { return std::to_string(kinds.Narrow(1)); }, "127", nullptr},
      {"Kinds.Narrow", V(int64_t{128}), [&] { return std::to_string(kinds.Narrow(1)); }, "1", "an integer in range"},
      {"Kinds.Narrow", V(-128.0), [&] { return std::to_string(kinds.Narrow(1)); }, "-128", nullptr},
      {"Kinds.Wide", V(int64_t{65535}), [&] { return std::to_string(kinds.Wide(1)); }, "65535", nullptr},
      {"Kinds.Wide", V(int64_t{-1}), [&] { return std::to_string(kinds.Wide(1)); }, "1", "an integer in range"},
      {"Kinds.Shade", V(int64_t{9}), [&] { return std::to_string(int(kinds.Shade(Tint::kRed))); }, "9", nullptr},
      {"Kinds.Ratio", V(int64_t{2}), [&] { return std::to_string(kinds.Ratio(1, false)); }, "2.000000", nullptr},
      {"Kinds.Ratio", V(true), [&] { return std::to_string(kinds.Ratio(1, false)); }, "1.000000", "a number"},
      {"Kinds.Join", V(std::string("x")), [&] { return kinds.Join("", "", ""); }, "x", nullptr},
      {"Kinds.Join", V(int64_t{1}), [&] { return kinds.Join("", "", ""); }, "body", "a string"},
      {"Kinds.Wrap", V(), [&] { return std::to_string(kinds.Wrap({}, std::make_shared<Json>(1)) == nullptr); }, "1",
       nullptr},
      {"Kinds.Pick", V(HotFix::DynamicObject{&other, typeid(Kinds), other.lifeToken()}),
       [&] { return std::to_string(kinds.Pick(nullptr, plain) == &other); }, "1", nullptr},
      {"Kinds.Pick", V(HotFix::DynamicObject{&plain, typeid(Left), nullptr}),
       [&] { return std::to_string(kinds.Pick(nullptr, plain) == &kinds); }, "1",
       "a live object of the result's class"},
      {"Kinds.Pick", V(HotFix::DynamicObject{&other, typeid(Kinds), dead}),
       [&] { return std::to_string(kinds.Pick(nullptr, plain) == &kinds); }, "1",
       "a live object of the result's class"},
  };
  Engine::LogRecorder log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " answering " + Describe(c.answer));
    log.Clear();
    auto answer = [&c](auto) { return std::optional<V>(c.answer); };
    ASSERT_TRUE(HotFix::Registry::Instance().Find(c.slot).front()->FillDynamic(answer));
    EXPECT_EQ(c.call(), c.result);
    if (c.refusal) {
      EXPECT_TRUE(log.Contains(std::string("hot-fix ") + c.slot + ": the replacement did not return " + c.refusal));
    } else {
      EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
    }
  }
}

}  // namespace
}  // namespace Veyrun
