#pragma once
// Base of every request to the logic server. GetData writes the common envelope; each
// subclass appends its own keys after it.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

class BasePacket {
 public:
  virtual ~BasePacket() = default;
  virtual Json GetData();

  int32_t pktId = 0;
  int32_t keyTime = 0;
  std::string key;
  bool offlineSave = false;
  int32_t gId = 0;
  int32_t gBtn = 0;
  int32_t pIndex = 0;
  bool showWaitingPanel = true;
  std::vector<int32_t> remUseSkiFrames;
  std::vector<int32_t> remUseSkis;
  int32_t pveSeed = 0;
};

// The login request, sent once the connection has opened.
class LoginPacket : public BasePacket {
 public:
  LoginPacket();
  Json GetData() override;

  std::string userName = "username";
  std::string passWord;
  int32_t plat = 0;
  std::string idfa;
  int32_t year = 99;
  std::string chanelId = "0";
};

}  // namespace Veyrun
