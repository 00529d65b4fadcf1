#pragma once
// The anti-addiction service, one for the whole process from the first screen to the main
// screen: the real-name step of every login, the play window of minors (20:00 to 21:00 UTC+8 on
// Fridays, Saturdays, Sundays and statutory holidays) and their payment caps per payment and per
// calendar month. Everything runs on the main thread; every clock read is the server clock.
//
// These limits hold on this client only: the server must enforce them from verified identity
// data (docs/server-trust.md).

#include <cstdint>

#include "base/Payload.h"
#include "models/services/IFangChenMiHelper.h"

namespace Veyrun {

class FangChenMiHelper final : public IFangChenMiHelper {
 public:
  // "Unlimited" in the cap tables.
  static constexpr int32_t kUnlimited = 2147483647;

  // The service the enter-game install puts in the seam.
  static FangChenMiHelper& instance();

  // On the test platform (0) the form is asked for whatever the age.
  bool testMode = false;
  // The continuation of the latest CheckRealName.
  RealNameCallback cbSuccess;
  int32_t age = -1;  // -1: no age reported
  // The first and last server millisecond of today's window; both 0 without one.
  int64_t tick20 = 0;
  int64_t tick21 = 0;

  void CheckRealName(RealNameCallback cbSuccess, int32_t age) override;
  // Listener of RealNameVerify (100031): the channel SDK's answer, a text.
  void OnRealNameResult(const Payload& obj);
  static int32_t GetMaxPayOnce(int32_t age);
  static int32_t GetMaxPayMonth(int32_t age);
  bool GetPayEnabe(int32_t rmb) override;
  void SetAge(int32_t age) override;
  // Today (server clock, UTC+8) is a play day.
  bool ifJieJiaRi();
  bool KickOut() override;

  // A fresh service's state: checks on, no age, no window, no continuation.
  void Reset();
  // Listens for the channel SDK's answer; again after a logout has cleared the bus.
  void Listen();
  void StopListening();

 private:
  // Opens the real-name form (1092) and hands it `cb`.
  void OpenForm(RealNameCallback cb);
  // The games-platform kit's answer: passed on with a usable age, else the form is asked for.
  void OnAntiAddictionFinish(const RealNameCallback& cb, const Json* result);
  // What the recharge log holds of this calendar month (UTC+8), in yuan.
  int64_t PaidThisMonth();

  bool listening_ = false;
  uint64_t listenedAtClear_ = 0;
};

}  // namespace Veyrun
