#pragma once
// What the per-mode hero cells of the formation list look up before they draw or let a tap
// through: which stored team holds a hero, whether the edited formation holds it, its place
// among the weekly arena's assists, and the two requests-or-questions they raise.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Veyrun {

class BuZhenModeCellSteps {
 public:
  static constexpr int32_t kJinJieTeams[2] = {700, 701};
  static constexpr int32_t kWeiMianZhanTeams[3] = {620, 621, 622};
  static constexpr const char* kTipNoHp = "生命值为0，无法上阵。";
  static constexpr const char* kTipOtherTeam = "当前角色已在其他阵容上阵";
  static constexpr const char* kTipXueZhanLocked = "当前阵容已锁定，产生巅峰三十二强后解锁。";
  static constexpr const char* kAskJinJie[2] = {"该伙伴已在第一战上阵，是否在第一战中下阵？",
                                                "该伙伴已在第二战上阵，是否在第二战中下阵？"};
  static constexpr const char* kAskZhuZhan = "该伙伴已助战，是否安排上阵";
  static constexpr int32_t kZhuZhanRemove = 2;

  // The first of `teams` whose stored formation (as the server last sent it) holds the hero;
  // 0 for none.
  static int32_t StoredTeamOf(int32_t heroIndex, std::span<const int32_t> teams);
  // The index of the formation being edited; 0 without one.
  static int32_t EditedIndex();
  static bool InEditedFormation(int32_t heroIndex);
  // The hero's place among the weekly arena's assists, from 0; -1 when it assists nowhere.
  static int32_t AssistPlace(int32_t heroIndex);
  static bool XueZhanLocked();
  static void Tip(const std::string& text);
  // The question dialog of the cells ("提示", "确认", "取消", outside the tutorial's guard);
  // cancel does nothing.
  static void Ask(const std::string& desc, std::function<void()> onConfirm);
  // Takes the hero out of assist slot place + 1.
  static void SendAssistRemoval(int32_t place, int32_t heroIndex);
};

}  // namespace Veyrun
