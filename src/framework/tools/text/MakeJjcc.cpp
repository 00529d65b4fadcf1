/*
 * Computes arithmetic on numbers given as text and returns text. The two-operand methods parse
 * both sides, apply one operator and format the result. The expression methods share one
 * left-to-right scanner that collects operands and operators per parenthesis level and reduces a
 * level when it closes. Inside, failures travel as an empty optional after being logged, and the
 * public methods turn them into "".
 */
#include "framework/tools/text/MakeJjcc.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

void LogFailure(std::string_view operation, std::string_view why, std::string_view text) {
  Engine::Debug::LogError("MakeJjcc." + std::string(operation) + ": " + std::string(why) + " in \"" +
                          std::string(text) + "\"");
}

// A whole operand as a number; white space around it is allowed, as the number reader allows.
std::optional<double> ParseNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // Text that is empty or all white space has no first character to trim to and is no number.
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be consumed: "12a" stops at the "a" and is refused rather than
  // read as 12.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Format(double value) {
  // A NaN can carry a sign that to_chars would write, so this gives a single spelling.
  if (std::isnan(value)) return "nan";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

double Apply(double left, char op, double right) {
  switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    // Division is the default because only the four operators reach this point. Under IEEE
    // arithmetic a zero divisor gives an infinity or NaN, not an exception.
    default: return left / right;
  }
}

// Operands and the operators between them, of one parenthesised level.
struct Group {
  // When Reduce runs there must be exactly one more value than operators; values[k + 1] is the
  // right operand of ops[k].
  std::vector<double> values;
  std::vector<char> ops;
  bool negate = false;  // a leading "-" waits for the first operand

  void Push(double value) {
    // The sign belongs to the first operand alone, which may be a closed parenthesis: "-(2+3)"
    // pushes -5.
    values.push_back(negate ? -value : value);
    negate = false;
  }
  // "*" and "/" first, then "+" and "-", each left to right.
  double Reduce() const {
    // Products fold into the last term, sums wait. "2+3*4-5" leaves terms 2, 12, 5 with "+" and
    // "-", then gives 14 and 9.
    std::vector<double> terms{values.front()};
    std::vector<char> addOps;
    for (size_t k = 0; k < ops.size(); ++k) {
      if (ops[k] == '*' || ops[k] == '/') {
        terms.back() = Apply(terms.back(), ops[k], values[k + 1]);
      } else {
        addOps.push_back(ops[k]);
        terms.push_back(values[k + 1]);
      }
    }
    double result = terms.front();
    for (size_t k = 0; k < addOps.size(); ++k) result = Apply(result, addOps[k], terms[k + 1]);
    return result;
  }
};

// Values never go back into text between steps, so a negative or exponent result of a
// parenthesised part stays one operand. Levels are kept on a stack of our own: deep nesting
// cannot exhaust the call stack.
std::optional<std::string> Evaluate(std::string_view operation, const std::string& s, bool parentheses) {
  auto fail = [&](std::string_view why) {
    LogFailure(operation, why, s);
    return std::nullopt;
  };
  // Without parentheses support a bracket is an ordinary character, so it ends up inside an
  // operand and fails there as not a number.
  auto isBracket = [parentheses](char c) { return parentheses && (c == '(' || c == ')'); };

  // The first level is the whole expression and is never popped; each "(" adds one above it.
  std::vector<Group> levels(1);
  bool expectOperand = true;
  // While this stays false the input is returned as written, so "1.50" keeps its zero. Brackets
  // alone do not set it: "(1.50)" also gives "1.50".
  bool computed = false;  // anything beyond one operand as written
  std::string_view lone;  // the text of the first operand
  bool haveOperand = false;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    Group& level = levels.back();
    if (expectOperand) {
      // A sign is accepted once and only before a level's first operand, so "--2" and "2*-3" are
      // refused as missing an operand.
      if (c == '-' && level.values.empty() && !level.negate) {
        level.negate = true;
        computed = true;
        ++i;
      } else if (parentheses && c == '(') {
        // Adding a level may move the vector's storage, so the reference taken above must not be
        // used after this. A pending "-" stays with the outer level until the bracket's value is
        // pushed.
        levels.emplace_back();
        ++i;
      } else if (c == ')' && parentheses && levels.size() == 1) {
        return fail("\")\" without \"(\"");
      } else if (IsOperator(c) || isBracket(c)) {
        return fail(std::string("missing operand before \"") + c + "\"");
      } else {
        size_t end = i;
        while (end < s.size() && !IsOperator(s[end]) && !isBracket(s[end])) ++end;
        std::string_view text = std::string_view(s).substr(i, end - i);
        std::optional<double> value = ParseNumber(text);
        if (!value) return fail("\"" + std::string(text) + "\" is not a number");
        if (haveOperand) computed = true;
        lone = text;
        haveOperand = true;
        level.Push(*value);
        expectOperand = false;
        i = end;
      }
    } else if (IsOperator(c)) {
      level.ops.push_back(c);
      computed = true;
      expectOperand = true;
      ++i;
    } else if (parentheses && c == ')') {
      if (levels.size() == 1) return fail("\")\" without \"(\"");
      // No operand is awaited here, so the level is complete enough to reduce. The value is taken
      // before the pop destroys the level, and it then counts as one operand of the level below.
      double value = level.Reduce();
      levels.pop_back();
      levels.back().Push(value);
      ++i;
    } else {
      // Reached when something other than an operator or ")" follows a finished operand, as in
      // "(1)2".
      return fail(std::string("missing operator before \"") + c + "\"");
    }
  }
  if (expectOperand) return fail(s.empty() ? "empty expression" : "missing operand at the end");
  if (levels.size() > 1) return fail("\"(\" without \")\"");
  if (!computed) return std::string(lone);
  return Format(levels.front().Reduce());
}

std::string TwoOperands(std::string_view operation, const std::string& a, char op, const std::string& b) {
  std::optional<double> left = ParseNumber(a);
  std::optional<double> right = ParseNumber(b);
  if (!left || !right) {
    // When both operands are bad, the message names the left one.
    LogFailure(operation, "\"" + (left ? b : a) + "\" is not a number", a + " " + op + " " + b);
    return "";
  }
  return Format(Apply(*left, op, *right));
}

}  // namespace

std::string MakeJjcc::addMake(const std::string& a, const std::string& b) {
  VEYRUN_HOTFIX(&MakeJjcc::addMake, a, b);
  return TwoOperands("addMake", a, '+', b);
}

std::string MakeJjcc::reduceMake(const std::string& a, const std::string& b) {
  VEYRUN_HOTFIX(&MakeJjcc::reduceMake, a, b);
  return TwoOperands("reduceMake", a, '-', b);
}

std::string MakeJjcc::multipliedMake(const std::string& a, const std::string& b) {
  VEYRUN_HOTFIX(&MakeJjcc::multipliedMake, a, b);
  return TwoOperands("multipliedMake", a, '*', b);
}

std::string MakeJjcc::divideMake(const std::string& a, const std::string& b) {
  VEYRUN_HOTFIX(&MakeJjcc::divideMake, a, b);
  return TwoOperands("divideMake", a, '/', b);
}

std::string MakeJjcc::yunsuanjibie(const std::string& s) {
  VEYRUN_HOTFIX(&MakeJjcc::yunsuanjibie, s);
  return Evaluate("yunsuanjibie", s, false).value_or("");
}

std::string MakeJjcc::sizeyunsuan(const std::string& s) {
  VEYRUN_HOTFIX(&MakeJjcc::sizeyunsuan, s);
  return Evaluate("sizeyunsuan", s, true).value_or("");
}

}  // namespace Veyrun
