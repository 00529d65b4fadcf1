/*
 * Shows the wait for a contest opponent: the player's own side, made-up opponents while the search
 * lasts, then the real one from the server's fight, and at last the battle screen. The battle
 * response merely raises battleStart; ShowPiPeiResult then takes the opponent from the shared
 * fight model and makes the first battle the current video, and EnterBattle opens the battle
 * screen and removes this panel.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanPiPeiPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanPiPeiPanel;
using ArenaParts::SetText;

// Listen uses this one table both to subscribe and to unsubscribe, so an event entered here is
// covered both ways.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_BATTLE, &P::OnBattleResult},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnNotice},
    {GameEventTypeDefine::NetConnectError, &P::OnNetDrop},
};

WeiMianZhanModel* Model() { return ModelOf(&ModelSet::weiMianZhanModel); }
WeiMianZhanBattleModel* Fight() { return ModelOf(&ModelSet::weiMianZhanBattleModel); }

// Gives null when the tables or this pool are not loaded; ShowRank accepts that and leaves the
// rank as it was.
const StaticZhuJueWeiJieVo* RankRow(int32_t level) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
}

// Power or points times a factor, in single precision, cut toward zero.
int64_t Scaled(float factor, int64_t own) { return static_cast<int64_t>(factor * static_cast<float>(own)); }

float Factor() {
  return FakeOpponentRoll::factor ? FakeOpponentRoll::factor()
                                  : Engine::Random::Range(FakeOpponentRoll::kMinFactor, FakeOpponentRoll::kMaxFactor);
}

// Builds either half from one description: the name suffix and the bound fields follow the flag,
// and the half sits at y -340 for the player or 340 for the opponent. The offsets inside are the
// same for both, not mirrored.
Prefab::Node SideNode(bool me) {
  using namespace Prefab;
  const std::string side = me ? "Me" : "Enemy";
  const auto text = [](const std::string& name, float y, Engine::Ref<Ui::Label> P::*field) {
    return std::move(Node(name).At(0, y).Add(Label().Size(240, 30).Depth(3), field));
  };
  std::vector<Node> children;
  children.push_back(text("txtName" + side, 200, me ? &P::txtNameMe : &P::txtNameEnemy));
  children.push_back(text("txtJiFen" + side, 160, me ? &P::txtJiFenMe : &P::txtJiFenEnemy));
  children.push_back(text("txtWeiJie" + side, 120, me ? &P::txtWeiJieMe : &P::txtWeiJieEnemy));
  children.push_back(text("txtWeiJieLevel" + side, 80, me ? &P::txtWeiJieLevelMe : &P::txtWeiJieLevelEnemy));
  children.push_back(std::move(Node("imgWeiJie" + side)
                                   .At(-150, 100)
                                   .Add(Sprite().Size(60, 60).Depth(3), me ? &P::imgWeiJieMe : &P::imgWeiJieEnemy)));
  children.push_back(text("txtZhanLi" + side + "1", 40, me ? &P::txtZhanLiMe1 : &P::txtZhanLiEnemy1));
  children.push_back(text("txtZhanLi" + side + "2", 0, me ? &P::txtZhanLiMe2 : &P::txtZhanLiEnemy2));
  children.push_back(text("txtZhanLi" + side + "3", -40, me ? &P::txtZhanLiMe3 : &P::txtZhanLiEnemy3));
  children.push_back(std::move(
      Node("imgHead" + side).At(0, 280).Add(Texture().Size(100, 100).Depth(3), me ? &P::imgHeadMe : &P::imgHeadEnemy)));
  return std::move(Node("side" + side).At(0, me ? -340.0f : 340.0f).Children(std::move(children)));
}

}  // namespace

Prefab::Node WeiMianZhanPiPeiPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanPiPeiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanPiPeiPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanPiPeiPanel;
        // A challenge waits for its fight: no leaving by the background or the back key.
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

// The halves use their labels crosswise: the player's full rank goes to txtWeiJieMe and the bare
// step to txtWeiJieLevelMe, while the opponent's full rank goes to txtWeiJieLevelEnemy and the
// step to txtWeiJieEnemy. With sLevel 3 the full text ends in "3阶" and the step reads "3".
void WeiMianZhanPiPeiPanel::ShowRank(const StaticZhuJueWeiJieVo* row, bool me) {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::ShowRank, this, row, me);
  if (!row) return;
  const std::string text = AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶";
  const std::string step = std::to_string(row->sLevel);
  SetText(me ? txtWeiJieMe : txtWeiJieLevelEnemy, text);
  SetText(me ? txtWeiJieLevelMe : txtWeiJieEnemy, step);
  ArenaParts::SetSprite(me ? imgWeiJieMe : imgWeiJieEnemy, AITool::GetWeiJieIcon(row->lLevel));
}

void WeiMianZhanPiPeiPanel::ShowSelf() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::ShowSelf, this);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const WeiMianZhanModel* model = Model();
  // Without a role the name is blanked and the portrait and rank stay untouched; points and powers
  // come from the other model and fall back to 0 on their own.
  UITool::SetPlayerText(txtNameMe.Get(), role ? role->roleName : "");
  SetText(txtJiFenMe, std::to_string(model ? model->saijiJiFen : 0));
  if (role) {
    Portrait(role->templateId, imgHeadMe);
    ShowRank(role->weijie.get(), true);
  }
  SetText(txtZhanLiMe1, std::to_string(model ? model->zhanli1 : 0));
  SetText(txtZhanLiMe2, std::to_string(model ? model->zhanli2 : 0));
  SetText(txtZhanLiMe3, std::to_string(model ? model->zhanli3 : 0));
}

void WeiMianZhanPiPeiPanel::ShowPiPei() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::ShowPiPei, this);
  // Set before the model check, so the time of the next roll moves on even when there is nothing
  // to draw.
  targetPiPeiTime = Now() + timeReflash;
  const WeiMianZhanModel* model = Model();
  if (!model) return;
  // The shared roll draws the row and the third team's factor, which the points reuse.
  const FakeOpponent fake = FakeOpponentRoll::Roll(model->zhanli3, model->saijiJiFen);
  // The first two teams each get a draw of their own, so the three powers do not scale alike. A
  // factor of 1.1 turns a power of 1005 into about 1105.5, shown as 1105.
  const float f1 = Factor();
  const float f2 = Factor();
  // When the roll found no row, the previous name, portrait and rank remain, while the powers and
  // points are still written.
  if (fake.found) UITool::SetPlayerText(txtNameEnemy.Get(), fake.name);
  SetText(txtZhanLiEnemy1, std::to_string(Scaled(f1, model->zhanli1)));
  SetText(txtZhanLiEnemy2, std::to_string(Scaled(f2, model->zhanli2)));
  SetText(txtZhanLiEnemy3, std::to_string(fake.zhanli));
  SetText(txtJiFenEnemy, std::to_string(fake.jifen));
  if (fake.found) {
    Portrait(fake.templateId, imgHeadEnemy);
    ShowRank(RankRow(fake.level), false);
  }
}

void WeiMianZhanPiPeiPanel::ShowPiPeiResult() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::ShowPiPeiResult, this);
  WeiMianZhanBattleModel* fight = Fight();
  // The first battle's side B stands for the whole opponent: name, portrait and rank come from it,
  // so without it nothing on screen is touched.
  if (!fight || !fight->battle1 || !fight->battle1->roleVo_B) {
    Engine::Debug::LogError("WeiMianZhanPiPeiPanel: the fight has no first battle; the fake opponent stays");
    return;
  }
  if (ModelSet* models = ModelSet::Current()) models->battleVideoModel = fight->battle1;
  const BatVideoRoleVo& side = *fight->battle1->roleVo_B;
  UITool::SetPlayerText(txtNameEnemy.Get(), side.roleName);
  SetText(txtJiFenEnemy, std::to_string(fight->defenceJiFen));
  Portrait(side.templateId, imgHeadEnemy);
  ShowRank(RankRow(side.level), false);
  const Engine::Ref<Ui::Label>* labels[] = {&txtZhanLiEnemy1, &txtZhanLiEnemy2, &txtZhanLiEnemy3};
  const BattleVideoModel* battles[] = {fight->battle1.get(), fight->battle2.get(), fight->battle3.get()};
  // Label k belongs to battle k + 1, as each team fights one battle. If a later battle or its side
  // B is absent, that power reads 0.
  for (int k = 0; k < 3; ++k) {
    const BatVideoRoleVo* b = battles[k] ? battles[k]->roleVo_B.get() : nullptr;
    SetText(*labels[k], std::to_string(b ? b->zhanli : 0));
  }
}

void WeiMianZhanPiPeiPanel::EnterBattle() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::EnterBattle, this);
  if (!Enter()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback captures nothing, because it destroys this panel itself; the managers and the
  // fight are looked up afresh. The panel goes even when the battle screen failed to open, since
  // it is not closeable and would otherwise hold the player.
  ui->CreateAsync(PANEL_ID::BattlePanel, [](Engine::GameObject* go) {
    BattlePanel* battle = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (battle)
      battle->CreatePiPeiWeiMianZhan(1, kBattleType);
    else
      Engine::Debug::LogError("WeiMianZhanPiPeiPanel: the battle screen did not open; the replay does not start");
    if (UIManager* manager = UIManager::Instance()) manager->Destroy(PANEL_ID::WeiMianZhanPiPeiPanel);
    if (AudioManager* audio = AudioManager::instance.Get()) {
      // Progress is saved while the old track is still the current one; once PlayYinYue has
      // switched the music it would be too late.
      audio->SaveNowProgress();
      audio->PlayYinYue(kMusic);
    }
    if (WeiMianZhanBattleModel* fight = Fight()) fight->ResetBattleModel();
  });
}

void WeiMianZhanPiPeiPanel::SendChallenge() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::SendChallenge, this);
  // The points have to be kept before the request goes out, as the fight changes saijiJiFen.
  // WeiMianZhanDuanWeiChangePanel later sets the two side by side, for example 980 kept here
  // against 1010 after a win.
  if (WeiMianZhanModel* model = Model()) model->lastJiFen = model->saijiJiFen;
  WeiMianZhanChallengePanel::Send(WeiMianZhanChallengePacket::CHALLENGE);
}

void WeiMianZhanPiPeiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

int32_t WeiMianZhanPiPeiPanel::ChallengeRequest() const {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::ChallengeRequest, this);
  return Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY;
}

void WeiMianZhanPiPeiPanel::EndSeries() {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::EndSeries, this);
  // The end is written to the shared model, so it outlasts this panel.
  if (WeiMianZhanModel* model = Model()) model->lianXuNum = -1;
}

// Does not touch the screen or read the payload; the fight's data is taken from the fight model
// when ShowPiPeiResult runs.
void WeiMianZhanPiPeiPanel::OnBattleResult(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanPiPeiPanel::OnBattleResult, this, unused);
  battleStart = true;
}

}  // namespace Veyrun
