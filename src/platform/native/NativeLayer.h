#pragma once
// The phone's native application layer as the client sees it, standing in on the desktop.
//
// Outgoing: commands (a name and one text) handed to the native main activity, and plain
// method calls on it (ExitGame). On the desktop they are recorded and passed to a handler a
// host or test can set. Incoming: the native layer's message call, which delivers one text
// to a method of a named engine object on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Native {

struct Command {
  std::string name;
  std::string argument;
};

// A method with two texts on a helper object that the main activity holds in a field.
struct HelperCall {
  std::string activityClass;
  std::string helper;
  std::string method;
  std::string first;
  std::string second;
};

class NativeLayer {
 public:
  // Whether a native activity is there to receive commands; without one they are dropped.
  static bool ActivityAvailable();
  static void SetActivityAvailable(bool available);

  // setExternalInterfaces(command, argument) on the activity.
  static void SendCommand(std::string_view command, std::string_view argument);
  // A command the native layer answers at once, such as a keystore read; recorded like the
  // others. On the desktop the answer handler gives the answer; none without one.
  static std::optional<std::string> Ask(std::string_view command, std::string_view argument);
  // A method without arguments on the activity, such as "ExitGame".
  static void CallActivity(std::string_view method);
  // The static "instance" of `activityClass`, its field `helper`, and that object's `method`
  // with two texts. False, and nothing called, without an instance. The desktop logs the call
  // by name (the texts may carry account data, so only their sizes) and records it.
  static bool CallHelper(std::string_view activityClass, std::string_view helper, std::string_view method,
                         std::string_view first, std::string_view second);

  static const std::vector<Command>& SentCommands();
  static const std::vector<std::string>& ActivityCalls();
  static const std::vector<HelperCall>& HelperCalls();
  static void SetCommandHandler(std::function<void(const Command&)> handler);
  static void SetAnswerHandler(std::function<std::optional<std::string>(const Command&)> handler);
  static void Reset();

  // The native side calling `method` of the engine object named `objectName` with `text`.
  static bool DeliverToObject(std::string_view objectName, std::string_view method, std::string_view text);
};

}  // namespace Veyrun::Native
