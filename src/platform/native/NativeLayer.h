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

  static const std::vector<Command>& SentCommands();
  static const std::vector<std::string>& ActivityCalls();
  static void SetCommandHandler(std::function<void(const Command&)> handler);
  static void SetAnswerHandler(std::function<std::optional<std::string>(const Command&)> handler);
  static void Reset();

  // The native side calling `method` of the engine object named `objectName` with `text`.
  static bool DeliverToObject(std::string_view objectName, std::string_view method, std::string_view text);
};

}  // namespace Veyrun::Native
