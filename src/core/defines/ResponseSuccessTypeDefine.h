/*
 * Gives names to the integer codes of server notices, as compile-time constants with no state or
 * logic, so that handling code can branch on a name instead of a bare number.
 */
#pragma once
// Values of "a" (successType) in the success and error notices of response 1004. 19 and 29
// are unused.

#include <cstdint>

namespace Veyrun {

// These are plain int32_t values, not an enum: a received number compares without a cast, and one
// outside the list is still a legal value, so a switch over it needs a default branch. The sender
// uses the same numbers, so changing one here still compiles but makes one notice pass for
// another.
class ResponseSuccessTypeDefine {
 public:
  static constexpr int32_t GET_REWARD = 1;
  static constexpr int32_t BUY_GOLD = 2;
  static constexpr int32_t CHANGE_NAME = 3;
  static constexpr int32_t FRIEND_ADD_TEAM = 4;
  static constexpr int32_t GET_EMAIL_INFO = 5;
  static constexpr int32_t LEARN_TIANFU = 6;
  // An error code in the same numbering as the successes, as is 26, so the number alone does not
  // say that something succeeded.
  static constexpr int32_t JIHUOMA_ERROR = 7;
  static constexpr int32_t CHANGE_PASSWORD = 8;
  static constexpr int32_t BUY_SUCCESS = 9;
  static constexpr int32_t ADD_FRIEND = 10;
  static constexpr int32_t JINGYAN = 11;
  static constexpr int32_t CHOUJIANG = 12;
  static constexpr int32_t BUY_BATTLE_EQUIP_SUCCESS = 13;
  static constexpr int32_t SELL_BATTLE_EQUIP_SUCCESS = 14;
  static constexpr int32_t SHIP_UP_SUCCESS = 15;
  static constexpr int32_t LOOK_FRIEND = 16;
  static constexpr int32_t GET_FUWEN = 17;
  static constexpr int32_t FENJIE_FUWEN = 18;
  static constexpr int32_t CHONGZHI = 20;
  static constexpr int32_t GROUP = 21;
  static constexpr int32_t BATTLE_REWARD = 22;
  static constexpr int32_t HERO_STAR = 23;
  // Ends the connection for a rule violation.
  static constexpr int32_t FENGHAO = 24;
  // The account logged in elsewhere.
  static constexpr int32_t YISHIYONG = 25;
  static constexpr int32_t BATTLE_SERVER_ERROR = 26;
  static constexpr int32_t BATTLE_WUJING_REWARD = 27;
  static constexpr int32_t LINGDI = 28;
  // The PAY_ codes run from 30 to 37 without a gap; CHONGZHI, 20, lies outside that run.
  static constexpr int32_t PAY_JIJIN = 30;
  static constexpr int32_t PAY_YUEKA = 31;
  static constexpr int32_t PAY_ZSK = 32;
  static constexpr int32_t PAY_LEIJIXIAOFEI = 33;
  static constexpr int32_t PAY_SHOUCHONG = 34;
  static constexpr int32_t PAY_MEIRICHONG = 35;
  static constexpr int32_t PAY_XIAOFEI = 36;
  static constexpr int32_t PAY_RANK = 37;
};

}  // namespace Veyrun
