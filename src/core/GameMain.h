#pragma once
// The entry object: a behaviour on an object of the login scene that survives every scene load.
// It creates and owns the process-wide services, drives the three frame loops, turns an opened
// connection into the login request, watches the connection, ticks the script runtime, answers
// the back key, logs out and quits, and takes the native layer's callbacks by method name.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Payload.h"
#include "core/StaticServerListVo.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class BasePacket;
class DataPool;
class FrameCenterManager;
class NetWebSocket;
class ServiceObject;
class ITalkingDataManager;
struct ResponseStep;
class TimeLine;

class GameMain : public Engine::Behaviour {
 public:
  // Settings the login scene may give the entry object; their defaults apply otherwise.
  struct SceneSettings {
    bool testDownloadServer = false;
    int32_t serverType = 0;
    bool loadServerFromServer = false;
    bool testTouch = false;
  };

  GameMain();
  explicit GameMain(const SceneSettings& settings);
  ~GameMain() override;

  static Engine::Ref<GameMain> instance;
  static std::string CurLoadLevelName;
  // The login answer's analytics account set-up (response 1000), after the chat model's step.
  static const ResponseStep kInitTDGAAccount;

  bool testDownloadServer = false;
  int32_t platId = 1;
  std::string channelId = "0";
  std::string adTag;
  int32_t serverType = 0;
  bool loadServerFromServer = false;
  bool inReview = false;
  bool if18 = true;
  bool testTouch = false;
  int32_t packageVersion = 1;
  int32_t iosSmallVersion = 0;
  std::string resourceVersion;
  std::string oaid;
  bool isHuawei = false;
  std::unique_ptr<DataPool> dataPool;
  std::unique_ptr<FrameCenterManager> frameCenter;
  std::unique_ptr<FrameCenterManager> fixFrameCenter;
  std::unique_ptr<FrameCenterManager> lateFrameCenter;
  std::unique_ptr<ServiceObject> staticDataPool;
  std::unique_ptr<ServiceObject> activePool;
  std::unique_ptr<ServiceObject> resloadPool;
  std::unique_ptr<TimeLine> timeLine;
  std::unique_ptr<TimeLine> fixTimeLine;
  std::unique_ptr<ITalkingDataManager> talkingDataManager;
  std::shared_ptr<const StaticServerListVo> serverVo;
  std::string userName;
  bool firstInit = true;
  std::string loginName;
  int32_t age = -1;
  std::string openId;
  float updateInterval = 0.5f;
  std::string applicationId;
  bool tipNetError = false;
  std::unique_ptr<NetWebSocket> net;
  float lastInterval = 0;
  int32_t frames = 0;
  float fps = 0;
  std::string neterrorserver;
  std::mutex lockObject;
  bool connected = false;
  bool reOnline = false;
  bool forceOut = false;
  std::string imei;
  std::string caid;
  std::string androidID;
  std::string clientVer;
  bool ifLinkAgain = true;
  float sendPktTime = 0;
  float receivePktTime = 0;
  float reconnectTime = 5;
  float lastLuaTickTime = 0;
  float luaTickDuration = 1;
  float lastErrorTime = 0;

  // Engine callbacks.
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  bool OnMessage(std::string_view method, std::string_view argument) override;

  void Send(BasePacket& pkt);
  void SendStringPacket(std::string_view text);
  void SendLogPkt(std::string_view text);
  void LinkServer(bool linkAgain);
  void LinkAgain(const Payload& payload);
  void CheckNet();
  void CheckRelink(const Payload& payload);
  void UpdateNet(bool bl, std::string_view sName);
  void CheckOfflinePackets();
  void DestroyNet();
  void DestroyLogicNet();
  void Quit(const Payload& payload);
  static void EscClick();
  static void ExitGame();
  // The stem of the per-account keys in the preferences and local storage: loginName, the
  // separator and the chosen server's id ("" and 0 without an entry object or a server).
  static std::string AccountServerKey(std::string_view separator = "_");
  bool GetNetConnecting();
  void NetConnect(const Payload& payload);
  void OnChangeScene(const Payload& payload);
  void GetServerTimeWithOutLogin();
  void SetInReview(bool value);

  // Callbacks of the native layer, each with one text.
  void GetMobileMessage(std::string_view text);
  void OnSDKLoginResult(std::string_view text);
  void OnSDKExitResult(std::string_view text);
  void OnSDKPayResult(std::string_view text);
  void OnSDKChargeResult(std::string_view text);
  void OnSDKExtendResult(std::string_view text);
  void OnSDKRealNameResult(std::string_view text);
  void OnSetApplicationId(std::string_view text);

 private:
  void RegisterBusListeners();
  void RemoveBusListeners();
  void SendPendingLogin();
};

}  // namespace Veyrun
