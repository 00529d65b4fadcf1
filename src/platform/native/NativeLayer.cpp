/*
 * Records what the engine sends to the native activity and lets handlers react to it. Outgoing
 * calls share one process-wide State: they look at its availability flag first, then append to a
 * record, and commands also go to a handler that runs inside the call. Incoming messages take a
 * separate path, which finds an engine object by name and touches none of that state.
 */
#include "platform/native/NativeLayer.h"

#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Native {
namespace {

struct State {
  bool available = true;
  std::vector<Command> sent;
  std::vector<std::string> calls;
  std::vector<HelperCall> helperCalls;
  std::function<void(const Command&)> handler;
  std::function<std::optional<std::string>(const Command&)> answers;
};

State& Native() {
  static State state;
  return state;
}

}  // namespace

bool NativeLayer::ActivityAvailable() { return Native().available; }
void NativeLayer::SetActivityAvailable(bool available) { Native().available = available; }

void NativeLayer::SendCommand(std::string_view command, std::string_view argument) {
  auto& s = Native();
  if (!s.available) return;
  s.sent.push_back({std::string(command), std::string(argument)});
  // The command is recorded before the handler runs, so the handler already finds it at the end of
  // SentCommands.
  if (s.handler) s.handler(s.sent.back());
}

std::optional<std::string> NativeLayer::Ask(std::string_view command, std::string_view argument) {
  auto& s = Native();
  if (!s.available) return std::nullopt;
  Command asked{std::string(command), std::string(argument)};
  s.sent.push_back(asked);
  // An unset handler, a handler without an answer and an unavailable activity look alike to the
  // caller; only the last leaves no record.
  return s.answers ? s.answers(asked) : std::nullopt;
}

void NativeLayer::CallActivity(std::string_view method) {
  auto& s = Native();
  if (!s.available) return;
  s.calls.emplace_back(method);
}

bool NativeLayer::CallHelper(std::string_view activityClass, std::string_view helper, std::string_view method,
                             std::string_view first, std::string_view second) {
  auto& s = Native();
  if (!s.available) return false;
  Engine::Debug::Log("native: " + std::string(activityClass) + ".instance." + std::string(helper) + "." +
                     std::string(method) + " (texts of " + std::to_string(first.size()) + " and " +
                     std::to_string(second.size()) + " bytes)");
  s.helperCalls.push_back(
      {std::string(activityClass), std::string(helper), std::string(method), std::string(first), std::string(second)});
  return true;
}

// References to the live records, not snapshots: later calls add to them and Reset empties them.
const std::vector<Command>& NativeLayer::SentCommands() { return Native().sent; }
const std::vector<std::string>& NativeLayer::ActivityCalls() { return Native().calls; }
const std::vector<HelperCall>& NativeLayer::HelperCalls() { return Native().helperCalls; }
void NativeLayer::SetCommandHandler(std::function<void(const Command&)> handler) {
  Native().handler = std::move(handler);
}
void NativeLayer::SetAnswerHandler(std::function<std::optional<std::string>(const Command&)> handler) {
  Native().answers = std::move(handler);
}
// A fresh State also drops both handlers and makes the activity available again, so set handlers
// after this call.
void NativeLayer::Reset() { Native() = State{}; }

bool NativeLayer::DeliverToObject(std::string_view objectName, std::string_view method, std::string_view text) {
  Engine::GameObject* target = Engine::GameObject::Find(objectName);
  if (!target) {
    Engine::Debug::LogWarning("native message " + std::string(method) + ": no object named " + std::string(objectName));
    return false;
  }
  // False can mean a missing object or a false result from SendMessage; only the first is logged
  // here.
  return target->SendMessage(method, text);
}

}  // namespace Veyrun::Native
