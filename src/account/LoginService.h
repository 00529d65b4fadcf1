#pragma once
// The login server as the whole process reaches it: its base address (the setting "login.url",
// replaced by the update server's login-address file once it passes its check) and the request
// signature. The login scene's LoginManager uses it while it lives; later callers (the settings
// screen's cancellation, visitor binding, the role record) reach the server through it.
//
// Signature: keyTime is the server clock in whole seconds; the sign is characters 2 to 7 of the
// upper-case hex SHA-1 of DataPool's current key followed by keyTime in decimal. The key is the
// setting "net.keyCode" until the logic server sends its own (response 1006).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/LoginUrl.h"
#include "base/Json.h"
#include "models/services/ILoginManager.h"

namespace Veyrun::Net {
class WebRequest;
}

namespace Veyrun {

class LoginService final : public ILoginManager {
 public:
  static LoginService& Instance();

  // The base address: scheme, host and port, no final "/".
  std::string GetLoginUrl() override;
  std::string GetTestLoginUrl();
  // The six-character sign of `keyTime`.
  std::string GetLoginKey(int64_t keyTime);
  // The sign of the server clock's current second.
  LoginSignature GetSignature();
  // "&sign=" + the sign + "&keyTime=" + the second, for requests written by hand.
  std::string GetLoginKeyString();
  // The address of one request on the current base, signed now as its row signs when it is signed.
  std::string Url(const LoginRequest& request, std::initializer_list<std::string_view> values);

  // Takes the update server's login-address text (trimmed): only "http(s)://host[:port]"
  // (a single final "/" is dropped), and never http in place of a configured https. False, with
  // a log line saying why, when the address stays as it was.
  bool TakeLoginUrl(std::string_view text);
  // Why `url` is not a login-server base address; "" when it is one.
  static std::string WhyNotBase(std::string_view url);
  // The setting "login.timeoutSeconds".
  static std::chrono::seconds Timeout();

  // Back to the configured address (a new process, or a test).
  void Reset();

  // One GET with the login time-out and the configured authorities, of a reply up to
  // `maxBytes`; dropping it stops the request.
  static std::unique_ptr<Net::WebRequest> StartGet(std::string url, std::size_t maxBytes);
  // A reply's member as a text ("" when absent or not a text) and as a whole number.
  static std::string TextOf(const Json& reply, std::string_view key);
  static std::optional<int64_t> IntegerOf(const Json& reply, std::string_view key);

  // The sign and time stamp of the server clock's current second made as `signing` says;
  // `codedata` is the text signed by the rows that sign the code's data.
  LoginSignature Sign(const LoginSigning& signing, std::string_view codedata);
  // Whole seconds as a single-precision number holds them, back as a 32-bit integer.
  static int64_t RoundedSeconds(int64_t seconds);
  // What a player may read of a failed request: its text, with every address left out.
  static std::string ErrorForPlayer(std::string_view error);

 private:
  std::string loginUrl_;  // "" until first read from the setting
};

}  // namespace Veyrun
