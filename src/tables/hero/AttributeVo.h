#pragma once
// Attribute entries: an AttributeDefine code with a value and a per-level increment, and the
// guardian-star bonuses that apply from a level on.
//
// Table cells write lists of them as entries joined by "#", each entry its fields joined by
// "|": "code|value" or "code|value|increment" (pieces "" and "0" stand for nothing); bonus
// cells "level|code|value" (only empty pieces skipped). Server messages and battle records
// carry one entry as {"a": code, "b": value, "c": increment}.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

class AttributeVo {
 public:
  int32_t attLogic = 0;
  double attValue = 0;
  double addValue = 0;  // per level; the value at level L is attValue + addValue × L

  AttributeVo() = default;
  AttributeVo(int32_t logic, double value, double add = 0) : attLogic(logic), attValue(value), addValue(add) {}
  // Scaled by `xiShu` percent: each value × xiShu ÷ 100, multiplication first.
  AttributeVo(const AttributeVo& t_vo, double xiShu);
  // One cell entry; "" stays empty. A malformed entry is logged and stays empty.
  explicit AttributeVo(const std::string& str);
  // "a" an integer, "b" and "c" numbers, all three required; otherwise logged and left empty.
  explicit AttributeVo(const Json& obj);

  void ParseValue(int32_t al, int64_t av);
  // "b" and "c" written as reals.
  Json GetJsonData() const;

  // Malformed entries are skipped with a log line.
  static std::vector<AttributeVo> GetList(const std::string& str);

  // The strict forms the table reader uses: false with the reason at the first bad entry.
  static bool TryParse(std::string_view entry, AttributeVo& out, std::string* reason);
  static bool TryGetList(std::string_view str, std::vector<AttributeVo>& out, std::string* reason);
  static bool TryFromJson(const Json& obj, AttributeVo& out, std::string* reason);

  bool operator==(const AttributeVo&) const = default;
};

class ExtraAttributeVo {
 public:
  int32_t level = 0;
  int32_t attLogic = 0;
  float attValue = 0;

  ExtraAttributeVo() = default;
  ExtraAttributeVo(int32_t lv, int32_t logic, float value) : level(lv), attLogic(logic), attValue(value) {}
  // "level|code|value"; "" stays empty. A malformed bonus is logged and stays empty.
  explicit ExtraAttributeVo(const std::string& str);

  static std::vector<ExtraAttributeVo> GetList(const std::string& str);

  static bool TryParse(std::string_view entry, ExtraAttributeVo& out, std::string* reason);
  static bool TryGetList(std::string_view str, std::vector<ExtraAttributeVo>& out, std::string* reason);

  bool operator==(const ExtraAttributeVo&) const = default;
};

}  // namespace Veyrun
