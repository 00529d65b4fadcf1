// veyrun-player: the desktop test player. Boots the login scene with the entry object headless,
// runs the frame loop until the game quits (or for --frames N) and prints the debug log.
// Development builds may serve the content server from a folder (a "file://" url.cdn), walk the
// road of steps (--road, --login) or go straight to a logic server (--logic); a run that names no
// server walks a road on stand-in servers it starts.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "account/LoginService.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/time/OffThread.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UiDump.h"
#include "player/DialogAnswerer.h"
#include "player/FolderServer.h"
#include "player/PlayerOptions.h"
#include "player/PlayerSetup.h"
#include "player/StandInRoad.h"
#include "player/road/RoadFile.h"
#include "player/road/RoadWalker.h"

namespace {

using namespace Veyrun;

std::atomic<bool> interrupted{false};

void PrintLog(Engine::LogType type, std::string_view text) {
  const char* tag = "log";
  switch (type) {
    case Engine::LogType::Log: tag = "log"; break;
    case Engine::LogType::Warning: tag = "warning"; break;
    case Engine::LogType::Error: tag = "error"; break;
    case Engine::LogType::Exception: tag = "exception"; break;
  }
  // Line by line, so a reader of a pipe or file sees each line as it happens and a crash loses none.
  std::cout << "[" << tag << "] " << text << std::endl;
}

// How long a text sent to a server counts as awaiting its answer when none comes.
constexpr std::chrono::milliseconds kAnswerWindow{250};

// Frames of 1/60 s of game time, in real time or as fast as the machine allows. Unpaced frames
// still go no faster than real time while the game waits on a server, which answers in real
// time: a reply that takes milliseconds must not arrive seconds of game time later.
void RunLoop(int64_t frames, bool realTime) {
  using Clock = std::chrono::steady_clock;
  constexpr double kFrame = 1.0 / 60.0;
  auto last = Clock::now();
  // While waiting: when the wait began, and the game time run since.
  bool waiting = false;
  Clock::time_point waitBegan = last;
  double waited = 0;
  for (int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
    if (interrupted || Engine::Application::quitRequested()) break;
    if (!realTime) {
      Engine::Player::Step(kFrame);
      if (!Engine::OffThread::Busy(kAnswerWindow)) {
        waiting = false;
        continue;
      }
      if (!waiting) {
        waiting = true;
        waitBegan = Clock::now();
        waited = 0;
      }
      waited += kFrame;
      std::this_thread::sleep_until(waitBegan + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(waited)));
      continue;
    }
    int fps = Engine::Application::targetFrameRate() > 0 ? Engine::Application::targetFrameRate() : 60;
    std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
    auto now = Clock::now();
    Engine::Player::Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Veyrun::PlayerHost;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(args);
  if (!line.error.empty()) {
    std::cerr << "veyrun-player: " << line.error << "\n" << UsageText();
    return kExitUsage;
  }
  if (line.options.help) {
    std::cout << UsageText();
    return kExitOk;
  }
  const Options& options = line.options;
  Engine::Debug::AddSink(PrintLog);
  for (const std::string& warning : line.warnings) Engine::Debug::LogWarning("veyrun-player: " + warning);
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });

  Settings& settings = Settings::Current();
  UseShippedPackages(settings);
  if (!LoadSettings(options, settings)) return kExitFailure;
  // A setting refused without a sound reading is a bad start, as a bad argument is.
  if (!settings.Refusals().empty()) {
    for (const std::string& refusal : settings.Refusals()) std::cerr << "veyrun-player: settings: " << refusal << "\n";
    return kExitUsage;
  }
#if VEYRUN_DEV_TOOLS
  if (!options.loginServer.empty()) {
    if (std::string why = LoginService::WhyNotBase(options.loginServer); !why.empty()) {
      std::cerr << "veyrun-player: --login-server: " << why << "\n";
      return kExitUsage;
    }
  }
#endif
#if VEYRUN_DEV_TOOLS
  // The road of the run: the one named, else the first session on the stand-ins (a run that
  // names no server) and the login road under a login name.
  const bool onStandIns = NamesNoServer(options, settings);
  std::unique_ptr<Road> road;
  // The account the road logs in, with the test login's password.
  const RoadWords words{options.login.empty() ? StandInRoad::kLogin : options.login,
                        settings.Get("login.platformPassword")};
  if (options.logicIp.empty() && (!options.road.empty() || !options.login.empty() || onStandIns)) {
    road = std::make_unique<Road>();
    const std::string name = !options.road.empty() ? options.road : onStandIns ? kDefaultRoad : kLoginRoad;
    std::string why;
    if (!LoadRoad(name, RoadFolder(), words, *road, &why)) {
      std::cerr << "veyrun-player: --road: " << why << "\n";
      return kExitUsage;
    }
  }
  std::unique_ptr<StandInRoad> standIns;
  std::string loginServer = options.loginServer;
  std::string prefsPath = options.prefs;
  if (onStandIns) {
    std::string why;
    const auto cancelled = [] { return interrupted.load(); };
    standIns = StandInRoad::Start(settings, cancelled, &why);
    if (!standIns) {
      Engine::Debug::LogError("veyrun-player: no server is named, and the stand-ins did not start: " + why);
      return kExitFailure;
    }
    Engine::Debug::Log("veyrun-player: no server is named: the road runs on the stand-ins, the login server (pid " +
                       std::to_string(standIns->loginServer().pid()) + ") at " + standIns->loginUrl() +
                       " and the logic server (pid " + std::to_string(standIns->logicServer().pid()) +
                       ") at ws://127.0.0.1:" + std::to_string(standIns->logicServer().port()));
    settings.Set("url.cdn", standIns->contentSetting());
    loginServer = standIns->loginUrl();
    // A new player: the preferences of the run start empty, unless a store is named.
    if (prefsPath.empty() && !settings.Has("prefs.path")) prefsPath = standIns->prefsPath().string();
  }
  Options opened = options;
  opened.prefs = prefsPath;
  auto store = OpenPrefs(opened, settings);
#else
  auto store = OpenPrefs(options, settings);
#endif
  if (!store) return kExitFailure;
#if VEYRUN_DEV_TOOLS
  if (!loginServer.empty()) {
    settings.Set("login.url", loginServer);
    settings.Set("login.fixedUrl", "true");
  }
  // The game speaks HTTP to its content server: a folder is served on this machine in its place.
  std::unique_ptr<FolderServer> contentServer;
  if (auto folder = ContentFolderOf(settings.Get("url.cdn"))) {
    std::string why;
    contentServer = FolderServer::Start(*folder, &why);
    if (!contentServer) {
      Engine::Debug::LogError("veyrun-player: url.cdn: " + EscapeForLog(why));
      return kExitFailure;
    }
    settings.Set("url.cdn", contentServer->url());
    Engine::Debug::Log("veyrun-player: the content folder " + EscapeForLog(folder->string()) + " is served at " +
                       contentServer->url());
  }
#endif
  Engine::Debug::Log("settings:\n" + settings.Describe());
  Store::PlayerPrefs::Use(std::move(store));
  int saveHook = Engine::Player::AddEndOfFrameHook(
      [] { Store::PlayerPrefs::Current().SaveIfDue(Engine::Time::realtimeSinceStartupAsDouble()); });

  ConfigureEngine();
  InstallScope layers = InstallLayers();
  if (options.logicIp.empty())
#if VEYRUN_DEV_TOOLS
    RegisterLoginScenes(!road);
#else
    RegisterLoginScenes(true);
#endif
  else
    RegisterScenes();
  Engine::Player::Boot("StartScene");
  bool realTime = options.frames < 0;
#if VEYRUN_DEV_TOOLS
  DialogAnswerer answerer(options.answer, options.answerDelay);
  if (!options.logicIp.empty()) {
    GameMain* main = GameMain::instance.Get();
    DataPool::traceDispatch = true;
    main->dataPool->logicIp = options.logicIp;
    main->dataPool->logicPort = options.logicPort;
    main->loginName = options.login;
    main->LinkServer(false);
    realTime = true;  // the server answers in real time
  }
  // What the logic server refuses shows in the player's log as it happens.
  const int relayHook =
      standIns ? Engine::Player::AddEndOfFrameHook([&standIns] { standIns->RelayWarnings(); }) : -1;
  std::unique_ptr<RoadWalker> walker;
  if (road) {
    walker = std::make_unique<RoadWalker>(std::move(*road), std::cout);
    if (standIns)
      walker->SetCutter([&standIns](const std::string& when, int32_t code, std::string* why) {
        return standIns->OrderCut(when, code, why);
      });
    DataPool::traceDispatch = true;
    realTime = options.paced;
  }
#endif
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  RunLoop(options.frames, realTime);
  [[maybe_unused]] const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  [[maybe_unused]] const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
#if VEYRUN_DEV_TOOLS
  if (options.dumpUi) std::cout << "UI tree at quit:\n" << Ui::UiDump::Scenes() << std::flush;
#endif

  Engine::Debug::Log("quitting after " + std::to_string(Engine::Time::frameCount()) + " frames");
#if VEYRUN_DEV_TOOLS
  if (relayHook >= 0) Engine::Player::RemoveEndOfFrameHook(relayHook);
#endif
  Engine::Player::Shutdown();
  layers.End();
  Engine::Player::RemoveEndOfFrameHook(saveHook);
  const bool saved = Store::PlayerPrefs::Save();
#if VEYRUN_DEV_TOOLS
  if (walker) {
    std::string record;
    if (standIns) {
      standIns->RelayWarnings();
      record = standIns->Record();
    }
    standIns.reset();  // they end with the run
    if (!record.empty()) std::cout << RecordLine(record);
    // What the walk cost this machine: a figure for the reader, which no check compares.
    char cost[96];
    std::snprintf(cost, sizeof cost, "road: the walk took %.3f s of wall time and %.3f s of CPU time\n", wall, cpu);
    std::cout << cost << walker->Closing() << std::flush;
    if (walker->state() != RoadWalker::State::Arrived) return kExitFailure;
  }
#endif
  return saved ? kExitOk : kExitFailure;
}
