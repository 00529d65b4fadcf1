#pragma once
// The root of the client's state: every feature model of the current login, the saved
// settings, the login-time values, the server clock, the request counters and the inbound
// message queue that carries server texts from the connection's thread to the main thread.
// Logout resets it in place (Init): every model is replaced by a fresh one.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/ModelBase.h"
#include "platform/engine/Trackable.h"

namespace Veyrun {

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
  // Any thread.
  void AddServerData(std::string text);
  // Main thread, once per rendered frame: dispatches what arrived since the last frame.
  void Update();
  void UpdateModels(const std::string& text);
  int32_t GetPacketIndex(int32_t pktId);

  int64_t serverTime = 0;
  std::string roleName;
  int32_t roleId = 0;
  std::string logicIp;
  int32_t logicPort = 0;
  std::string key;
  std::string defaultKey;
  std::unique_ptr<ConfigVoBase> configVo;
  // Every feature model of this login, in the order Init creates them.
  std::vector<std::unique_ptr<ModelBase>> models;
  bool tixiaxian = false;
  float codeTime = -60;
  bool callLogin = false;
  int32_t responsePktIndex = 0;
  int32_t sendPktIndex = 0;
  bool startPacketEnd = false;
  std::string adPhone;
  std::vector<std::string> serverData;
  std::vector<std::string> serverDataClone;
  // Real time since start-up, whole milliseconds, when serverTime was set. 64 bits: a 32-bit
  // count of float seconds drifts and overflows after 24.8 days.
  int64_t startServerTime = 0;
};

}  // namespace Veyrun
