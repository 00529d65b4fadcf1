// The guide target table: which object each target id names, reached through the open screen's
// own fields as its description binds them.

#include <vector>

#include "exploration/ui/DaTieTanSuoButton.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/TanSuoSpeedUpButton.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "features/collections/altars/JiTanPanel.h"
#include "features/collections/codex/WeiJieTargetPanel.h"
#include "features/collections/exhibits/ChenLiePinCell.h"
#include "features/collections/exhibits/ChenLiePinListPanel.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ChenLiePinTaoZhuangPanel.h"
#include "features/collections/forging/DaZaoGuanPanel.h"
#include "features/competitive/arena/PVPPanel.h"
#include "features/competitive/weekly/XueZhanChallengePanel.h"
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopCell.h"
#include "features/economy/shop/ShopDaTiePanel.h"
#include "features/economy/shop/ShopPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "features/recruit/smithing/DaTiePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/ui/Widget.h"
#include "tutorial/targets/GuideTargetRules.h"
#include "tutorial/targets/GuideTargets.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/SkillCell.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenXueZhanZhuZhanComponent.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/equip/EquipInfoItem.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/HeroEquipBodyCell.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/star/HeroShengXingConfirmPanel.h"
#include "ui/hero/star/HeroXingJieComponent.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/MuBiaoTaskComponent.h"
#include "ui/main/homecity/HomeCityPanel.h"
#include "ui/main/roleinfo/MainBtnGroup.h"
#include "ui/main/roleinfo/RoleInfoBar.h"

namespace Veyrun {

namespace {

using namespace GuideTargetPath;
namespace Rules = GuideTargetRules;

// The small map's cell of type 6 and id 1.
Engine::GameObject* SmallMapStart(Engine::GameObject* go) {
  // Works as a path step rather than a rule: the row for target 85 lists this function in its
  // path, so it receives the object reached so far, which for a first step is the panel itself. It
  // is needed because the cell is looked up by two numbers through GetCell, while the other steps
  // on this table name a field, a list entry, a bar, a child component or a close button. Being a
  // step, it sees neither the caller's hint nor the answer structure that rules are given.
  const TanSuoSmallMapPanel2* screen = go->GetComponent<TanSuoSmallMapPanel2>();
  // A missing screen component and a cell that GetCell does not find both end as a null cell, so
  // one test on the next line covers the two cases. The lookup runs again on each request and
  // nothing is kept between calls, so the result follows the cells the map has at that time.
  const TanSuoSmallMapCell2* cell = screen ? screen->GetCell(6, 1) : nullptr;
  // The target is the object of the cell's icon, not the cell's own object, so a caller that
  // places something on the target lines up with the picture. A null result here ends as an empty
  // target in GuideTargets::Find, the same answer a closed panel gives.
  return cell ? ObjectOf(cell->imgIcon.Get()) : nullptr;
}

// Builds the table that GuideTargets::Find searches from top to bottom. Rows are grouped by
// screen, not sorted by id, and each id appears once. That matters because Find stops at the first
// row with the id, even when that row's panel is closed, so a second row with the same id would
// never be reached. An id must also lie within 0 to kMaxId, since Find turns others away before
// looking here; a new target 124 would need kMaxId raised as well as a row.
std::vector<GuideTargetRow> MakeRows() {
  using P = PANEL_ID;
  // A row holds the id, the panel and then either a path or an empty path with a rule; a rule wins
  // if both are set. A path is read from left to right, starting at the panel's object: target 4
  // goes from the hero list's scrollView to bar 0 and on to that bar's cell0. Numbers count from 0
  // and are unrelated to the ids: targets 5, 23, 12, 14 and 16 are entries 1 to 5 of the hero
  // screen's selectGroup, and target 0 is main tab 1, while target 18 is main tab 0.
  return {
      // The main screen.
      {18, P::MainPanel, {}, &Rules::MainTab<0>},
      {0, P::MainPanel, {}, &Rules::MainTab<1>},
      {33, P::MainPanel, {}, &Rules::MainTab<2>},
      {3, P::MainPanel, {}, &Rules::MainTab<3>},
      {54, P::MainPanel, {}, &Rules::MainTab<4>},
      {75,
       P::MainPanel,
       {Field(&MainPanel::roleInfoBar), Field(&RoleInfoBar::mainBtnGroup), Field(&MainBtnGroup::btnWeiJieTarget2)}},
      {77, P::MainPanel, {Field(&MainPanel::muBiaoTaskComponent), Field(&MuBiaoTaskComponent::btnGet)}},
      {79,
       P::MainPanel,
       {Field(&MainPanel::roleInfoBar), Field(&RoleInfoBar::mainBtnGroup), Field(&MainBtnGroup::btnPackage2)}},
      // The home city.
      {1, P::HomeCityPanel, {Field(&HomeCityPanel::btnZhaoMu)}},
      {26, P::HomeCityPanel, {Field(&HomeCityPanel::btnChenLieGuan)}},
      {30, P::HomeCityPanel, {Field(&HomeCityPanel::btnShop)}},
      {34, P::HomeCityPanel, {Field(&HomeCityPanel::btnFuBen)}},
      {36, P::HomeCityPanel, {Field(&HomeCityPanel::btnPVP)}},
      {37, P::HomeCityPanel, {Field(&HomeCityPanel::btnShenGeShiLian)}},
      {40, P::HomeCityPanel, {Field(&HomeCityPanel::btnWuJin)}},
      {58, P::HomeCityPanel, {Field(&HomeCityPanel::btnShenYuan)}},
      {59, P::HomeCityPanel, {Field(&HomeCityPanel::btnDaZaoGuan)}},
      {60, P::HomeCityPanel, {Field(&HomeCityPanel::btnQunXingZanGe)}},
      {64, P::HomeCityPanel, {Field(&HomeCityPanel::btnShenHuaShiLian)}},
      {90, P::HomeCityPanel, {Field(&HomeCityPanel::btnXueZhan)}},
      {120, P::HomeCityPanel, {Field(&HomeCityPanel::btnJiTan)}},
      {122, P::HomeCityPanel, {Field(&HomeCityPanel::btnMuShen)}},
      {123, P::HomeCityPanel, {Field(&HomeCityPanel::btnWuJinJinJie)}},
      // Recruitment.
      {2, P::ZhaoMuPanel, {Field(&ZhaoMuPanel::btnTen)}},
      {108, P::ZhaoMuPanel, {FirstClose()}},
      // Heroes.
      {4, P::HeroListPanel, {Field(&HeroListPanel::scrollView), Bar(0), Field(&HeroListBar::cell0)}},
      {109, P::HeroListPanel, {FirstClose()}},
      {5, P::HeroPanel, {Field(&HeroPanel::selectGroup), Entry(&SelectGroup::selects, 1)}},
      {23, P::HeroPanel, {Field(&HeroPanel::selectGroup), Entry(&SelectGroup::selects, 2)}},
      {12, P::HeroPanel, {Field(&HeroPanel::selectGroup), Entry(&SelectGroup::selects, 3)}},
      {14, P::HeroPanel, {Field(&HeroPanel::selectGroup), Entry(&SelectGroup::selects, 4)}},
      {16, P::HeroPanel, {Field(&HeroPanel::selectGroup), Entry(&SelectGroup::selects, 5)}},
      {6, P::HeroPanel, {Field(&HeroPanel::equipComponent), Entry(&HeroEquipComponent::equipBodyCells, 0)}},
      {8, P::HeroPanel, {Field(&HeroPanel::equipComponent), Entry(&HeroEquipComponent::equipBodyCells, 1)}},
      {10, P::HeroPanel, {Field(&HeroPanel::equipComponent), Entry(&HeroEquipComponent::equipBodyCells, 2)}},
      {13, P::HeroPanel, {Field(&HeroPanel::shenQiComponent), Field(&HeroShenQiComponent::btnShengJi)}},
      {74, P::HeroPanel, {Field(&HeroPanel::shenQiComponent), Field(&HeroShenQiComponent::btnOpen)}},
      {15, P::HeroPanel, {Field(&HeroPanel::shenHuaComponent), Field(&HeroShenHuaComponent::btnShengJi)}},
      {24, P::HeroPanel, {Field(&HeroPanel::xingJieComponent), Field(&HeroXingJieComponent::btnShengXing)}},
      {42, P::HeroPanel, {Field(&HeroPanel::shuXingComponent), Field(&HeroShuXingComponent::btnTiSheng)}},
      {68, P::HeroPanel, {Field(&HeroPanel::btnRight)}},
      {69, P::HeroPanel, {FirstClose()}},
      {7, P::EquipPanel, {Entry(&EquipPanel::equipInfoItemLst, 0), Field(&EquipInfoItem::btnShengJi)}},
      {9, P::EquipPanel, {Entry(&EquipPanel::equipInfoItemLst, 1), Field(&EquipInfoItem::btnShengJi)}},
      {11, P::EquipPanel, {Entry(&EquipPanel::equipInfoItemLst, 2), Field(&EquipInfoItem::btnShengJi)}},
      {70, P::EquipPanel, {FirstClose()}},
      {17, P::HeroShouHuXingPanel, {}, &Rules::GuardianStar},
      {25, P::HeroShengXingConfirmPanel, {Field(&HeroShengXingConfirmPanel::btnShengXing)}},
      // The main character and the main skills.
      {19, P::MainCharactorPanel, {Field(&MainCharactorPanel::btnSkill)}},
      {102, P::MainCharactorPanel, {FirstClose()}},
      {20, P::MainSkillPanel2, {Field(&MainSkillPanel2::skillEndlessScrollView), Bar(0)}},
      {103, P::MainSkillPanel2, {Field(&MainSkillPanel2::skillEndlessScrollView), Bar(1)}},
      {104, P::MainSkillPanel2, {Field(&MainSkillPanel2::skillEndlessScrollView), Bar(2)}},
      {101, P::MainSkillPanel2, {FirstClose()}},
      {21, P::MainSkillUpPanel, {Field(&MainSkillUpPanel::btnTiSheng)}},
      {99, P::MainSkillUpPanel, {FirstClose()}},
      {88, P::MainSkillInfoPanel, {Field(&MainSkillInfoPanel::btnLevelUp)}},
      {100, P::MainSkillInfoPanel, {FirstClose()}},
      // Exhibits.
      {27, P::ChenLiePinListPanel, {Field(&ChenLiePinListPanel::scrollView), Bar(0)}},
      {28, P::ChenLiePinTaoZhuangPanel, {Entry(&ChenLiePinTaoZhuangPanel::cells, 0)}},
      {29, P::ChenLiePinPanel, {Field(&ChenLiePinPanel::btnShengXing)}},
      // Shops.
      {31, P::ShopPanel, {Field(&ShopPanel::scrollView), Bar(0), Entry(&ShopBar::shopCells, 0)}},
      {32, P::ShopBuyPanel, {Field(&ShopBuyPanel::btnBuy)}},
      {115, P::ShopBuyPanel2, {Field(&ShopBuyPanel2::btnBuy)}},
      // Challenge modes.
      {35, P::EverydayFuBenEnterPanel, {Field(&EverydayFuBenEnterPanel::btnEnter)}},
      {84, P::EverydayFuBenEnterPanel, {Field(&EverydayFuBenEnterPanel::btnEnter)}},
      {83, P::EverydayFuBenListPanel, {}, &Rules::DailyDungeonRow},
      {38, P::ShenGeShiLianEnterPanel, {Field(&ShenGeShiLianEnterPanel::btnEnter)}},
      {61, P::ShenGeShiLianListPanel, {Field(&ShenGeShiLianListPanel::cell), Field(&ShenGeShiLianListCell::btnEnter)}},
      {62, P::ShenGeShiLianChallengePanel, {Field(&ShenGeShiLianChallengePanel::btnChallenge)}},
      {65,
       P::ShenHuaShiLianListPanel,
       {Field(&ShenHuaShiLianListPanel::cell), Field(&ShenHuaShiLianListCell::btnEnter)}},
      {39, P::PVPPanel, {Field(&PVPPanel::btnBox)}},
      {57, P::PVPPanel, {Field(&PVPPanel::scrollView), Bar(0), Field(&PVPChallengeBar::btnChallenge)}},
      {41, P::WuJinPanel, {Field(&WuJinPanel2::wujinCell), Field(&WuJinCell::btnChallenge)}},
      {97, P::WuJinPanel, {Field(&WuJinPanel2::btnGuaJi)}},
      {80, P::WuJinPanel, {FirstClose()}},
      {98, P::WuJinGuaJiPanel, {Field(&WuJinGuaJiPanel::btnLingQu)}},
      {91, P::XueZhanChallengePanel, {Field(&XueZhanChallengePanel::btnBuZhen)}},
      {92, P::XueZhanChallengePanel, {Field(&XueZhanChallengePanel::btnStart)}},
      {93, P::XueZhanZhuZhanPanel, {Field(&XueZhanZhuZhanPanel::btnYiJian)}},
      {95, P::XueZhanZhuZhanPanel, {FirstClose()}},
      {76, P::WeiJieTargetPanel, {Field(&WeiJieTargetPanel::scrollView), Bar(0), Field(&WeiJieTargetBar::btnLingQu)}},
      {81, P::DaZaoGuanPanel, {Field(&DaZaoGuanPanel::btnTen)}},
      {82, P::DaZaoGuanPanel, {FirstClose()}},
      {117, P::DaTiePanel, {Field(&DaTiePanel::btnStart)}},
      {111, P::DaTiePanel, {Field(&DaTiePanel::btnShop)}},
      {114, P::DaTiePanel, {FirstClose()}},
      {112, P::ShopDaTiePanel, {Field(&ShopDaTiePanel::scrollViewItem), Bar(0), Entry(&ShopBar::shopCells, 0)}},
      {113, P::ShopDaTiePanel, {FirstClose()}},
      {119, P::DaTieConfirmPanel, {InChildren<ConfirmPanelBase>(), Field(&ConfirmPanelBase::btnOK)}},
      {121, P::JiTanPanel, {Field(&JiTanPanel::btnOpen)}},
      // Exploration.
      {43, P::TanSuoPanel2, {Field(&TanSuoPanel2::btnMap)}},
      {63, P::TanSuoPanel2, {Field(&TanSuoPanel2::btnMap)}},
      {71, P::TanSuoPanel2, {Field(&TanSuoPanel2::btnTanSuoProgress)}},
      {87, P::TanSuoPanel2, {Field(&TanSuoPanel2::btnSmallMap)}},
      {110,
       P::TanSuoPanel2,
       {Field(&TanSuoPanel2::tanSuoSmallTaskComponent), Field(&TanSuoSmallTaskComponent::taskScrollView), Bar(0)}},
      {116, P::TanSuoPanel2, {Field(&TanSuoPanel2::datieButton)}},
      {118, P::TanSuoPanel2, {Field(&TanSuoPanel2::tanSuoSpeedUpButton)}},
      {44, P::TanSuoMapListPanel, {}, &Rules::MapListRow},
      {45, P::TanSuoMapListPanel, {Field(&TanSuoMapListPanel::btnChuanSong)}},
      {106, P::TanSuoMapListPanel, {Field(&TanSuoMapListPanel::selectGroup), Entry(&SelectGroup::selects, 1)}},
      {107, P::TanSuoMapListPanel, {Field(&TanSuoMapListPanel::scrollView), Bar(0)}},
      {72,
       P::TanSuoProgressPanel,
       {Field(&TanSuoProgressPanel::scrollView), Bar(0), Field(&TanSuoProgressBar::btnLingQu)}},
      {73, P::TanSuoProgressPanel, {}, &Rules::ProgressBox},
      {85, P::TanSuoSmallMapPanel2, {&SmallMapStart}},
      {105, P::TanSuoEnemyEventPanel, {Field(&TanSuoEnemyEventPanel::btnBattle)}},
      // The formation screen and the battle.
      {46, P::BuZhenPanel, {Field(&BuZhenPanel::btnStart)}},
      {51,
       P::BuZhenPanel,
       {Field(&BuZhenPanel::buZhenHeroSkillComponent), Field(&BuZhenHeroSkillComponent::btnBuZhen)}},
      {53,
       P::BuZhenPanel,
       {Field(&BuZhenPanel::buZhenHeroSkillComponent), Field(&BuZhenHeroSkillComponent::CloseGuideTag)}},
      {52,
       P::BuZhenPanel,
       {Field(&BuZhenPanel::buZhenHeroList), Field(&BuZhenHeroList::scrollView), Bar(0),
        Field(&BuZhenHeroListBar::cell2)}},
      {55, P::BuZhenPanel, {Field(&BuZhenPanel::btnYiJianShangZhen)}},
      {89, P::BuZhenPanel, {Field(&BuZhenPanel::btnBuff2)}},
      {94,
       P::BuZhenPanel,
       {Field(&BuZhenPanel::xueZhanZhuZhanComponent), Field(&BuZhenXueZhanZhuZhanComponent::btnZhuZhan)}},
      {56, P::BuZhenPanel, {FirstClose()}},
      {47, P::BattlePanel, {Field(&BattlePanel::tongyongZuJian), Entry(&BattleNorComponent::cells1, 0)}},
      {48, P::BattlePanel, {Field(&BattlePanel::tongyongZuJian), Entry(&BattleNorComponent::cells1, 1)}},
      {49, P::BattlePanel, {Field(&BattlePanel::tongyongZuJian), Entry(&BattleNorComponent::cells1, 2)}},
      {78, P::BattlePanel, {Field(&BattlePanel::tongyongZuJian), Field(&BattleNorComponent::btnZhanDouJiaSu)}},
      {50, P::BattleWinPanel, {FirstClose()}},
      {66, P::BattleFailPanel, {Field(&BattleFailPanel::btnHeroList)}},
      {67, P::BattleFailPanel, {Field(&BattleFailPanel::btnMainSkill)}},
      // The confirm dialog.
      {86, P::ConfirmPanel, {}, &Rules::ConfirmOk},
  };
}

}  // namespace

// Steps are made from pointers to members, so renaming or removing a bound field stops the build
// instead of silently losing a target. The numbers given to Entry and Bar have no such check and
// must be kept in step with the order of the lists they index. Some ids share one object: 35 and
// 84 both lead to the daily dungeon's btnEnter, and 43 and 63 both to the exploration screen's
// btnMap. They stay separate rows because lookups go by id, so dropping one would leave that id
// without a target.
std::span<const GuideTargetRow> GuideTargets::Rows() {
  // Built on the first call and kept until the program ends; the language makes this first
  // construction happen once even if two threads arrive together. One table can serve screens that
  // open and close, because its rows hold panel ids, member pointers and indexes rather than live
  // objects. The panel is resolved anew in each Find, and the path is followed from there.
  static const std::vector<GuideTargetRow> rows = MakeRows();
  // The span is a view of the static vector, not a copy. It stays valid after the call because the
  // vector is const and never grows, which would not hold for a vector local to this function.
  return rows;
}

}  // namespace Veyrun
