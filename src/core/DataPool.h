#pragma once
// The root of the client's state: every feature model of the current login, the saved
// settings, the login-time values, the server clock, the request counters and the inbound
// message queue that carries server texts from the connection's thread to the main thread.
// Logout resets it in place (Init): the set of models is replaced by a fresh one. The set is
// the model layer's (only declared here); that layer creates it and owns the response table.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonMessage.h"
#include "core/ModelBase.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class ResponseSuccessData;
class ResponseTable;
class MyDateTime;
struct ModelSet;

class DataPool : public Engine::Trackable {
 public:
  static DataPool* instance;
  // Guards serverData.
  static std::mutex lockObject;

  DataPool();
  ~DataPool() override;
  DataPool(const DataPool&) = delete;
  DataPool& operator=(const DataPool&) = delete;

  void Init();
  // Server clock in epoch milliseconds: the last server time plus the real time since it came.
  int64_t GetServerTime();
  void SetServerTime(int64_t tm);
  // The server date at UTC+8: one shared object, refreshed by each call.
  std::shared_ptr<MyDateTime> GetNowDate();
  // Any thread: the text is parsed there, before it joins the queue, so the main thread only
  // reads it. An empty text is skipped when its turn comes.
  void AddServerData(std::string text);
  // Any thread: a message already parsed (the connection's own thread parses what it receives).
  void AddServerMessage(JsonMessagePtr message);
  // Main thread, once per rendered frame: dispatches what arrived since the last frame.
  void Update();
  // Parses and dispatches one text at once.
  void UpdateModels(const std::string& objs);
  // One message: its code's steps, then its event, whose payload is the message.
  void DispatchMessage(const JsonMessagePtr& message);
  // The login answer (1000): false when the message was unusable.
  bool CallLogin(const Json& json);
  // The end of the server's start sequence (1139).
  void StartPacketEnd();
  void SendStartPacket();

  int32_t GetPacketIndex(int32_t pktId);
  // Upper-case hex SHA-1 of the signing key followed by `tm` or `str`, or of `nowKey` + `str`.
  std::string GetKey(int64_t tm);
  std::string GetKey(std::string_view str);
  std::string GetKey(std::string_view nowKey, std::string_view str);
  std::string GetLoginKey(std::string_view keyCode, int64_t tm, std::string_view roleName, std::string_view passWord);

  int64_t serverTime = 0;
  std::string roleName;
  int32_t roleId = 0;
  std::string logicIp;
  int32_t logicPort = 0;
  // Signs requests: the built-in key code until the server's response 1006 sends its own.
  std::string key;
  std::string defaultKey;
  std::unique_ptr<ConfigVoBase> configVo;
  // The feature models of this login: the model layer's set, a fresh one at every Init.
  std::shared_ptr<ModelSet> models;
  std::shared_ptr<ResponseSuccessData> tipData;
  std::shared_ptr<MyDateTime> nowDateTime;
  bool tixiaxian = false;
  float codeTime = -60;
  bool callLogin = false;
  int32_t responsePktIndex = 0;
  // The last request number given out. Numbers grow through a login (from 1 after every Init)
  // and are never given twice in it, reconnections included.
  int32_t sendPktIndex = 0;
  // The last number given to a request the waiting indicator waits for: a quiet request kept for
  // resending is numbered too (sendPktIndex counts it) but not waited for.
  int32_t waitPktIndex = 0;
  bool startPacketEnd = false;
  std::string adPhone;
  std::vector<JsonMessagePtr> serverData;
  std::vector<JsonMessagePtr> serverDataClone;
  // Real time since start-up, whole milliseconds, when serverTime was set. 64 bits: a 32-bit
  // count of float seconds drifts and overflows after 24.8 days.
  int64_t startServerTime = 0;
#if VEYRUN_DEV_TOOLS
  // Logs every dispatched response code (the desktop player's protocol trace).
  static inline bool traceDispatch = false;
#endif

 private:
  bool RunSteps(int32_t code, const JsonMessage& message);
};

}  // namespace Veyrun
