#pragma once
// What the phone screens share: the resend lock of SMS codes (DataPool.codeTime, the engine time
// of the last code sent, -60 at start so the first request may go at once), the phone-number
// check, the password length, and one login-server GET whose transport error the player reads as
// a tip (without the address). Codes, passwords and phone numbers never reach the log: log lines
// name the request's path only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun {

struct LoginRequest;

namespace Engine {
class GameObject;
}
namespace Ui {
class Input;
}

namespace PhoneCode {

inline constexpr float kLockSeconds = 60;

// Whole seconds left of the lock (fractions dropped); below 1 once it has run out.
int32_t SecondsLeft();
// n + "秒后才能再次接收验证码。" while 60 s or less have passed since the last code; none after.
std::optional<std::string> LockTip();
// A code was sent now.
void MarkSent();
// Exactly 11 ASCII digits.
bool IsPhoneNumber(std::string_view text);
// Characters of a UTF-8 text.
size_t Characters(std::string_view text);
void ShowTip(std::string_view text);

// The text of an input; "" without one.
std::string ValueOf(const Engine::Ref<Ui::Input>& input);
// A button that is off takes no clicks.
void EnableButton(const Engine::Ref<Engine::GameObject>& object, bool enabled);
// While a code request is on its way: the code button off and `requested` set; both undone when
// the request ends, however it ends (its routine stopped included).
class CodeRequest {
 public:
  CodeRequest(Engine::GameObject* button, bool* requested);
  ~CodeRequest();
  CodeRequest(const CodeRequest&) = delete;
  CodeRequest& operator=(const CodeRequest&) = delete;

 private:
  Engine::Ref<Engine::GameObject> button_;
  bool* requested_;
};

// One GET of `request`'s address, awaited by a screen's routine: `reply` gets a JSON object with
// a "code" text. A transport error is shown as its tip and a reply of another shape is logged;
// `reply` stays empty then.
Engine::Routine Send(std::string url, const LoginRequest* request, std::optional<Json>* reply);
// A text member, or none (logged under `what`, without the reply's values) when absent or not text.
std::optional<std::string> Text(const Json& reply, const char* key, std::string_view what);

// The account screen's inputs take the name and password (LoginPanel.ChangeUserName): the open
// screen's, or, with `open`, the screen opened for them when it is not open.
void FillAccountScreen(const std::string& name, const std::string& password, bool open);
// The login scene's account entry: hidden, or shown again for this build (NewLoginPanel.Init).
// Nothing outside the login scene.
void ShowAccountEntry(bool shown);

}  // namespace PhoneCode
}  // namespace Veyrun
