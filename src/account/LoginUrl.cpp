/*
 * Turns a request row and its values into one address, or into an empty text when they do not fit
 * together. Make walks the row's keys once, drawing the sign and keyTime from the signature and
 * the rest from the caller's values in order. A mismatch is logged by path alone, so no value
 * reaches the log.
 */
#include "account/LoginUrl.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/OutsideText.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

// Both keys are needed; a row naming just one is unsigned, and Make then takes that key's value
// from the caller.
bool LoginRequest::Signed() const {
  return std::find(keys.begin(), keys.end(), "sign") != keys.end() &&
         std::find(keys.begin(), keys.end(), "keyTime") != keys.end();
}

std::string LoginUrl::Encode(std::string_view text) {
  VEYRUN_HOTFIX(&LoginUrl::Encode, text);
  return EscapeForUrl(text);
}

std::string LoginUrl::ForLog(const LoginRequest& request) {
  VEYRUN_HOTFIX(&LoginUrl::ForLog, request);
  return request.path.empty() ? "/" : std::string(request.path);
}

std::string LoginUrl::Make(std::string_view base, const LoginRequest& request,
                           std::initializer_list<std::string_view> values, const LoginSignature* signature) {
  VEYRUN_HOTFIX(&LoginUrl::Make, base, request, values, signature);
  const bool isSigned = request.Signed();
  // kLogin has five keys, so it wants 3 values. The check on this count also keeps `value` from
  // running past the list in the loop.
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
