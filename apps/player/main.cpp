// veyrun-player: the desktop test player. Boots the login scene with the entry object headless,
// runs the frame loop until the game quits (or for --frames N) and prints the debug log.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "base/Settings.h"
#include "core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"

namespace {

using namespace Veyrun;

std::atomic<bool> interrupted{false};

struct Options {
  long frames = -1;
  std::string config;
  std::string prefs;
};

void Usage() {
  std::cout << "usage: veyrun-player [--frames N] [--config FILE] [--prefs FILE]\n"
               "  --frames N     run N frames of 1/60 s as fast as possible, then quit\n"
               "  --config FILE  settings file (default: ./veyrun.conf when present)\n"
               "  --prefs FILE   player-preferences store (default: the prefs.path setting)\n";
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--frames") {
      const char* v = value();
      if (!v) return false;
      options.frames = std::strtol(v, nullptr, 10);
      if (options.frames < 0) return false;
    } else if (arg == "--config") {
      const char* v = value();
      if (!v) return false;
      options.config = v;
    } else if (arg == "--prefs") {
      const char* v = value();
      if (!v) return false;
      options.prefs = v;
    } else {
      return false;
    }
  }
  return true;
}

void PrintLog(Engine::LogType type, std::string_view text) {
  const char* tag = "log";
  switch (type) {
    case Engine::LogType::Log: tag = "log"; break;
    case Engine::LogType::Warning: tag = "warning"; break;
    case Engine::LogType::Error: tag = "error"; break;
    case Engine::LogType::Exception: tag = "exception"; break;
  }
  std::cout << "[" << tag << "] " << text << "\n";
}

void RegisterScenes() {
  Engine::SceneManager::RegisterScene("StartScene", [](Engine::Scene&) {
    Engine::GameObject* entry = Engine::GameObject::Create("GameMain");
    entry->AddComponent<GameMain>();
  });
  Engine::SceneManager::RegisterScene("RestartScene", [](Engine::Scene&) {
    Engine::Debug::Log("RestartScene loaded; the login screen comes with the account layer");
  });
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  Engine::Debug::AddSink(PrintLog);
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });

  Settings& settings = Settings::Current();
  if (!options.config.empty()) {
    if (!settings.LoadFile(options.config)) return 1;
  } else if (std::filesystem::exists("veyrun.conf")) {
    settings.LoadFile("veyrun.conf");
  }
  Engine::Debug::Log("settings:\n" + settings.Describe());

  std::string prefsPath = options.prefs.empty() ? settings.Get("prefs.path") : options.prefs;
  if (auto store = Store::PrefsStore::Open(prefsPath)) Store::PlayerPrefs::Use(std::move(store));
  int saveHook = Engine::Player::AddEndOfFrameHook(
      [] { Store::PlayerPrefs::Current().SaveIfDue(Engine::Time::realtimeSinceStartupAsDouble()); });

  RegisterScenes();
  Engine::Player::Boot("StartScene");

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (interrupted || Engine::Application::quitRequested()) break;
    if (options.frames >= 0) {
      Engine::Player::Step(1.0 / 60.0);
      continue;
    }
    int fps = Engine::Application::targetFrameRate() > 0 ? Engine::Application::targetFrameRate() : 60;
    auto due = last + std::chrono::microseconds(1000000 / fps);
    std::this_thread::sleep_until(due);
    auto now = Clock::now();
    Engine::Player::Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }

  Engine::Debug::Log("quitting after " + std::to_string(Engine::Time::frameCount()) + " frames");
  Engine::Player::Shutdown();
  Engine::Player::RemoveEndOfFrameHook(saveHook);
  Store::PlayerPrefs::Save();
  return 0;
}
