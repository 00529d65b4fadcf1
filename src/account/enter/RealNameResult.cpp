/*
 * Writes the form's answer as JSON and reads fields back from the answers of the form and the
 * SDKs. The name is escaped on the way in and decoded on the way out, so the two sides must change
 * together, while the card number passes through unaltered. Readers return "" or none for a wrong
 * type.
 */
#include "account/enter/RealNameResult.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/OutsideText.h"

namespace Veyrun {
namespace {

std::string TextOf(const Json& result, const char* key) {
  if (!result.is_object()) return {};
  auto it = result.find(key);
  return it != result.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

Json RealNameResult::FromForm(std::string_view idCard, std::string_view name) {
  VEYRUN_HOTFIX(&RealNameResult::FromForm, idCard, name);
  Json result = Json::object();
  result["IdCard"] = std::string(idCard);
  result["RealName"] = EscapeForUrl(name);
  return result;
}

std::string RealNameResult::IdCard(const Json& result) {
  VEYRUN_HOTFIX(&RealNameResult::IdCard, result);
  return TextOf(result, "IdCard");
}

std::string RealNameResult::RealName(const Json& result) {
  VEYRUN_HOTFIX(&RealNameResult::RealName, result);
  return DecodeQueryValue(TextOf(result, "RealName"));
}

std::optional<int32_t> RealNameResult::Age(const Json& result) {
  VEYRUN_HOTFIX(&RealNameResult::Age, result);
  if (!result.is_object()) return std::nullopt;
  auto it = result.find("Age");
  if (it == result.end() || !it->is_number_integer()) return std::nullopt;
  // Compared at 64 bits before narrowing: 4294967314 would otherwise shrink to 18 and pass as an
  // age.
  const int64_t age = it->get<int64_t>();
  if (age < 0 || age > kMaxAge) return std::nullopt;
  return static_cast<int32_t>(age);
}

std::optional<std::string> RealNameResult::Status(const Json& result) {
  VEYRUN_HOTFIX(&RealNameResult::Status, result);
  if (!result.is_object()) return std::nullopt;
  auto it = result.find("Status");
  if (it == result.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::string RealNameResult::DecodeQueryValue(std::string_view text) {
  VEYRUN_HOTFIX(&RealNameResult::DecodeQueryValue, text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. "%E5"
    // becomes the one byte 14 * 16 + 5 = 229, and a Chinese character takes three such groups.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace Veyrun
