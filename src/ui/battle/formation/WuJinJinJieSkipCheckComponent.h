#pragma once
// The kept first-fight win of the tower's advance trial: while one is kept, fight 2 may be
// fought alone, so a change to team one (formation 700), or taking one of its heroes into team
// two, first asks whether to drop the win. Without a kept win every change goes on at once.

#include <cstdint>
#include <functional>
#include <memory>

namespace Veyrun {

struct BattleEndReport;
class Payload;

class WuJinJinJieSkipCheckComponent {
 public:
  // While a win is kept it listens for hero updates (1025): a changed team-one power drops it.
  WuJinJinJieSkipCheckComponent();
  ~WuJinJinJieSkipCheckComponent();
  WuJinJinJieSkipCheckComponent(const WuJinJinJieSkipCheckComponent&) = delete;
  WuJinJinJieSkipCheckComponent& operator=(const WuJinJinJieSkipCheckComponent&) = delete;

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
  // Keeps a won fight 1 unless one is kept already (that one stays as it is).
  static void Create(const BattleEndReport& report);
  // Team one's power now, saved with the report.
  static void SetZhanLi(const BattleEndReport& report);
  // Writes the preference {"winType1", "time1", "buzhenId1", "zhanli"} (the first three only with
  // a report) and sets WuJinModel2.zhanliTeam1 and battle1Result to match.
  static void SaveZhanLi(int32_t zhanli, const BattleEndReport* report);
  // Reads the saved win back into WuJinModel2: the power, and a three-item fight-1 report when
  // the win's items were saved. Unreadable text counts as no saved win. Returns the power.
  static int32_t LoadZhanLi();
  // Drops the kept win, saves {"zhanli": 0} and raises WuJinJinJieBattle1Reset; with `notice`
  // and a win that was kept, the formation screen tells the player on its next opening.
  static void ResetBattle(bool notice);
  // When the main screen starts: keeps the win saved for the account (its team power in the
  // preference "<account>_WuJinJinJieTeam1Info" above 0) unless one is kept already.
  static void Init();
  // When the main screen goes: drops the kept win object (the saved preference stays).
  static void DestroyInstance();

  static constexpr const char* kSavedKey = "_WuJinJinJieTeam1Info";

  // 1025 while kept.
  void OnRoleHeroInfo(const Payload& unused);
};

}  // namespace Veyrun
