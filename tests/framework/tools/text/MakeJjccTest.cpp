/*
 * Checks a calculator that takes arithmetic as text and gives the result back as text. sizeyunsuan
 * handles parentheses, yunsuanjibie handles a flat expression, and four functions work on two
 * operands each. Failure is reported in one way throughout: an empty string is returned and an
 * error line names the function and the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/tools/text/MakeJjcc.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Operators of equal rank work from the left: 8/4/2 is 1 and 8-4-2 is 2. A minus is taken as a
// sign at the start of the text or just after "(", so -(1+2)*2 is -6.
TEST(MakeJjccTest, Evaluates) {
  struct Case {
    const char* text;
    const char* value;
  } cases[] = {
      {"2*3+4*5", "26"},
      {"8/4/2", "1"},
      {"8-4-2", "2"},
      {"(1+2)*3", "9"},
      {"((2))", "2"},
      {"7", "7"},
      {"(1-3)*2", "-4"},
      {"2*(1-3)", "-4"},
      {"10-(2-5)", "13"},
      {"(0-2)*(0-3)-1", "5"},
      {"-3+1", "-2"},
      {"2*(-3)", "-6"},
      {"-(1+2)*2", "-6"},
      {"(2)+(3)*(4)", "14"},
      {"1e10*(1e10*2)", "2e+20"},  // a result with an exponent stays one operand
      {"0.1+0.2", "0.30000000000000004"},
      {" 1 + 2 ", "3"},
      {"7.50", "7.50"},  // a lone number is given back as written
      {"((7.50))", "7.50"},
      {"1/0", "inf"},
      {"(0-1)/0", "-inf"},
      {"0/0", "nan"},
  };
  Engine::LogRecorder log;
  for (const Case& c : cases) EXPECT_EQ(MakeJjcc::sizeyunsuan(c.text), c.value) << c.text;
  // Division by zero counts as a result (inf, -inf or nan), so the whole table must leave no error
  // behind.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

// A sign directly after another operator is refused, as in 2*-3, while 2*(-3) is accepted above.
// "(1))+((2)" has equal numbers of both parentheses, so counting them is not enough: the order has
// to be checked. 1e400 is refused because it exceeds the range of a double.
TEST(MakeJjccTest, MalformedTextFailsWithALogLine) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "empty expression"},
      {"2+", "missing operand at the end"},
      {"+2", "missing operand before \"+\""},
      {"2+*3", "missing operand before \"*\""},
      {"2*-3", "missing operand before \"-\""},
      {"1--2", "missing operand before \"-\""},
      {"--2", "missing operand before \"-\""},
      {"2+ +3", "\" \" is not a number"},
      {"()", "missing operand before \")\""},
      {"(1+2", "\"(\" without \")\""},
      {"1+2)", "\")\" without \"(\""},
      {")1+2(", "\")\" without \"(\""},
      {"(1))+((2)", "\")\" without \"(\""},
      {"2(3)", "missing operator before \"(\""},
      {"(2)3", "missing operator before \"3\""},
      {"abc", "\"abc\" is not a number"},
      {"2+x", "\"x\" is not a number"},
      {"1e400*2", "\"1e400\" is not a number"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps a message from an earlier case from satisfying the check.
    Engine::LogRecorder log;
    EXPECT_EQ(MakeJjcc::sizeyunsuan(c.text), "") << c.text;
    EXPECT_TRUE(log.Contains(std::string("MakeJjcc.sizeyunsuan: ") + c.reason + " in \"" + c.text + "\"")) << c.text;
  }
}

// With 100000 open parentheses, an evaluator that recursed once per level could exhaust the stack.
// The inner 4 must still come out as an operand for /8.
TEST(MakeJjccTest, DeepNestingIsNoProblem) {
  std::string text = std::string(100000, '(') + "4" + std::string(100000, ')') + "/8";
  EXPECT_EQ(MakeJjcc::sizeyunsuan(text), "0.5");
}

TEST(MakeJjccTest, FlatFormTakesParenthesesAsText) {
  EXPECT_EQ(MakeJjcc::yunsuanjibie("2*3+4*5"), "26");
  EXPECT_EQ(MakeJjcc::yunsuanjibie("-2*3"), "-6");
  EXPECT_EQ(MakeJjcc::yunsuanjibie("0007"), "0007");
  Engine::LogRecorder log;
  // The text is split at the operators only, so the first operand is "(1", which is not a number.
  EXPECT_EQ(MakeJjcc::yunsuanjibie("(1+2)*3"), "");
  EXPECT_TRUE(log.Contains("MakeJjcc.yunsuanjibie: \"(1\" is not a number"));
}

TEST(MakeJjccTest, TwoOperandOperations) {
  EXPECT_EQ(MakeJjcc::addMake("1.5", "2"), "3.5");
  // Each operand is parsed as a number of its own, so a negative second operand is fine here: 1 -
  // (-2) = 3.
  EXPECT_EQ(MakeJjcc::reduceMake("1", "-2"), "3");
  EXPECT_EQ(MakeJjcc::multipliedMake("-4", "0.25"), "-1");
  EXPECT_EQ(MakeJjcc::divideMake("1", "3"), "0.3333333333333333");
  EXPECT_EQ(MakeJjcc::divideMake("-1", "0"), "-inf");
  Engine::LogRecorder log;
  EXPECT_EQ(MakeJjcc::addMake("1", ""), "");
  EXPECT_EQ(MakeJjcc::divideMake("one", "2"), "");
  EXPECT_TRUE(log.Contains("MakeJjcc.addMake: \"\" is not a number"));
  EXPECT_TRUE(log.Contains("MakeJjcc.divideMake: \"one\" is not a number"));
}

}  // namespace
}  // namespace Veyrun
