#pragma once
// Evaluates arithmetic given as text (the four operations and parentheses) and gives the value
// as text, for scripts. "*" and "/" bind before "+" and "-", each left to right; parentheses
// first. A "-" at the start of an expression or right after "(" is the sign of the operand
// after it. Malformed text (an empty or non-number operand, two operators in a row,
// unbalanced parentheses) gives "" and an error line; division by zero gives "inf", "-inf" or
// "nan". Results are the shortest text that reads back as the same double.

#include <string>

namespace Veyrun {

class MakeJjcc {
 public:
  static std::string addMake(const std::string& a, const std::string& b);
  static std::string reduceMake(const std::string& a, const std::string& b);
  static std::string multipliedMake(const std::string& a, const std::string& b);
  static std::string divideMake(const std::string& a, const std::string& b);
  // An expression without parentheses. A lone number comes back as it was written, here and
  // from sizeyunsuan.
  static std::string yunsuanjibie(const std::string& s);
  // An expression with parentheses.
  static std::string sizeyunsuan(const std::string& s);
};

}  // namespace Veyrun
