/*
 * Matches the player with an arena opponent: it shows the player's side, displays rolled opponents
 * during the wait, swaps in the real one from the battle record and opens the battle screen.
 * ShowSelf has to run before ShowPiPei, because the roll uses the power it stores. SendChallenge
 * saves the points before the battle, which the result and tier panels later compare with the new
 * ones. OnBattleResult accepts just this arena's battles and raises battleStart.
 */
#include "features/competitive/weekly/XueZhanPiPeiPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/competitive/XueZhanModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {
namespace {

using P = XueZhanPiPeiPanel;
using namespace WeeklyParts;

// Listen uses this one table for subscribing and unsubscribing, so an entry added here is covered
// in both directions.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_BATTLE_RESULT, &P::OnBattleResult},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
    {GameEventTypeDefine::NetConnectError, &P::OnNetDrop},
};

Prefab::Node IconNode(const std::string& name, float x, float y, std::vector<Engine::Ref<HeroIcon>> P::*field) {
  using namespace Prefab;
  // The widget and the icon's children are both built for a size of 80; change the two together.
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Widget().Size(80, 80), &HeroIcon::widget)
                       .Add(Script<HeroIcon>(), field)
                       .Children(BattleResultParts::HeroIconChildren(80)));
}

Prefab::Node AssistNode(const std::string& name, float x, float y,
                        std::vector<Engine::Ref<XueZhanZhuZhanCell>> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Script<XueZhanZhuZhanCell>(), field).Children(XueZhanZhuZhanCell::Parts()));
}

// The sides lie one above the other, the player's at y = -340 and the opponent's at y = 340, with
// the same layout inside.
Prefab::Node SideNode(bool me) {
  using namespace Prefab;
  const std::string side = me ? "Me" : "Enemy";
  std::vector<Node> children;
  children.push_back(std::move(
      Node("txtName" + side).At(0, 200).Add(Label().Size(240, 30).Depth(3), me ? &P::txtNameMe : &P::txtNameEnemy)));
  children.push_back(std::move(
      Node("txtJiFen" + side).At(0, 160).Add(Label().Size(200, 30).Depth(3), me ? &P::txtJiFenMe : &P::txtJiFenEnemy)));
  children.push_back(std::move(Node("txtZhanLi" + side)
                                   .At(0, 120)
                                   .Add(Label().Size(200, 30).Depth(3), me ? &P::txtZhanLiMe : &P::txtZhanLiEnemy)));
  children.push_back(std::move(
      Node("imgHead" + side).At(0, 280).Add(Texture().Size(100, 100).Depth(3), me ? &P::imgHeadMe : &P::imgHeadEnemy)));
  // Five icons to a row: icon 7 has i % 5 = 2 and i / 5 = 1, so it sits at x = 128 - 128 = 0 and y
  // = -84.
  for (int i = 0; i < P::kHeroes; ++i)
    children.push_back(IconNode("buzhenHero" + side + std::to_string(i), static_cast<float>(i % 5) * 64.0f - 128.0f,
                                static_cast<float>(-(i / 5)) * 84.0f, me ? &P::buzhenHeroMe : &P::buzhenHeroEnemy));
  for (int i = 0; i < P::kAssists; ++i)
    children.push_back(AssistNode("zhuzhanHero" + side + std::to_string(i), static_cast<float>(i) * 64.0f - 128.0f,
                                  -200, me ? &P::zhuzhanHeroMe : &P::zhuzhanHeroEnemy));
  return std::move(Node("side" + side).At(0, me ? -340.0f : 340.0f).Children(std::move(children)));
}

}  // namespace

Prefab::Node XueZhanPiPeiPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Describe);
  using namespace Prefab;
  // The countdown tween is built paused and the VS sprite inactive, so opening the panel starts
  // neither.
  return Node("XueZhanPiPeiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanPiPeiPanel";
        panel.intPanelId = PANEL_ID::XueZhanPiPeiPanel;
        // A challenge waits for its battle: no leaving by the background or the back key.
        panel.closeable = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          SideNode(true),
          SideNode(false),
          Node("imgCountDown")
              .Add(Sprite().Size(120, 120).Depth(5), &P::imgCountDown)
              .Add(TweenScale().Paused(), &P::tcCountDown),
          Node("imgVS").Inactive().Add(Sprite().Size(160, 120).Depth(5), &P::imgVS),
      });
}

void XueZhanPiPeiPanel::ShowSelf() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowSelf, this);
  const RoleVo* role = Role();
  const XueZhanModel* model = Model();
  UITool::SetPlayerText(txtNameMe.Get(), role ? role->roleName : "");
  SetText(txtJiFenMe, std::to_string(model ? model->jifen : 0));
  // Without a role the portrait is left untouched, while the name is written as empty.
  if (role) Portrait(role->templateId, imgHeadMe);
  const std::vector<HeroVo*> heroes = FormationHeroes();
  int64_t base = 0;
  for (size_t i = 0; i < buzhenHeroMe.size(); ++i) {
    HeroIcon* icon = buzhenHeroMe[i].Get();
    if (!icon) continue;
    // A slot past the end of the formation and a gap inside it both become null, which hides the
    // icon and adds nothing to the power.
    HeroVo* hero = i < heroes.size() ? heroes[i] : nullptr;
    icon->gameObject()->SetActive(hero != nullptr);
    icon->Create(hero);
    if (hero) base += hero->zhanli;
  }
  // Kept in a member because ShowPiPei feeds it to the opponent roll. The inner call also fills
  // the assist cells, so it is needed for more than the number.
  zhanliMe = WithBonus(base, ShowOwnAssists(zhuzhanHeroMe));
  SetText(txtZhanLiMe, std::to_string(zhanliMe));
}

void XueZhanPiPeiPanel::ShowPiPei() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowPiPei, this);
  // Each call sets the next deadline, timeReflash after the present moment.
  targetPiPeiTime = Now() + timeReflash;
  const XueZhanModel* model = Model();
  const FakeOpponent fake = FakeOpponentRoll::Roll(zhanliMe, model ? model->jifen : 0);
  // Name and portrait change only when the roll found an opponent; power and points are written
  // either way.
  if (fake.found) UITool::SetPlayerText(txtNameEnemy.Get(), fake.name);
  SetText(txtZhanLiEnemy, std::to_string(fake.zhanli));
  SetText(txtJiFenEnemy, std::to_string(fake.jifen));
  if (fake.found) Portrait(fake.templateId, imgHeadEnemy);
}

void XueZhanPiPeiPanel::ShowPiPeiResult() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ShowPiPeiResult, this);
  const BattleVideoModel* video = Video();
  const BatVideoRoleVo* side = video ? video->roleVo_B.get() : nullptr;
  // Without an opponent the last rolled name, points, power and portrait remain, but the hero
  // icons and assist cells below are still processed, with a null side.
  if (!side) Engine::Debug::LogError("XueZhanPiPeiPanel: the battle record has no opponent; the fake one stays");
  if (side) {
    UITool::SetPlayerText(txtNameEnemy.Get(), side->roleName);
    SetText(txtJiFenEnemy, std::to_string(side->jifen));
    SetText(txtZhanLiEnemy, std::to_string(side->zhanli));
    Portrait(side->templateId, imgHeadEnemy);
  }
  // The list is stored in a member because the icons receive bare pointers into its entries, and a
  // local list would end with this call. The result panel can use a local one, as its cells own
  // what they show.
  enemyHeroes = OpponentHeroes(side, "XueZhanPiPeiPanel");
  const std::vector<OpponentHero>& heroes = enemyHeroes;
  for (size_t i = 0; i < buzhenHeroEnemy.size(); ++i) {
    HeroIcon* icon = buzhenHeroEnemy[i].Get();
    if (!icon) continue;
    const OpponentHero* entry = i < heroes.size() ? &heroes[i] : nullptr;
    // An entry that holds neither a hero nor an enemy counts as an empty slot, just like an index
    // past the end.
    const bool shown = entry && (entry->hero || entry->enemy);
    icon->gameObject()->SetActive(shown);
    if (!shown) continue;
    // The check above has ruled out an empty entry, so the other branch can dereference the enemy.
    if (entry->hero)
      icon->Create(entry->hero.get());
    else
      icon->CreateEnemy(&*entry->enemy);
  }
  ShowOpponentAssists(zhuzhanHeroEnemy, side);
}

void XueZhanPiPeiPanel::EnterBattle() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::EnterBattle, this);
  // Enter has the first say: if it returns false, no battle screen is requested.
  if (!Enter()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback captures nothing from this panel, which it destroys itself; what it needs comes
  // from singletons and constants.
  ui->CreateAsync(PANEL_ID::BattlePanel, [](Engine::GameObject* go) {
    BattlePanel* battle = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (battle)
      battle->CreatePiPeiXueZhan(kBattleType);
    else
      Engine::Debug::LogError("XueZhanPiPeiPanel: the battle screen did not open; the replay does not start");
    // Done after the battle screen has been handled, and also when that screen failed: closeable
    // is off, so the player could not leave this panel by the background or the back key.
    if (UIManager* manager = UIManager::Instance()) manager->Destroy(PANEL_ID::XueZhanPiPeiPanel);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinYue(kMusic);
  });
}

void XueZhanPiPeiPanel::SendChallenge() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::SendChallenge, this);
  // Has to come before the request, while jifen still holds the points from before the battle. The
  // result panel subtracts this value to show the gain and compares the tiers of the two.
  if (XueZhanModel* model = Model()) model->lastJiFen = model->jifen;
  Send(XueZhanPacket::BATTLE);
}

void XueZhanPiPeiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::Listen, this, on);
  // A repeated call with the same value stops here, so the handlers are not subscribed twice in a
  // row.
  if (listening_ == on) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

int32_t XueZhanPiPeiPanel::ChallengeRequest() const {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::ChallengeRequest, this);
  return Opcodes::REQUEST_XUEZHAN;
}

void XueZhanPiPeiPanel::EndSeries() {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::EndSeries, this);
  // The flag lives in the shared arena model: once it is cleared, the result panel offers a tap to
  // close instead of a countdown and may open the tier show or the slot notice.
  if (XueZhanModel* model = Model()) model->ifLianXu = false;
}

void XueZhanPiPeiPanel::OnBattleResult(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanPiPeiPanel::OnBattleResult, this, unused);
  const BattleVideoModel* video = Video();
  // The result message is not specific to this arena, so the record's battle type decides. A
  // missing record is logged as type 0, and in both cases battleStart stays as it was.
  if (!video || video->battleType != kBattleType) {
    Engine::Debug::LogWarning("XueZhanPiPeiPanel: a battle record of type " +
                              std::to_string(video ? video->battleType : 0) + " while matching; ignored");
    return;
  }
  // Just raises the flag; drawing the opponent and entering the battle are left to ShowPiPeiResult
  // and EnterBattle.
  battleStart = true;
}

}  // namespace Veyrun
