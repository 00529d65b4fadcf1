#pragma once
// The desktop player's command line: strict parsing into Options, with the bad argument named,
// and warnings for flags that would have no effect. Nothing here touches the game.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::PlayerHost {

// Exit codes of the player.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file or store the run needs is unusable
inline constexpr int kExitUsage = 2;    // a bad command line

// How the headless player answers the confirm dialogs (development builds).
enum class Answer { None, OK, Cancel };

struct Options {
  bool help = false;
  // Frames of 1/60 s to run as fast as possible; -1 runs in real time until the game quits.
  int64_t frames = -1;
  std::string config;
  std::string prefs;
  // Development builds: straight to a logic server, skipping the login server.
  std::string logicIp;
  int32_t logicPort = 0;
  // Development builds: the name of that login, else of the login road walked from the first screen.
  std::string login;
  // Development builds: the login server's base address, kept for the whole run.
  std::string loginServer;
  Answer answer = Answer::None;
  // Seconds of game time a dialog stays open before it is answered.
  double answerDelay = 0;
  // Print the UI tree of the scene shown when the run ends.
  bool dumpUi = false;
  // Development builds: the road to walk (a name in the player's roads folder, or a file), and
  // whether it is walked in real time.
  std::string road;
  bool paced = false;
};

struct CommandLine {
  Options options;
  // Names the bad argument; empty when the line is usable.
  std::string error;
  std::vector<std::string> warnings;
};

// `args` without the program name.
CommandLine ParseCommandLine(std::span<const std::string_view> args);
std::string UsageText();
// The answer's button label, as the log shows it.
std::string_view AnswerLabel(Answer answer);

}  // namespace Veyrun::PlayerHost
