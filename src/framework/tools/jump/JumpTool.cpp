/*
 * Turns a jump number into a change of the main tab, the opening of screens, or both. Jump looks
 * the number up in a fixed table whose row gives the tab, the kind of action and its panel. Locked
 * destinations are turned away first, then the tab event is sent, then the panels are opened
 * through the UI manager. Whatever an opened screen still has to be told is passed on in the
 * callback given with the opening, through the seam for that screen.
 */
#include "framework/tools/jump/JumpTool.h"

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/SeamStandIn.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/tools/jump/IHeroBiographySetUp.h"
#include "framework/tools/jump/IJumpGate.h"
#include "framework/tools/jump/IShopJumpSetUp.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

// The screens a jump opens (their fixed screen ids).
enum : int32_t {
  kHeroZhuanJiPanel = 6,
  kChenLiePinListPanel = 28,
  kDaZaoGuanPanel = 31,
  kShenYuanPanel = 36,
  kShopPanel = 46,
  kZhaoMuPanel = 101,
  kEverydayTaskPanel = 107,
  kXianDingZhaoMuPanel = 110,
  kChongZhiXianDingZhaoMuPanel = 116,
  kMainSkillPanel2 = 134,
  kDaTiePanel = 157,
  kShouLingZhanPanel = 293,
  kWuJinPanel = 358,
  kPVPPanel = 359,
  kXueZhanChallengePanel = 398,
  kShenGeShiLianListPanel = 407,
  kShenHuaShiLianListPanel = 418,
  kEverydayFuBenListPanel = 422,
  kWuJinGuaJiPanel = 435,
  kChongZhiXianShiDaZaoPanel = 450,
  kChongZhiPanel = 1033,
  kGuideBattleFailPanel = 5008,
};

constexpr int32_t kNoTab = -1;
// Same value as kNoTab but compared with `arg`: the dungeon type then comes from the caller's
// `param`.
constexpr int32_t kFromParam = -1;
constexpr int32_t kWuJinGuaJiLevel = 4;

enum class Then {
  Nothing,      // the tab only
  Open,         // open `panel`
  FuBenCoach,   // the dungeon list, then the battle-failure coach for dungeon type `arg`
  Shop,         // the shop, then its tab `param` when not 0
  Gated,        // only when `panel` is unlocked: the tab and `panel`
  WuJinGuaJi,   // only when unlocked at tower level 4 or more: the tower, then the idle screen
  HeroZhuanJi,  // the hero biography of template `param`
};

// `panel` stays 0 for FuBenCoach, whose two screens are fixed in Jump, and `arg` is read for that
// kind only.
struct Row {
  std::vector<int32_t> ids;
  int32_t tab;
  Then then;
  int32_t panel = 0;
  int32_t arg = 0;
};

// Built on the first call and never changed or destroyed before program exit, so the row pointers
// Find returns stay valid while jumps run.
const std::vector<Row>& Jumps() {
  static const std::vector<Row> jumps{
      {{1, 3, 60}, 1, Then::FuBenCoach, 0, kFromParam},
      {{24, 48}, 1, Then::FuBenCoach, 0, 1},
      {{25, 49}, 1, Then::FuBenCoach, 0, 2},
      {{26, 50}, 1, Then::FuBenCoach, 0, 3},
      {{27, 51}, 1, Then::FuBenCoach, 0, 5},
      {{28}, 1, Then::FuBenCoach, 0, kFromParam},
      {{29, 53}, 1, Then::FuBenCoach, 0, 4},
      {{2, 54, 57}, 1, Then::Open, kPVPPanel},
      {{4, 7, 45, 58}, 1, Then::Shop, kShopPanel},
      {{5, 30}, 1, Then::Open, kWuJinPanel},
      {{6, 55, 56, 62}, 1, Then::Open, kShenGeShiLianListPanel},
      {{8, 13}, 1, Then::Open, kDaZaoGuanPanel},
      {{9, 11, 33, 34, 35}, 1, Then::Open, kZhaoMuPanel},
      {{10, 31, 80}, 1, Then::Open, kShenYuanPanel},
      {{12}, 1, Then::Open, kXianDingZhaoMuPanel},
      {{44}, 1, Then::Open, kChenLiePinListPanel},
      {{61, 81}, 1, Then::Open, kShenHuaShiLianListPanel},
      {{32, 78}, 1, Then::Gated, kXueZhanChallengePanel},
      {{79}, 1, Then::WuJinGuaJi, kWuJinGuaJiPanel},
      {{15}, 0, Then::Nothing},
      {{16, 42}, 0, Then::Open, kMainSkillPanel2},
      {{17, 18, 19, 20, 22, 23, 36, 37, 38, 39, 40, 41, 43, 59, 63, 64, 65}, 3, Then::Nothing},
      {{46, 47}, 2, Then::Nothing},
      {{82}, 2, Then::Open, kDaTiePanel},
      {{21, 88}, kNoTab, Then::Open, kEverydayTaskPanel},
      {{76}, kNoTab, Then::HeroZhuanJi, kHeroZhuanJiPanel},
      {{90, 91}, kNoTab, Then::Open, kShouLingZhanPanel},
      {{10001}, kNoTab, Then::Open, kChongZhiXianDingZhaoMuPanel},
      {{10002}, kNoTab, Then::Open, kChongZhiXianShiDaZaoPanel},
      {{-1}, kNoTab, Then::Open, kChongZhiPanel},
  };
  return jumps;
}

// The first match wins, so an id repeated in a later row would never be reached. -1 is an ordinary
// id here, not a marker for "none": it opens kChongZhiPanel.
const Row* Find(int32_t type) {
  for (const Row& row : Jumps())
    for (int32_t id : row.ids)
      if (id == type) return &row;
  return nullptr;
}

// Work on the opened panel belongs in `then`, which receives its object; the callbacks below test
// that object for null before using it.
void Open(int32_t panel, PanelFinish then = nullptr) {
  UIManagerSeam::Get().CreateAsync(panel, std::move(then), false, kLayerOfId);
}

void ChangeTab(int32_t tab) {
  if (tab != kNoTab) EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(tab));
}

}  // namespace

// `param` matters only to the shop, the hero biography and the dungeon rows marked kFromParam; the
// other rows ignore it.
void JumpTool::Jump(int32_t type, int32_t param) {
  VEYRUN_HOTFIX(&JumpTool::Jump, type, param);
  const Row* row = Find(type);
  if (!row) {
    Engine::Debug::Log("JumpTool: jump " + std::to_string(type) + " leads nowhere");
    return;
  }
  IJumpGate& gate = JumpGateSeam::Get();
  // The gated jumps do nothing at all, not even the tab, while their destination is locked.
  if (row->then == Then::Gated && !gate.CheckOpen(row->panel)) return;
  // The gate is asked about the idle screen, not about kWuJinPanel, which is opened before it.
  // Level 3 stops here, level 4 goes on.
  if (row->then == Then::WuJinGuaJi &&
      (!gate.CheckOpen(row->panel) || PlayerFactsSeam::Get().WuJinNowLevel() < kWuJinGuaJiLevel))
    return;
  ChangeTab(row->tab);
  switch (row->then) {
    case Then::Nothing: break;
    case Then::Open:
    case Then::Gated: Open(row->panel); break;
    case Then::FuBenCoach: {
      // Jump(48, 7) uses the row's 1, while Jump(60, 7) uses 7.
      const int32_t fuBenType = row->arg == kFromParam ? param : row->arg;
      // The coach is opened from the list's callback, so a null list ends the chain. The type is
      // captured by value because a callback may run after Jump has returned.
      Open(kEverydayFuBenListPanel, [fuBenType](Engine::GameObject* list) {
        if (!list) return;
        Open(kGuideBattleFailPanel, [fuBenType](Engine::GameObject* coach) {
          if (coach) BattleCoachSetUpSeam::Get().InitFuBen(coach, fuBenType);
        });
      });
      break;
    }
    case Then::Shop:
      Open(row->panel, [param](Engine::GameObject* shop) {
        // 0 stands for no tab asked for, so the shop is opened without a call to InitType.
        if (shop && param != 0) ShopJumpSetUpSeam::Get().InitType(shop, param);
      });
      break;
    case Then::WuJinGuaJi:
      Open(kWuJinPanel);
      Open(row->panel);
      break;
    case Then::HeroZhuanJi:
      Open(row->panel, [param](Engine::GameObject* panel) {
        // Unlike the shop's tab, a `param` of 0 is handed on as it is.
        if (panel) HeroBiographySetUpSeam::Get().Create(panel, param);
      });
      break;
  }
}

// The seam headers declare these instantiations extern, so they have to be defined once in the
// program; a second definition elsewhere would break the one-definition rule.
template class Seam<IJumpGate, StandIns::JumpGate>;
template class Seam<IShopJumpSetUp, StandIns::ShopJumpSetUp>;
template class Seam<IHeroBiographySetUp, StandIns::HeroBiographySetUp>;
template class Seam<IBattleCoachSetUp, StandIns::BattleCoachSetUp>;

}  // namespace Veyrun
