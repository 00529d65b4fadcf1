#pragma once
// The listener a dungeon screen leaves on the fight it starts. The battle result event carries
// no mark of whose fight it was, so a screen never takes every result it hears: it starts a
// report just after starting its fight, and only that report hears the result, once. The report
// ends with the first result, with its battle screen, or with the formation screen when no
// battle screen followed, and a newer report replaces an older one. A fight started elsewhere
// (the walkable map, another mode) therefore reaches no dungeon report.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"

namespace Veyrun {

struct BattleEndReport;

class FuBenFightReport : public std::enable_shared_from_this<FuBenFightReport> {
 public:
  using OnResult = std::function<void(const BattleEndReport& report)>;

  explicit FuBenFightReport(OnResult onResult) : onResult_(std::move(onResult)) {}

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
