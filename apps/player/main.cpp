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
#include "battle/BattleServices.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/lua/LuaRuntime.h"
#include "framework/lua/PackageScriptAssets.h"
#include "models/ModelFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "tables/TablesInstall.h"
#include "ui/common/UiCommon.h"

namespace {

using namespace Veyrun;

std::atomic<bool> interrupted{false};

struct Options {
  long frames = -1;
  std::string config;
  std::string prefs;
  // Development builds: straight to a logic server, skipping the login server.
  std::string logicIp;
  int32_t logicPort = 0;
  std::string login;
};

void Usage() {
  std::cout << "usage: veyrun-player [--frames N] [--config FILE] [--prefs FILE]\n"
               "  --frames N     run N frames of 1/60 s as fast as possible, then quit\n"
               "  --config FILE  settings file (default: ./veyrun.conf when present)\n"
               "  --prefs FILE   player-preferences store (default: the prefs.path setting)\n"
#if VEYRUN_DEV_TOOLS
               "  --logic ws[s]://HOST:PORT  connect to this logic server at start, without the login server;\n"
               "                 every dispatched response code is logged\n"
               "  --login NAME   login name for --logic\n"
#endif
      ;
}

#if VEYRUN_DEV_TOOLS
// "ws://host:port" → logicIp "ws://host", logicPort port.
bool ParseLogic(std::string_view url, Options& options) {
  size_t scheme = url.find("://");
  size_t colon = url.rfind(':');
  if (scheme == std::string_view::npos || colon == std::string_view::npos || colon <= scheme + 3) return false;
  std::string_view head = url.substr(0, scheme);
  if (head != "ws" && head != "wss") return false;
  std::string port(url.substr(colon + 1));
  char* end = nullptr;
  long value = std::strtol(port.c_str(), &end, 10);
  if (port.empty() || *end != '\0' || value < 1 || value > 65535) return false;
  options.logicIp = std::string(url.substr(0, colon));
  options.logicPort = static_cast<int32_t>(value);
  return true;
}
#endif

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
#if VEYRUN_DEV_TOOLS
    } else if (arg == "--logic") {
      const char* v = value();
      if (!v || !ParseLogic(v, options)) return false;
    } else if (arg == "--login") {
      const char* v = value();
      if (!v) return false;
      options.login = v;
#endif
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
  Engine::SceneManager::RegisterScene("PreLoadScene", [](Engine::Scene&) {
    Engine::Debug::Log("PreLoadScene loaded for " + GameMain::CurLoadLevelName +
                       "; the loading screen comes with the account layer");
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

  Tables::Install();
  Models::Install();
  Battle::Install();
  LuaRuntime::Install();
  PackageScriptAssets::Install();
  UiCommon::Install();
  RegisterScenes();
  Engine::Player::Boot("StartScene");
  bool realTime = options.frames < 0;
#if VEYRUN_DEV_TOOLS
  if (!options.logicIp.empty()) {
    GameMain* main = GameMain::instance.Get();
    DataPool::traceDispatch = true;
    main->dataPool->logicIp = options.logicIp;
    main->dataPool->logicPort = options.logicPort;
    main->loginName = options.login;
    main->LinkServer(false);
    realTime = true;  // the server answers in real time
  }
#endif

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (interrupted || Engine::Application::quitRequested()) break;
    if (!realTime) {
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
