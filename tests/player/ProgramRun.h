#pragma once
// Programs of this build run as child processes by the player's tests, their standard output
// and error going to files of a test folder.

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Veyrun::Testing {

struct Outcome {
  int exit = -1;  // -1 when it did not exit by itself
  std::string out;
  std::string err;
};

class ChildProgram {
 public:
  // Starts argv[0] in `dir` with stdout and stderr to `stem`.out and `stem`.err there; none, with
  // a test failure, when it cannot start.
  static std::optional<ChildProgram> Start(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                                           const std::string& stem);
  ChildProgram(ChildProgram&& other) noexcept;
  ChildProgram& operator=(ChildProgram&& other) noexcept;
  // A child still running is killed.
  ~ChildProgram();

  // Waits for the exit; past `limit` the child is killed and the outcome's exit is -1.
  Outcome Wait(std::chrono::seconds limit);
  // Sends the child `signal` (asking it to end) and waits for it.
  Outcome Stop(int signal = SIGTERM);
  // What it has written to stdout so far.
  std::string Output() const;

 private:
  ChildProgram(pid_t pid, std::filesystem::path out, std::filesystem::path err);
  Outcome Collect(int status) const;
  // Kills a child still running and waits for it.
  void Kill();

  pid_t pid_ = -1;
  std::filesystem::path out_;
  std::filesystem::path err_;
};

// A new folder below the temporary folder, removed with everything in it when the object goes;
// a test failure when it cannot be made.
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs the program to its end (at most `limit`).
Outcome RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                   std::chrono::seconds limit = std::chrono::seconds(120));

std::string ReadAll(const std::filesystem::path& path);

}  // namespace Veyrun::Testing
