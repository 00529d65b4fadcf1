/*
 * Shows the outcome of a raid battle or of a sweep. Two flags gate the result: playEnd, for the
 * opening show being over, and battleFinish, for the winner being known or no longer waited for;
 * ShowUI does nothing until both are set. After a battle, Create starts the show and Update polls
 * the battle record for the winner, whereas InitSaoDang sets both flags itself. The boss is not
 * kept in the panel but read from the raid model's nowChallengeVo, which must be in place before
 * the result is drawn and still be there in OnDestroy, where the box screen may follow.
 */
#include "features/pve/boss_raid/ShouLingZhanBattleResultPanel.h"

#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/PveParts.h"
#include "features/pve/PveResultParts.h"
#include "features/pve/boss_raid/BossRaidSteps.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShouLingZhanBattleResultPanel;
constexpr const char* kName = "ShouLingZhanBattleResultPanel";
using namespace BossRaidSteps;

}  // namespace

// btnSkip and objWait sit beside objUI, not inside it, so they can be visible while the result
// block is still hidden. The nodes under objUI appear with it at the earliest, whatever their own
// state.
Prefab::Node ShouLingZhanBattleResultPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::Describe);
  using namespace Prefab;
  const auto button = PveParts::ButtonNode;
  return Node("ShouLingZhanBattleResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouLingZhanBattleResultPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanBattleResultPanel;
        panel.bl3dPanel = true;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnCloseBg")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          button("btnSkip", "跳过", 280, 560).Bind(&P::btnSkip),
          Node("objWait").Add(Sprite().Size(80, 80)).Bind(&P::objWait),
          Node("objUI").Bind(&P::objUI).Children({
              BattleResultParts::HeroIconNode("heroIconMVP", &P::heroIconMVP).At(-220, 420),
              button("btnShowSetting", "设置", -220, 300).Bind(&P::btnShowSetting),
              button("btnLog", "统计", 220, 420).Bind(&P::btnLog),
              PveResultParts::DamageGroupNode<P>(260),
              PveResultParts::DropGroupNode<P>(80),
              Node("objBossRaid")
                  .At(0, -200)
                  .Bind(&P::objBossRaid)
                  .Children({
                      Node("imgWeiJie").At(-220, 80).Add(Sprite().Size(50, 50), &P::imgWeiJie),
                      Node("txtWeiJieLevel").At(-220, 80).Add(Label().Size(40, 30), &P::txtWeiJieLevel),
                      Node("txtWeiJie").At(-120, 80).Add(Label().Size(120, 30), &P::txtWeiJie),
                      Node("txtCountDown").At(160, 80).Add(Label().Size(160, 30), &P::txtCountDown),
                      Node("txtTotalDamage").At(0, 20).Add(Label().Size(400, 30), &P::txtTotalDamage),
                      Node("txtAttackTime").At(-150, -40).Add(Label().Size(100, 30), &P::txtAttackTime),
                      Node("txtRank").At(150, -40).Add(Label().Size(100, 30), &P::txtRank),
                      Node("objWin").At(0, -110).Add(Sprite().Size(120, 60)).Bind(&P::objWin),
                      Node("objFail").At(0, -110).Add(Sprite().Size(120, 60)).Bind(&P::objFail),
                  }),
          }),
      });
}

void ShouLingZhanBattleResultPanel::Awake() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::Awake, this);
  BasePanel::Awake();
  for (const auto* object : {&groupItem, &groupDamage, &objBossRaid, &objUI, &objWait, &groupEmpty})
    ShowObject(*object, false);
  // The backgrounds that close the panel stay hidden until OnBossRaid shows them again, so a tap
  // on them cannot dismiss the screen before the result is laid out.
  for (const auto& bg : btnCloseBgs) ShowObject(bg, false);
}

void ShouLingZhanBattleResultPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a Ref and look the panel up at each click, so a click that arrives
  // after the panel is gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnSkip.Get(), btnLog.Get(), btnShowSetting.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

// Entry for a fought battle. The damage fields are set before CheckBest so that they are ready for
// whatever the show triggers; the count-up later runs from nowDamage 0 to targetDamage.
void ShouLingZhanBattleResultPanel::Create(int64_t dmg, std::shared_ptr<BattleModel> batModel) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::Create, this, dmg, batModel);
  battleModel = std::move(batModel);
  nowDamage = 0;
  targetDamage = damage = dmg;
  if (!CheckBest()) {
    // Not laid out as a 3D screen: no show to wait for.
    playEnd = true;
    ShowObject(btnSkip, false);
    // Starts the wait for a winner. ShowUI is not called here because battleFinish is not set yet;
    // Update calls it once the winner is known or the wait runs out.
    waitingSince_ = Engine::Time::realtimeSinceStartup();
  }
}

// False means no show was started and OnShowUpEnded will not be what moves the panel on, so Create
// has to set playEnd itself.
bool ShouLingZhanBattleResultPanel::CheckBest() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::CheckBest, this);
  return PveResultParts::ShowMvp(*this, kName, &P::OnShowUpEnded);
}

void ShouLingZhanBattleResultPanel::OnShowUpEnded() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::OnShowUpEnded, this);
  PveResultParts::EndMvpShow(*this, kShowSound);
  // The wait is timed from the end of the show, so the show's own length does not use it up. If
  // battleFinish is still false, the ShowUI call below returns at once and Update brings the
  // result up later.
  waitingSince_ = Engine::Time::realtimeSinceStartup();
  ShowUI();
}

// Entry for a sweep, which has no show and no battle record to wait for. battleModel is not set
// here, which is why BtnClick tests it before opening the battle log.
void ShouLingZhanBattleResultPanel::InitSaoDang(std::shared_ptr<ShouLingBossVo> bossVo) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::InitSaoDang, this, bossVo);
  // Must come before ShowUI, because OnBossRaid reads the boss from the model. A null boss is
  // stored as well and leaves the raid block empty.
  if (ShouLingZhanModel* model = RaidModel()) model->nowChallengeVo = bossVo;
  playEnd = battleFinish = true;
  nowDamage = 0;
  // A sweep counts as taking all the boss's hit points: with maxHp 5000 the number runs from 0 to
  // 5000.
  targetDamage = damage = bossVo ? bossVo->maxHp : 0;
  ShowObject(btnSkip, false);
  ShowUI();
}

void ShouLingZhanBattleResultPanel::Update() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::Update, this);
  const ShouLingZhanModel* model = RaidModel();
  // Stands before the early return below, so the countdown keeps running while the show plays and
  // after the result is up. The end time is the boss's startTime plus the model's bossDuration.
  if (model && model->nowChallengeVo)
    SetText(txtCountDown, AITool::GetCountDownString5(model->nowChallengeVo->startTime + model->bossDuration));
  if (battleFinish || !playEnd) return;
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  if (video && video->winCamp != 0) {
    // Set before ShowUI, which tests it. It also makes the next Update return early, so the result
    // is brought up just once from here.
    battleFinish = true;
    // A winCamp of 0 means that no winner is recorded yet. A negative waitingSince_ means that the
    // wait has not begun, so the time limit below cannot fire early; when it does fire, the result
    // shows without a winner instead of leaving the player on the waiting screen.
    ShowUI();
  } else if (waitingSince_ >= 0 && Engine::Time::realtimeSinceStartup() - waitingSince_ >= kWinnerWaitSeconds) {
    Debug::LogWarning("ShouLingZhanBattleResultPanel: the battle record names no winner after 10 s; the result shows");
    battleFinish = true;
    ShowUI();
  }
}

void ShouLingZhanBattleResultPanel::ShowUI() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::ShowUI, this);
  // Either flag may be set last, so the callers simply try and this line decides.
  if (!playEnd || !battleFinish) return;
  ShowObject(objUI, true);
  ShowView();
  ShowDamage();
  OnBossRaid();
  ShowObject(objWait, false);
}

// Can run more than once: the cells of an earlier run are destroyed and the list emptied first, or
// the new drops would be added to the old ones. The new cells come later, when the template has
// loaded and PlaceCells is called.
void ShouLingZhanBattleResultPanel::ShowView() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::ShowView, this);
  ShowObject(objWait, false);
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) Engine::Object::Destroy(cell->gameObject());
  dropItems.clear();
  if (!PveResultParts::ShowDrops(*this)) return;
  PveResultParts::LoadDropCellTemplate(*this, &P::PlaceCells);
}

// Runs as the callback of the template load. dropItems is the same list that ShowView empties and
// RemovePanel hands to FlyToBag.
void ShouLingZhanBattleResultPanel::PlaceCells(const Assets::Asset* cellTemplate) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::PlaceCells, this, cellTemplate);
  PveResultParts::PlaceDropCells(kName, widgetItem.Get(), cellTemplate, dropVos, dropItems, kLeftAlignedFrom);
}

void ShouLingZhanBattleResultPanel::ShowDamage(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::ShowDamage, this, unused);
  PlayDamageTween();
}

void ShouLingZhanBattleResultPanel::PlayDamageTween() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::PlayDamageTween, this);
  // A negative target starts no count-up; 0 still does.
  if (targetDamage < 0) return;
  // OnDestroy removes the frame listener by this same method, so the two places must keep naming
  // the same one.
  PveResultParts::StartDamageCountUp(*this, &P::OnFrameDamage);
}

void ShouLingZhanBattleResultPanel::OnFrameDamage() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::OnFrameDamage, this);
  PveResultParts::TickDamageCountUp(*this);
}

// Whole percent, with the fraction dropped: 1999 of 2000 is 199900 / 2000 = 99.95 and gives 99.
// Damage above maxHp gives more than 100.
int64_t ShouLingZhanBattleResultPanel::SharePercent(int64_t dmg, int64_t maxHp) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::SharePercent, dmg, maxHp);
  if (maxHp <= 0) return 0;
  // The product is formed in 128 bits because dmg * 100 overflows 64 bits once dmg passes about
  // 9.2e16. The quotient can still be too large when maxHp is small, hence the two limits below.
  const __int128 share = static_cast<__int128>(dmg) * 100 / maxHp;
  if (share > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (share < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(share);
}

// Null without a boss or without a record of the player, so callers must test the result.
std::shared_ptr<ShouLingChallengeRoleVo> ShouLingZhanBattleResultPanel::MyRecord(const ShouLingBossVo* boss) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::MyRecord, boss);
  return boss ? boss->GetChallengeVo(MyRoleId()) : nullptr;
}

void ShouLingZhanBattleResultPanel::OnBossRaid(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::OnBossRaid, this, unused);
  ShowObject(objBossRaid, true);
  // Done before the boss is checked, so the player can still close the screen when there is no
  // boss to show.
  for (const auto& bg : btnCloseBgs) ShowObject(bg, true);
  const ShouLingZhanModel* model = RaidModel();
  ShouLingBossVo* boss = model ? model->nowChallengeVo.get() : nullptr;
  if (!boss) {
    Debug::LogError("ShouLingZhanBattleResultPanel: no boss under attack; the raid block is empty");
    return;
  }
  // Larger damage first; equal damage keeps its order.
  auto& roles = boss->challengeRoleVo;
  // An insertion sort on the boss's own list, so whatever else reads that list sees the new order.
  // Damages 30, 50, 50 become 50, 30, 50 and then 50, 50, 30; the strict comparison keeps the
  // second 50 behind the first. A null entry is never moved.
  for (size_t i = 1; i < roles.size(); ++i)
    for (size_t j = i; j > 0 && roles[j] && roles[j - 1] && roles[j]->damage > roles[j - 1]->damage; --j)
      std::swap(roles[j], roles[j - 1]);
  const std::string me = MyRoleId();
  int32_t rank = 0;
  std::shared_ptr<ShouLingChallengeRoleVo> mine;
  for (size_t i = 0; i < roles.size(); ++i)
    if (roles[i] && roles[i]->roleId == me) {
      mine = roles[i];
      // The rank is the position in the sorted list counted from 1, so of two equal damages the
      // one listed earlier ranks higher.
      rank = static_cast<int32_t>(i) + 1;
      break;
    }
  if (!mine)
    Debug::LogWarning("ShouLingZhanBattleResultPanel: boss " + std::to_string(boss->index) +
                      " lists no record of the player; 0 damage, 0 attacks and no rank shown");
  // Taken from the player's record on the boss, not from the damage given to Create. A record of
  // 1500 against maxHp 2000 reads "1500(75%)".
  const int64_t total = mine ? mine->damage : 0;
  SetText(txtTotalDamage, std::to_string(total) + "(" + std::to_string(SharePercent(total, boss->maxHp)) + "%)");
  SetText(txtAttackTime, std::to_string(mine ? mine->challengeNum : 0));
  SetText(txtRank, mine ? std::to_string(rank) : std::string());
  // Win or fail follows the boss's remaining hit points and not the winCamp that Update waits for:
  // a nowHp of 0 shows the win sign, 1 the fail sign.
  ShowObject(objWin, boss->nowHp < 1);
  ShowObject(objFail, boss->nowHp > 0);
  // When LookUp finds no rank row, ShowRank gets null and leaves the badge as it is.
  ShowRank(LookUp(*boss).rank, imgWeiJie, txtWeiJieLevel, txtWeiJie);
}

void ShouLingZhanBattleResultPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::BtnClick, this, button);
  PveResultParts::OnResultButton(button, {btnLog.Get(), btnSkip.Get(), btnShowSetting.Get()}, battleResultScene.Get(),
                                 [this] {
                                   if (!battleModel) {
                                     Debug::LogWarning("ShouLingZhanBattleResultPanel: a sweep has no battle to list");
                                     return;
                                   }
                                   BattleResultParts::OpenBattleLog(BattleTypeDefine::BOSSRAID, battleModel);
                                 });
}

void ShouLingZhanBattleResultPanel::RemovePanel() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // After a result without drops the list is empty here, since ShowView clears it before it asks
  // for drops.
  PveResultParts::FlyToBag(dropItems);
}

void ShouLingZhanBattleResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanBattleResultPanel::OnDestroy, this);
  PveResultParts::CloseBattleScreens(*this);
  // A count-up may still be running when the panel goes; without this the frame manager would keep
  // a listener for a destroyed panel.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &P::OnFrameDamage));
  BasePanel::OnDestroy();
  const ShouLingZhanModel* model = RaidModel();
  // Copying the shared_ptr keeps the boss alive through the rest of this method and into the
  // callback that opens the box screen, even if the model takes on another boss meanwhile.
  const auto boss = model ? model->nowChallengeVo : nullptr;
  const auto mine = MyRecord(boss.get());
  if (boss && !mine)
    Debug::LogWarning("ShouLingZhanBattleResultPanel: no record of the player on boss " + std::to_string(boss->index) +
                      "; no box screen");
  // The box screen follows only if the player has a record on this boss and that record holds a
  // reward.
  if (mine && !mine->reward.empty()) OpenWithBoss(PANEL_ID::ShouLingZhanBoxRewardPanel, boss);
}

}  // namespace Veyrun
