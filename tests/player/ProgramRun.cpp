/*
 * Runs a program as a child process with stdout and stderr sent to two files, and returns its exit
 * code and text. Start hands out a ChildProgram that owns the process; Wait or Stop ends it and
 * reads the files back, and RunProgram chains Start and Wait. A positive pid_ means a child not
 * yet reaped, and it becomes -1 once that is done, so a later Kill cannot hit another process that
 * got the same number.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace Veyrun::Testing {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ChildProgram::ChildProgram(pid_t pid, fs::path out, fs::path err)
    : pid_(pid), out_(std::move(out)), err_(std::move(err)) {}

ChildProgram::ChildProgram(ChildProgram&& other) noexcept
    : pid_(other.pid_), out_(std::move(other.out_)), err_(std::move(other.err_)) {
  // Without this the destructor of the moved-from object would kill the child.
  other.pid_ = -1;
}

ChildProgram& ChildProgram::operator=(ChildProgram&& other) noexcept {
  if (this == &other) return *this;
  // The child held so far must end first, or it would run on without an owner.
  Kill();
  pid_ = other.pid_;
  out_ = std::move(other.out_);
  err_ = std::move(other.err_);
  other.pid_ = -1;
  return *this;
}

ChildProgram::~ChildProgram() { Kill(); }

void ChildProgram::Kill() {
  // kill with 0 or -1 would signal a whole group of processes, this one included.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) == -1 && errno == EINTR) {
  }
  pid_ = -1;
}

std::optional<ChildProgram> ChildProgram::Start(const std::vector<std::string>& argv, const fs::path& dir,
                                                const std::string& stem) {
  // posix_spawn wants writable char pointers ending in a null one; they point into this copy,
  // which must not change before the call.
  std::vector<std::string> all = argv;
  std::vector<char*> args;
  for (std::string& a : all) args.push_back(a.data());
  args.push_back(nullptr);
  const std::string out = (dir / (stem + ".out")).string();
  const std::string err = (dir / (stem + ".err")).string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Added after the two opens, because a relative folder would otherwise be applied twice to their
  // paths.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return std::nullopt;
  }
  return ChildProgram(pid, out, err);
}

Outcome ChildProgram::Collect(int status) const {
  Outcome run;
  // A child ended by a signal has no exit code and gets -1.
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out_);
  run.err = ReadAll(err_);
  return run;
}

Outcome ChildProgram::Wait(std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (pid_ > 0) {
    // WNOHANG returns at once, so the loop can check the deadline between polls.
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return Collect(status);
    }
    if (done == -1 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the program did not end within " << limit.count() << " s; killed";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Kill();
  // Status 0 would decode as a clean exit, so the code is overwritten with -1; the output written
  // so far is kept.
  Outcome run = Collect(0);
  run.exit = -1;
  return run;
}

Outcome ChildProgram::Stop(int signal) {
  // The signal lets the program end by itself; Wait kills it if it has not done so after 10
  // seconds.
  if (pid_ > 0) kill(pid_, signal);
  return Wait(std::chrono::seconds(10));
}

std::string ChildProgram::Output() const { return ReadAll(out_); }

TempFolder::TempFolder(const std::string& stem) {
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()))
    path_ = pattern;
  else
    ADD_FAILURE() << "cannot make a folder " << pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

Outcome RunProgram(const std::vector<std::string>& argv, const fs::path& dir, std::chrono::seconds limit) {
  std::optional<ChildProgram> child = ChildProgram::Start(argv, dir, "run");
  // Start has already recorded the test failure.
  if (!child) return {};
  return child->Wait(limit);
}

}  // namespace Veyrun::Testing
