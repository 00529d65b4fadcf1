#pragma once
// The login server's requests, one row per request form, and the one builder of their
// addresses: base + path + "?" + the keys in the row's order. Every key and value is
// percent-encoded (UTF-8 bytes, everything but the unreserved characters of RFC 3986), so a
// value can never add, end or rewrite a key; "sign" and "keyTime" take the signature where the
// row names them.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Veyrun {

// The six-character sign of a time stamp in whole seconds, and that stamp.
struct LoginSignature {
  std::string sign;
  int64_t keyTime = 0;
};

// How a signed request makes its sign where it differs from the account login's: the time
// stamp as whole seconds, or rounded through a single-precision number (a multiple of 128 at
// present-day times); the current key or the built-in key code; the time stamp's digits or the
// "codedata" value signed; the sign's letters in upper or lower case.
struct LoginSigning {
  enum class Time { WholeSeconds, RoundedSeconds };
  enum class Key { Current, BuiltIn };
  Time time = Time::WholeSeconds;
  Key key = Key::Current;
  bool signsCodedata = false;
  bool lowerCase = false;
};

struct LoginRequest {
  std::string_view path;  // "" for the account login, whose query follows the base itself
  std::span<const std::string_view> keys;
  // Whether the keys hold "sign" and "keyTime".
  bool Signed() const;
  LoginSigning signing{};
};

namespace LoginRequests {

namespace Keys {
inline constexpr std::string_view kLogin[] = {"nickName", "password", "quickReg", "sign", "keyTime"};
inline constexpr std::string_view kRegisterOnPlatform[] = {"nickName", "password", "quickReg",
                                                           "sign",     "keyTime",  "plat"};
inline constexpr std::string_view kRealName[] = {"nickName", "sfz", "trueName", "year", "sign", "keyTime"};
inline constexpr std::string_view kCancellation[] = {"nickName", "password", "operate", "sign", "keyTime"};
inline constexpr std::string_view kRoleRecord[] = {"nickName", "serverId", "level", "userName"};
inline constexpr std::string_view kSignatureOnly[] = {"sign", "keyTime"};
inline constexpr std::string_view kPhoneCodeAsk[] = {"MOBILE", "sign", "keyTime", "operate"};
inline constexpr std::string_view kPhoneCodeUse[] = {"MOBILE", "keyTime", "operate", "codedata", "sign"};
inline constexpr std::string_view kPhoneRegister[] = {"MOBILE", "CODE", "password", "sign", "keyTime", "plat"};
inline constexpr std::string_view kVisitorPhone[] = {"MOBILE", "CODE", "password", "nickName", "sign", "keyTime"};
inline constexpr std::string_view kPasswordReset[] = {"MOBILE", "CODE", "password", "sign", "keyTime"};
inline constexpr std::string_view kAdPhoneAsk[] = {"nickName", "MOBILE", "sign", "keyTime", "operate"};
inline constexpr std::string_view kAdPhoneUse[] = {"nickName", "MOBILE", "keyTime", "operate", "codedata", "sign"};
inline constexpr std::string_view kAdPhoneCheck[] = {"nickName", "MOBILE", "CODE", "sign", "keyTime"};
}  // namespace Keys

// Account login or registration ("quickReg" "login" or "reg"); reply "login" or "reg".
inline constexpr LoginRequest kLogin{"", Keys::kLogin};
// The account entry's registration of a platform account names the channel behind the rest.
inline constexpr LoginRequest kRegisterOnPlatform{"", Keys::kRegisterOnPlatform};
// The server clock before any logic-server connection; reply "GetServerTime".
inline constexpr LoginRequest kServerTime{"/ServerTime", {}};
inline constexpr LoginRequest kRealName{"/ShiMingRenZheng", Keys::kRealName};
// "operate" 1 asks for the account's cancellation, 2 withdraws it.
inline constexpr LoginRequest kCancellation{"/ZhuXiao", Keys::kCancellation};
// Unsigned: the role record of a server.
inline constexpr LoginRequest kRoleRecord{"/JiLu", Keys::kRoleRecord};
inline constexpr LoginRequest kVisitor{"/YouKeReg", Keys::kSignatureOnly};
// The phone-code steps sign a rounded time stamp; the registration's take the built-in key.
inline constexpr LoginSigning kCodeAsk{LoginSigning::Time::RoundedSeconds, LoginSigning::Key::BuiltIn};
inline constexpr LoginSigning kCodeUse{LoginSigning::Time::RoundedSeconds, LoginSigning::Key::BuiltIn, true, true};
inline constexpr LoginSigning kResetCodeAsk{LoginSigning::Time::RoundedSeconds, LoginSigning::Key::Current};
inline constexpr LoginSigning kResetCodeUse{LoginSigning::Time::RoundedSeconds, LoginSigning::Key::Current, true, true};
inline constexpr LoginRequest kPhoneRegisterCodeAsk{"/LoginMobileYanZheng", Keys::kPhoneCodeAsk, kCodeAsk};
inline constexpr LoginRequest kPhoneRegisterCodeUse{"/LoginMobileYanZheng", Keys::kPhoneCodeUse, kCodeUse};
inline constexpr LoginRequest kPhoneRegister{"/LoginMobileCheck", Keys::kPhoneRegister};
inline constexpr LoginRequest kVisitorPhone{"/YouKePhoneCheck", Keys::kVisitorPhone};
inline constexpr LoginRequest kPasswordResetCodeAsk{"/FindMobileMiMa", Keys::kPhoneCodeAsk, kResetCodeAsk};
inline constexpr LoginRequest kPasswordResetCodeUse{"/FindMobileMiMa", Keys::kPhoneCodeUse, kResetCodeUse};
inline constexpr LoginRequest kPasswordReset{"/FindMobileCheck", Keys::kPasswordReset};
// The phone reward's code steps sign whole seconds with the built-in key; the confirmation signs
// the code's data in lower case. Its check signs as the account login does.
inline constexpr LoginSigning kAdCodeAsk{LoginSigning::Time::WholeSeconds, LoginSigning::Key::BuiltIn};
inline constexpr LoginSigning kAdCodeUse{LoginSigning::Time::WholeSeconds, LoginSigning::Key::BuiltIn, true, true};
inline constexpr LoginRequest kAdPhoneCodeAsk{"/GuangGaoPhoneYanZheng", Keys::kAdPhoneAsk, kAdCodeAsk};
inline constexpr LoginRequest kAdPhoneCodeUse{"/GuangGaoPhoneYanZheng", Keys::kAdPhoneUse, kAdCodeUse};
inline constexpr LoginRequest kAdPhoneCheck{"/GuangGaoPhoneCheck", Keys::kAdPhoneCheck};

}  // namespace LoginRequests

class LoginUrl {
 public:
  // `values` holds one value per key other than "sign" and "keyTime", in the row's order; a
  // signed row takes `signature`. A wrong count, or a signed row without a signature, is a
  // fault of the caller: logged, and "" returned so nothing is sent.
  static std::string Make(std::string_view base, const LoginRequest& request,
                          std::initializer_list<std::string_view> values, const LoginSignature* signature = nullptr);
  // Every byte outside A–Z, a–z, 0–9 and "-._~" as "%XX" (upper-case hex).
  static std::string Encode(std::string_view text);
  // What a log line may say of a request: its path ("/" for the account login), never the query.
  static std::string ForLog(const LoginRequest& request);
};

}  // namespace Veyrun
