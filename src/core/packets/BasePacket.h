#pragma once
// Base of every request to the logic server. GetData writes the common envelope: sequence
// number, request code, signed time stamp, tutorial ids and battle replay fields; each subclass
// appends its own keys after it. A packet is built, sent once and dropped: GetData numbers it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

namespace Packets {
struct Description;
}

class BasePacket {
 public:
  virtual ~BasePacket() = default;
  virtual Json GetData();
  // Visitor accounts have names of one shape: 12 text units, "qui" first and "lo" last.
  static bool IsVisitorName(std::string_view name);

  int32_t pktId = 0;
  int32_t keyTime = 0;
  std::string key;
  // While the connection is down: queue this request for resending instead of dropping it; once
  // sent, it is kept until the server acknowledges its number. Such a request is always numbered.
  bool offlineSave = false;
  // Stay 0 here: the connection writes the armed guide ids into the built JSON.
  int32_t gId = 0;
  int32_t gBtn = 0;
  int32_t pIndex = 0;
  // Numbered ("pIn"): the waiting indicator waits for the server to acknowledge it.
  bool showWaitingPanel = true;
  std::vector<int32_t> remUseSkiFrames;
  std::vector<int32_t> remUseSkis;
  int32_t pveSeed = 0;
};

// The login request, sent the frame after the connection opens. Always signed with the
// built-in key code, whatever key the server sent before.
class LoginPacket : public BasePacket {
 public:
  LoginPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string userName = "username";
  std::string passWord;
  int32_t plat = 0;
  std::string idfa;
  int32_t year = 99;
  std::string chanelId = "0";
};

// Enters the world again when a login answer arrives while the main scene is shown.
class LoginWorldPacket : public BasePacket {
 public:
  LoginWorldPacket();
  static const Packets::Description& Describe();
};

// The heartbeat, every 10 seconds; not numbered.
class HeatPacket : public BasePacket {
 public:
  HeatPacket();
  static const Packets::Description& Describe();
};

}  // namespace Veyrun
