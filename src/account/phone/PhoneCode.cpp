/*
 * Shared helpers behind the phone screens, built round one time stamp in the DataPool. MarkSent
 * writes it, and LockTip and SecondsLeft derive the resend lock from it, so a code sent from one
 * screen also locks the others. Send starts a GET, waits for it and hands back a parsed reply or
 * nothing, with the failure already reported. CodeRequest wraps such a request and keeps the code
 * button off while it lives.
 */
#include "account/phone/PhoneCode.h"

#include <nlohmann/json.hpp>

#include "account/LoginGet.h"
#include "account/LoginService.h"
#include "account/LoginUrl.h"
#include "core/DataPool.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace Veyrun::PhoneCode {

using Engine::Debug;

// A code sent at 100 s leaves 29 at 130.5 s: 100 + 60 - 130.5 is 29.5, and the cast drops the
// half. Without a DataPool the -60 cancels the lock length, so the result never rises above zero.
int32_t SecondsLeft() {
  const float codeTime = DataPool::instance ? DataPool::instance->codeTime : -kLockSeconds;
  return static_cast<int32_t>(codeTime + kLockSeconds - Engine::Time::time());
}

std::optional<std::string> LockTip() {
  const float codeTime = DataPool::instance ? DataPool::instance->codeTime : -kLockSeconds;
  if (Engine::Time::time() - codeTime > kLockSeconds) return std::nullopt;
  return std::to_string(SecondsLeft()) + "秒后才能再次接收验证码。";
}

void MarkSent() {
  if (DataPool::instance) DataPool::instance->codeTime = Engine::Time::time();
}

bool IsPhoneNumber(std::string_view text) {
  if (text.size() != 11) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Steps from one character start to the next, so "密码12" counts 4 although it takes 8 bytes.
size_t Characters(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += Ui::Utf8Length(text, at)) ++count;
  return count;
}

void ShowTip(std::string_view text) { UIManagerSeam::Get().CreateTipsPanel(text); }

std::string ValueOf(const Engine::Ref<Ui::Input>& input) { return input ? input->value() : std::string(); }

void EnableButton(const Engine::Ref<Engine::GameObject>& object, bool enabled) {
  if (Engine::GameObject* go = object.Get())
    if (Ui::Button* button = go->GetComponent<Ui::Button>()) button->isEnabled = enabled;
}

CodeRequest::CodeRequest(Engine::GameObject* button, bool* requested) : button_(button), requested_(requested) {
  *requested_ = true;
  EnableButton(button_, false);
}

// The flag belongs to the screen, which holds the button: gone with it, it is not touched.
CodeRequest::~CodeRequest() {
  if (!button_) return;
  EnableButton(button_, true);
  *requested_ = false;
}

namespace {

// The reply of a finished GET; none when it failed or is not an object with a "code" text.
std::optional<Json> Reply(const Net::WebRequest& done, const LoginRequest& request) {
  const std::string path = LoginUrl::ForLog(request);
  if (!done.error().empty()) {
    const std::string error = LoginService::ErrorForPlayer(done.error());
    Debug::LogError("login request " + path + " failed: " + error);
    ShowTip(error);
    return std::nullopt;
  }
  return LoginGet::Read(done, "PhoneCode", path);
}

}  // namespace

Engine::Routine Send(std::string url, const LoginRequest* request, std::optional<Json>* reply) {
  std::unique_ptr<Net::WebRequest> get = LoginService::StartGet(std::move(url), 1u << 20);
  // The request is owned by this routine's frame, so it outlives the wait that polls it through
  // the plain pointer. `request` and `reply` are plain pointers too and must stay valid until the
  // routine ends.
  Net::WebRequest* pending = get.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  *reply = Reply(*pending, *request);
}

std::optional<std::string> Text(const Json& reply, const char* key, std::string_view what) {
  auto it = reply.find(key);
  if (it != reply.end() && it->is_string()) return it->get<std::string>();
  Debug::LogError(std::string(what) + ": the reply's \"" + key + "\" is " +
                  (it == reply.end() ? "missing" : "not text") + "; ignored");
  return std::nullopt;
}

}  // namespace Veyrun::PhoneCode
