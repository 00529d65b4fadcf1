#include "account/LoginUrl.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

bool LoginRequest::Signed() const {
  return std::find(keys.begin(), keys.end(), "sign") != keys.end() &&
         std::find(keys.begin(), keys.end(), "keyTime") != keys.end();
}

std::string LoginUrl::Encode(std::string_view text) {
  VEYRUN_HOTFIX(&LoginUrl::Encode, text);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string LoginUrl::ForLog(const LoginRequest& request) {
  VEYRUN_HOTFIX(&LoginUrl::ForLog, request);
  return request.path.empty() ? "/" : std::string(request.path);
}

std::string LoginUrl::Make(std::string_view base, const LoginRequest& request,
                           std::initializer_list<std::string_view> values, const LoginSignature* signature) {
  VEYRUN_HOTFIX(&LoginUrl::Make, base, request, values, signature);
  const bool isSigned = request.Signed();
  const size_t wanted = request.keys.size() - (isSigned ? 2 : 0);
  if (values.size() != wanted || (isSigned && !signature)) {
    Engine::Debug::LogError("LoginUrl: request " + ForLog(request) + " wants " + std::to_string(wanted) + " values" +
                            (isSigned ? " and a signature" : "") + "; not sent");
    return {};
  }
  std::string url(base);
  url += request.path;
  const std::string_view* value = values.begin();
  char separator = '?';
  for (std::string_view key : request.keys) {
    std::string text;
    if (isSigned && key == "sign") {
      text = Encode(signature->sign);
    } else if (isSigned && key == "keyTime") {
      text = std::to_string(signature->keyTime);
    } else {
      text = Encode(*value++);
    }
    url += separator;
    url += Encode(key);
    url += '=';
    url += text;
    separator = '&';
  }
  return url;
}

}  // namespace Veyrun
