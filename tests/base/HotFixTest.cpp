#include <string>

#include <gtest/gtest.h>

#include "base/HotFix.h"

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

}  // namespace
}  // namespace Veyrun
