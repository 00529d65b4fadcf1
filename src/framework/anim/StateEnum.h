#pragma once
// The clip names of battle models, and the occasions of random talk lines.

#include <cstdint>

namespace Veyrun {

class StateEnum {
 public:
  static constexpr const char* idle = "Idle";
  static constexpr const char* walk = "Run";
  static constexpr const char* attack = "Attack01";
  static constexpr const char* skill1 = "Attack02";
  static constexpr const char* skill2 = "Attack03";
  static constexpr const char* skill3 = "Attack04";
  static constexpr const char* skill4 = "Attack05";
  static constexpr const char* dead = "Dead01";
  static constexpr const char* attack1 = "NAttack01";
  static constexpr const char* attack2 = "NAttack02";
};

// Nothing in the client reads them.
class RandomTalkType {
 public:
  static constexpr int32_t chuchang = 0;
  static constexpr int32_t fuhuo = 1;
  static constexpr int32_t attack = 2;
  static constexpr int32_t dead = 3;
  static constexpr int32_t walk = 4;
  static constexpr int32_t jiemian = 5;
};

}  // namespace Veyrun
