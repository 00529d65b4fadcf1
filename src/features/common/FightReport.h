#pragma once
// The listener a screen leaves on the fight it starts. The battle result event carries no mark of
// whose fight it was, so a screen never takes every result it hears: it starts a report just
// after starting its fight, and only that report hears the result. The report ends with the
// result that its answer says ends it, with its battle screen (unless a retry opens the formation
// again within a frame), or with the formation screen when no battle screen followed; a newer
// report replaces an older one. A fight started elsewhere therefore reaches no report.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"

namespace Veyrun {

struct BattleEndReport;

class FightReport : public std::enable_shared_from_this<FightReport> {
 public:
  // Answers whether the result ends the report: a defeat may leave it for the retry.
  using OnResult = std::function<bool(const BattleEndReport& report)>;

  explicit FightReport(OnResult onResult) : onResult_(std::move(onResult)) {}

  // Starts listening for the fight just started; an earlier report still listening ends first.
  static void Watch(OnResult onResult);
  static bool Watching();
  static void StopWatching();

  void OnBattleResult(const Payload& obj);
  void OnPnClose(const Payload& obj);
  void End();

 private:
  void Listen(bool on);
  bool BattleOrFormationUp() const;
  OnResult onResult_;
  bool listening_ = false;
};

}  // namespace Veyrun
