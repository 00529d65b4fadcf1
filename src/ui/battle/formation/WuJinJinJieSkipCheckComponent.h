#pragma once
// The kept first-fight win of the tower's advance trial: while one is kept, fight 2 may be
// fought alone, so a change to team one (formation 700), or taking one of its heroes into team
// two, first asks whether to drop the win. Without a kept win every change goes on at once.

#include <cstdint>
#include <functional>
#include <memory>

namespace Veyrun {

struct BattleEndReport;

class WuJinJinJieSkipCheckComponent {
 public:
  static constexpr int32_t kTeam1 = 700;
  static constexpr int32_t kTeam2 = 701;
  static constexpr const char* kAsk =
      "第一战已挑战成功可以直接挑战第二战，若变更队伍一信息则需要重新挑战，是否确认调整。";

  // The kept win; null when none.
  static std::shared_ptr<WuJinJinJieSkipCheckComponent> instance;

  // Team one's power when fight 1 was won, and that fight's end report.
  int32_t zhanLi = 0;
  std::shared_ptr<const BattleEndReport> battle1Result;

  // `heroIndex` -1: a change that concerns no single hero (skills, one-key fill, a drag).
  static void CheckChangePos(std::function<void()> onConfirm, std::function<void()> onCancel, int32_t heroIndex);
  // Keeps a won fight 1: team one's power into WuJinModel2.zhanliTeam1 and the report.
  static void Create(const BattleEndReport& report);
  // Drops the kept win (the power and the report) and raises WuJinJinJieBattle1Reset; with
  // `notice` the formation screen tells the player on its next opening.
  static void ResetBattle(bool notice);
  // When the main screen starts: keeps a win saved for the account (its team power in the
  // preference "<account>_WuJinJinJieTeam1Info" above 0) unless one is kept already.
  static void Init();
  // When the main screen goes: drops the kept win object (the saved preference stays).
  static void DestroyInstance();

  static constexpr const char* kSavedKey = "_WuJinJinJieTeam1Info";
};

}  // namespace Veyrun
