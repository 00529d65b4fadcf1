/*
 * Drives the client from the engine's callbacks: it builds the state pool, time lines, frame
 * centres and connection, then updates them in a fixed order each frame. The connection reports
 * through events and flags, such as connected and tipNetError, and Update turns those into a login
 * request or a reconnect question. Quit tears one login down in place and loads the restart scene,
 * while this object lives on and registers its bus listeners again. Texts from the native side
 * enter through OnMessage, which picks a handler by name. Construction, Awake and Start have to
 * run in that order before the first Update.
 */
#include "core/GameMain.h"

#include <array>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/ResponseTable.h"
#include "core/defines/ChannelDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/packets/BasePacket.h"
#include "core/services/IAccountServices.h"
#include "core/services/IEntryObjects.h"
#include "core/services/ILuaRuntime.h"
#include "core/services/IMobileMessageTool.h"
#include "core/services/IQualityConfig.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/time/WallClock.h"
#include "platform/native/NativeLayer.h"

namespace Veyrun {

using Engine::Debug;

Engine::Ref<GameMain> GameMain::instance;

namespace {
// Answers true even with no live GameMain or no talkingDataManager, so a missing manager is not
// reported to the caller as a failed step.
bool InitTDGAAccount(DataPool&, const JsonMessage&) {
  if (GameMain* main = GameMain::instance.Get(); main && main->talkingDataManager)
    main->talkingDataManager->InitTDGAAccount();
  return true;
}
}  // namespace

const ResponseStep GameMain::kInitTDGAAccount{"TalkingDataManager.InitTDGAAccount", &InitTDGAAccount};
std::string GameMain::CurLoadLevelName;

namespace {

// Adding and removing each build their own callback, so the bus has to match listeners by object
// and method; keep both calls on this helper so that the pairs stay equal.
CallBackFunctionWithObject Listener(GameMain* self, void (GameMain::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(self, method);
}

}  // namespace

GameMain::GameMain() : GameMain(SceneSettings{}) {}

GameMain::GameMain(const SceneSettings& settings)
    : testDownloadServer(settings.testDownloadServer),
      serverType(settings.serverType),
      loadServerFromServer(settings.loadServerFromServer),
      testTouch(settings.testTouch) {
  // The seam is asked during construction, so whatever supplies the entry objects has to be in
  // place before a GameMain is made.
  IEntryObjects& objects = EntryObjectsSeam::Get();
  dataPool = std::make_unique<DataPool>();
  frameCenter = std::make_unique<FrameCenterManager>();
  fixFrameCenter = std::make_unique<FrameCenterManager>();
  lateFrameCenter = std::make_unique<FrameCenterManager>();
  staticDataPool = objects.CreateStaticDataPool();
  activePool = objects.CreateActivePool();
  resloadPool = objects.CreateResloadPool();
  timeLine = std::make_unique<TimeLine>();
  fixTimeLine = std::make_unique<TimeLine>();
  talkingDataManager = objects.CreateTalkingDataManager();
  net = std::make_unique<NetWebSocket>("logicserver");
}

// Defined here, where DataPool, FrameCenterManager, TimeLine and NetWebSocket are complete types,
// as a unique_ptr needs in order to delete its object.
GameMain::~GameMain() = default;

// --- Engine callbacks

void GameMain::Awake() {
  VEYRUN_HOTFIX(&GameMain::Awake, this);
  // Filled only while empty, so a later Awake does not take the place of a live instance.
  if (!instance) instance = Engine::Ref<GameMain>(this);
  Engine::Input::gyro().enabled = false;
  Engine::Application::SetTargetFrameRate(60);
  channelId = ChannelDefine::GetChannelId();
  if (Engine::Application::platform() == Engine::RuntimePlatform::Desktop)
    Engine::Screen::SetResolution(720, 1280, false);
  frameCenter = std::make_unique<FrameCenterManager>();
  fixFrameCenter = std::make_unique<FrameCenterManager>();
  lateFrameCenter = std::make_unique<FrameCenterManager>();
  // Taken after the three centres are remade above: a pointer read before that would refer to an
  // object the assignment has just freed.
  FrameCenterManager::instance = frameCenter.get();
  FrameCenterManager::fixInstance = fixFrameCenter.get();
  FrameCenterManager::lateInstance = lateFrameCenter.get();
  // The same two time lines are what Quit reaches through GetInstance and GetFixInstance when it
  // empties the queues.
  TimeLine::SetInstances(timeLine.get(), fixTimeLine.get());
  // The object survives the scene load in Quit, so Awake and Start do not run again for the next
  // login; anything Quit clears and the next login needs must be restored by Quit itself.
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  // Needs configVo to exist already, since it is used without a check.
  dataPool->configVo->LoadSoundConfig();
  // Seeded with the true epoch time; the server's own time replaces it at login.
  dataPool->SetServerTime(Engine::WallClock::NowUnixMs());
  MobileMessageSeam::Get().SendMessage("GetQQInstalled", "");
  MobileMessageSeam::Get().SendMessage("GetWeiXinInstalled", "");
}

void GameMain::Start() {
  VEYRUN_HOTFIX(&GameMain::Start, this);
  // Starts the first frame-rate window now, so loading time before Start does not lower the first
  // reading.
  lastInterval = Engine::Time::realtimeSinceStartup();
  frames = 0;
  Engine::Application::SetRunInBackground(true);
  Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
  RegisterBusListeners();
  QualityConfigSeam::Get().InitConfig();
}

void GameMain::Update() {
  VEYRUN_HOTFIX(&GameMain::Update, this);
  frames += 1;
  // These run before the network steps below, so work that a message adds to them this frame is
  // first run by the next frame's Update.
  timeLine->Update();
  frameCenter->Update();

  float now = Engine::Time::realtimeSinceStartup();
  if (now > lastInterval + updateInterval) {
    // Divides by the time that really passed, not by updateInterval, because the window closes on
    // the first frame past the interval: 33 frames in 0.55 s give 60.
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
  }

  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
    IUIManager& ui = UIManagerSeam::Get();
    // One press does one thing: it closes the top panel, else cancels an open confirm panel, else
    // asks about leaving. The confirm panel is checked before EscClick so that a second press
    // cancels the exit question instead of stacking another.
    if (!ui.DestroyTopPanel()) {
      if (!ui.HasConfirmPanel()) {
        EscClick();
      } else {
        ui.PressConfirmCancel();
      }
    }
  }

  // Connection events go first and the queued messages next, so the checks after them see this
  // frame's state. SendPendingLogin comes last, so a connected flag set by any earlier step is
  // answered in the same frame.
  net->DispatchEvents();
  dataPool->Update();
  net->HeatUpdate();
  CheckNet();
  SendPendingLogin();

  float real = Engine::Time::realtimeSinceStartup();
  // At most one Tick a frame, counted from the last one: after a long stall the missed ticks are
  // not made up.
  if (real - lastLuaTickTime > luaTickDuration) {
    lastLuaTickTime = real;
    LuaRuntimeSeam::Get().Tick();
  }
}

void GameMain::FixedUpdate() {
  VEYRUN_HOTFIX(&GameMain::FixedUpdate, this);
  fixFrameCenter->Update();
  fixTimeLine->Update();
}

void GameMain::LateUpdate() {
  VEYRUN_HOTFIX(&GameMain::LateUpdate, this);
  lateFrameCenter->Update();
}

void GameMain::OnApplicationPause(bool paused) { VEYRUN_HOTFIX(&GameMain::OnApplicationPause, this, paused); }

void GameMain::OnApplicationQuit() {
  VEYRUN_HOTFIX(&GameMain::OnApplicationQuit, this);
  DestroyNet();
}

void GameMain::OnDestroy() {
  VEYRUN_HOTFIX(&GameMain::OnDestroy, this);
  DestroyNet();
  RemoveBusListeners();
}

// --- Requests and the connection

void GameMain::SendPendingLogin() {
  VEYRUN_HOTFIX(&GameMain::SendPendingLogin, this);
  // NetConnect sets the flag and this clears it before sending, so several connect events between
  // two frames still give one login request.
  if (!connected) return;
  connected = false;
  Debug::Log("Go Login");
  LoginPacket pkt;
  pkt.userName = loginName;
  pkt.plat = serverType;
  pkt.year = age;
  // A non-empty adTag takes precedence over the channel id found in Awake.
  pkt.chanelId = !adTag.empty() ? adTag : channelId;
  Send(pkt);
}

void GameMain::Send(BasePacket& pkt) {
  VEYRUN_HOTFIX(&GameMain::Send, this, pkt);
  net->SendPacket(pkt);
  // Only packets sent through here stamp sendPktTime; SendStringPacket leaves it as it was.
  sendPktTime = Engine::Time::time();
}

void GameMain::SendStringPacket(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::SendStringPacket, this, text);
  net->SendPacket(text);
}

void GameMain::SendLogPkt(std::string_view text) { VEYRUN_HOTFIX(&GameMain::SendLogPkt, this, text); }

void GameMain::LinkServer(bool linkAgain) {
  VEYRUN_HOTFIX(&GameMain::LinkServer, this, linkAgain);
  // The pool must exist and already hold the logic server's address, as neither is checked here.
  DataPool* pool = DataPool::instance;
  net->LinkGame(pool->logicIp, pool->logicPort, linkAgain);
}

void GameMain::LinkAgain(const Payload& payload) {
  VEYRUN_HOTFIX(&GameMain::LinkAgain, this, payload);
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, true);
  // The old connection is taken down before the new link starts. Unlike Quit, this method does not
  // empty the request queues, because the login stays the same.
  DestroyNet();
  firstInit = false;
  LinkServer(payload.AsBool());
}

void GameMain::UpdateNet(bool bl, std::string_view sName) {
  VEYRUN_HOTFIX(&GameMain::UpdateNet, this, bl, sName);
  // CheckNet reads and clears tipNetError under the same lock, so the flag, its time and the
  // server name change together.
  std::lock_guard lock(lockObject);
  neterrorserver = std::string(sName);
  if (bl && tipNetError) lastErrorTime = Engine::Time::time();
  tipNetError = bl;
}

void GameMain::CheckNet() {
  VEYRUN_HOTFIX(&GameMain::CheckNet, this);
  bool offer = false;
  {
    std::lock_guard lock(lockObject);
    // The wait must exceed five seconds: with lastErrorTime at 10, a frame at 15.0 does nothing
    // and the next one offers. Clearing the flag keeps the following frames from offering again
    // until UpdateNet reports another error.
    if (tipNetError && Engine::Time::time() - lastErrorTime > 5.0f) {
      tipNetError = false;
      offer = true;
    }
  }
  // Decided under the lock, shown after it: the offer runs callbacks that may take it again.
  if (offer) CheckRelink(Payload());
}

void GameMain::CheckRelink(const Payload& payload) {
  VEYRUN_HOTFIX(&GameMain::CheckRelink, this, payload);
  // Returns before ifLinkAgain is touched, so a call made while tixiaxian is set does not count
  // towards the next question.
  if (DataPool::instance && DataPool::instance->tixiaxian) return;
  if (ifLinkAgain) {
    ConfirmRequest request;
    request.desc = "网络连接断开,是否重新连接？";
    request.OK = Listener(this, &GameMain::LinkAgain);
    // LinkAgain reads its payload as a bool and hands it to LinkServer as linkAgain.
    request.paramOK = true;
    request.Cancel = Listener(this, &GameMain::Quit);
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
    EventCenter::instance().CallEvent(GameEventTypeDefine::StartRelink, false);
  }
  // Set whether or not a question was shown: a call that finds the flag false stays silent but
  // lets the next call ask.
  ifLinkAgain = true;
}

void GameMain::CheckOfflinePackets() {
  VEYRUN_HOTFIX(&GameMain::CheckOfflinePackets, this);
  net->CheckOfflinePakcets();
}

// Closes the connection but keeps the NetWebSocket object, so net stays usable for a later
// LinkServer. Application quit and OnDestroy both come here, so it has to bear being run twice.
void GameMain::DestroyNet() {
  VEYRUN_HOTFIX(&GameMain::DestroyNet, this);
  sendPktTime = 0;
  receivePktTime = 0;
  if (DataPool::instance) DataPool::instance->startPacketEnd = false;
  net->Destroy();
}

// Swaps in a new NetWebSocket, and the old one's offlinePackets and unacknowledged requests go
// with it. A pointer or reference to the old object must not be kept across this call.
void GameMain::DestroyLogicNet() {
  VEYRUN_HOTFIX(&GameMain::DestroyLogicNet, this);
  net->Destroy();
  net = std::make_unique<NetWebSocket>("logicserver");
}

bool GameMain::GetNetConnecting() {
  VEYRUN_HOTFIX(&GameMain::GetNetConnecting, this);
  return net->Connected();
}

void GameMain::NetConnect(const Payload& payload) {
  VEYRUN_HOTFIX(&GameMain::NetConnect, this, payload);
  // Just records the event; the login packet itself leaves from SendPendingLogin in Update.
  connected = true;
}

void GameMain::OnChangeScene(const Payload& payload) { VEYRUN_HOTFIX(&GameMain::OnChangeScene, this, payload); }

void GameMain::GetServerTimeWithOutLogin() { VEYRUN_HOTFIX(&GameMain::GetServerTimeWithOutLogin, this); }

void GameMain::SetInReview(bool value) {
  VEYRUN_HOTFIX(&GameMain::SetInReview, this, value);
  inReview = value;
}

// --- Logout and quit

void GameMain::Quit(const Payload& payload) {
  VEYRUN_HOTFIX(&GameMain::Quit, this, payload);
  UIManagerSeam::Get().ClearAllPanel();
  AccountSeam::Get().TapTapLogout();
  // Works on the registered instance and not on this, and skips the connection steps when there is
  // none.
  GameMain* live = instance.Get();
  if (live) {
    live->firstInit = false;
    live->forceOut = true;
    live->DestroyNet();
    // One login's queued requests never go out in another login's connection.
    live->net->offlinePackets.clear();
    live->net->unacknowledged.Clear();
  }
  if (DataPool::instance) DataPool::instance->Init();
  // Emptied so that a callback queued under the old login does not run later against the fresh
  // models.
  if (TimeLine* frameQueue = TimeLine::GetInstance()) frameQueue->Clear();
  if (TimeLine* fixedQueue = TimeLine::GetFixInstance()) fixedQueue->Clear();
  EventCenter::instance().Clear();
  AccountSeam::Get().DestroyLoginModels();
  // Set before the load, so code that the load runs already reads the new scene name.
  CurLoadLevelName = "RestartScene";
  Engine::SceneManager::LoadScene("RestartScene");
  if (DataPool::instance) localStorage::setItem("logoutTime", std::to_string(DataPool::instance->GetServerTime()));
  // Clearing the bus above dropped this object's own listeners too. Without this line the next
  // login's NetConnect event would not set connected, and no login packet would go out.
  if (live) live->RegisterBusListeners();
  MobileMessageSeam::Get().SendMessage("OnLogout", "");
}

// Gives one key per account and server: login name "abc", separator "_" and server 7 make "abc_7".
// With no server chosen the number is 0, and with no live GameMain the name is empty as well,
// giving "_0".
std::string GameMain::AccountServerKey(std::string_view separator) {
  GameMain* main = instance.Get();
  const int32_t serverId = main && main->serverVo ? main->serverVo->serverId : 0;
  return (main ? main->loginName : std::string()) + std::string(separator) + std::to_string(serverId);
}

void GameMain::EscClick() {
  VEYRUN_HOTFIX(&GameMain::EscClick);
  GameMain* live = instance.Get();
  // On these platforms the SDK handles leaving, so the game's own question is not shown on top of
  // it.
  if (live && PlatDefine::IsChannelSdk(live->platId)) {
    AccountSeam::Get().QuickSdkExit();
    return;
  }
  ConfirmRequest request;
  request.desc = "是否要退出Ashkarn?";
  // ExitGame is static and takes no payload, so a lambda adapts it and the callback carries an
  // explicit name in place of a method pointer.
  request.OK = CallBackFunctionWithObject::Named(live, "GameMain.ExitGame", [](const Payload&) { ExitGame(); });
  request.exceptGuide = true;
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void GameMain::ExitGame() {
  VEYRUN_HOTFIX(&GameMain::ExitGame);
  if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
    Native::NativeLayer::CallActivity("ExitGame");
  } else {
    Engine::Application::Quit();
  }
}

// --- Bus listeners

void GameMain::RegisterBusListeners() {
  VEYRUN_HOTFIX(&GameMain::RegisterBusListeners, this);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::NetConnect, Listener(this, &GameMain::NetConnect));
  bus.AddListener(GameEventTypeDefine::ChangeScene, Listener(this, &GameMain::OnChangeScene));
}

void GameMain::RemoveBusListeners() {
  VEYRUN_HOTFIX(&GameMain::RemoveBusListeners, this);
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(GameEventTypeDefine::NetConnect, Listener(this, &GameMain::NetConnect));
  bus.RemoveListener(GameEventTypeDefine::ChangeScene, Listener(this, &GameMain::OnChangeScene));
}

// --- Native callbacks

bool GameMain::OnMessage(std::string_view method, std::string_view argument) {
  VEYRUN_HOTFIX(&GameMain::OnMessage, this, method, argument);
  using Handler = void (GameMain::*)(std::string_view);
  // Keep the array size equal to the number of entries: too many do not compile, but too few leave
  // a pair with an empty name and a null handler, which an empty method name would match.
  static constexpr std::array<std::pair<std::string_view, Handler>, 8> kCallbacks = {{
      {"GetMobileMessage", &GameMain::GetMobileMessage},
      {"OnSDKLoginResult", &GameMain::OnSDKLoginResult},
      {"OnSDKExitResult", &GameMain::OnSDKExitResult},
      {"OnSDKPayResult", &GameMain::OnSDKPayResult},
      {"OnSDKChargeResult", &GameMain::OnSDKChargeResult},
      {"OnSDKExtendResult", &GameMain::OnSDKExtendResult},
      {"OnSDKRealNameResult", &GameMain::OnSDKRealNameResult},
      {"OnSetApplicationId", &GameMain::OnSetApplicationId},
  }};
  for (const auto& [name, handler] : kCallbacks) {
    // The match is exact and case-sensitive; an unknown name falls through to false, which tells
    // the caller that nothing handled the message.
    if (name == method) {
      (this->*handler)(argument);
      return true;
    }
  }
  return false;
}

void GameMain::GetMobileMessage(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::GetMobileMessage, this, text);
  constexpr std::string_view kSeparator = "%%";
  size_t first = text.find(kSeparator);
  if (first == std::string_view::npos) {
    // The native layer always sends a separator; the text itself may carry secrets, so only its size is logged.
    Debug::LogError("GetMobileMessage: a native message without \"%%\" (" + std::to_string(text.size()) +
                    " bytes) was ignored");
    return;
  }
  std::string_view code = text.substr(0, first);
  std::string_view rest = text.substr(first + kSeparator.size());
  // The parameter ends at a second separator if there is one: "a%%b%%c" gives code "a" and
  // parameter "b", and the rest is dropped. With a single separator find returns npos, so substr
  // takes everything after it, and "a%%" gives an empty parameter.
  std::string_view param = rest.substr(0, rest.find(kSeparator));
  MobileMessageSeam::Get().CallFunc(code, param);
}

void GameMain::OnSDKLoginResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKLoginResult, this, text);
  // The login result is passed on only on a channel SDK platform; the other SDK results below are
  // forwarded without that check.
  if (PlatDefine::IsChannelSdk(platId)) AccountSeam::Get().QuilorSdkResult("OnSDKLoginResult", text);
}

void GameMain::OnSDKExitResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKExitResult, this, text);
  AccountSeam::Get().QuilorSdkResult("OnSDKExitResult", text);
}

void GameMain::OnSDKPayResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKPayResult, this, text);
  AccountSeam::Get().QuilorSdkResult("OnSDKPayResult", text);
}

void GameMain::OnSDKChargeResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKChargeResult, this, text);
  AccountSeam::Get().QuilorSdkResult("OnSDKChargeResult", text);
}

void GameMain::OnSDKExtendResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKExtendResult, this, text);
  AccountSeam::Get().QuilorSdkResult("OnSDKExtendResult", text);
}

void GameMain::OnSDKRealNameResult(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSDKRealNameResult, this, text);
  AccountSeam::Get().QuilorSdkResult("OnSDKRealNameResult", text);
}

void GameMain::OnSetApplicationId(std::string_view text) {
  VEYRUN_HOTFIX(&GameMain::OnSetApplicationId, this, text);
  // Copied into a string, because the view is valid only as long as the caller's text.
  applicationId = std::string(text);
}

}  // namespace Veyrun
