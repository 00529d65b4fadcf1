/*
 * Takes a bet on one side of the offered battle and then leads into watching it. The two select
 * groups report the picked side and stake, BtnClick checks them and asks for confirmation, and
 * OnConfirm sends the bet and locks the screen. While startbattle is set the screen waits for one
 * of several ends: OnBattle closes it and opens the battle screen, while a refusal, a dropped
 * connection or a timeout goes through Release, which unlocks it. Outside that wait these handlers
 * change nothing. The model's battleResult and lastYaCamp, written on confirmation, are what the
 * result screens read later.
 */
#include "features/competitive/guessing/DravikCCCYaZhuPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {

using P = DravikCCCYaZhuPanel;
using namespace DravikCCCParts;

// Without a UI manager the message is dropped silently.
void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// The side buttons stand a little higher than on the other support screens.
constexpr float kCampY = -420;

// Stands at x = k * 150 - 225, so the four buttons sit at -225, -75, 75 and 225. Each button has
// one child per state, and each state has a price label of its own, so a price must be written to
// all three lists to stay right when the state changes.
Prefab::Node StakeNode(int k) {
  using namespace Prefab;
  auto price = [](const char* name, std::vector<Engine::Ref<Ui::Label>> P::*field) {
    return std::move(Node(name).Add(Label().Size(120, 40), field));
  };
  return std::move(Node("stake" + std::to_string(k))
                       .At(static_cast<float>(k) * 150.0f - 225.0f, -520)
                       .Add(Script<SelectBtn>(), &SelectGroup::selects)
                       .Add(BoxCollider({140, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(140, 64)).Bind(&SelectBtn::unselected).Children({
                               price("txtPrice", &P::txtPrice)}),
                           Node("s").Add(Sprite().Size(140, 64)).Bind(&SelectBtn::selected).Children({
                               price("txtPrice1", &P::txtPrice1)}),
                           Node("disable").Add(Sprite().Size(140, 64)).Bind(&SelectBtn::disable).Children({
                               price("txtPrice2", &P::txtPrice2)}),
                       }));
}

// The hero row is captured by value, so the callback that fills the screen does not depend on the
// table row still being there when it runs.
void OpenHeroInfo(const StaticHeroVo& hero) {
  BattleResultParts::Open(PANEL_ID::DravikCCCHeroInfoPanel, [hero](Engine::GameObject& panel) {
    if (auto* info = panel.GetComponent<DravikCCCHeroInfoPanel>())
      info->Create(hero);
    else
      Engine::Debug::LogError("DravikCCCYaZhuPanel: screen 155 is no hero information; the hero is not shown");
  });
}

}  // namespace

// Static, so the choice is shared between instances and outlives the screen. 0 means that no side
// is chosen; 1 and 2 name the sides.
int32_t DravikCCCYaZhuPanel::chooseCamp = 0;

Prefab::Node DravikCCCYaZhuPanel::Describe() {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::Describe);
  using namespace Prefab;
  std::vector<Node> stakes;
  // The order of creation gives the index: stake k, its three labels and option k of the table row
  // must line up in ShowStakes.
  for (int k = 0; k < kStakes; ++k) stakes.push_back(StakeNode(k));
  std::vector<Node> groupChildren = SidesNodes();
  groupChildren.push_back(
      std::move(Node("selectGroupCamp").Add(Script<SelectGroup>(), &P::selectGroupCamp).Children({CompetitiveParts::CampNode(1, kCampY), CompetitiveParts::CampNode(2, kCampY)})));
  groupChildren.push_back(std::move(Node("selectGroup").Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(stakes))));
  groupChildren.push_back(std::move(Node("btnSupport")
                                        .At(0, -600)
                                        .Add(Sprite().Size(220, 70))
                                        .Add(BoxCollider({220, 70, 0}))
                                        .Add(Button())
                                        .Bind(&P::btnSupport)));
  return Node("DravikCCCYaZhuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DravikCCCYaZhuPanel";
        panel.intPanelId = PANEL_ID::DravikCCCYaZhuPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("group").Bind(&P::group).Children(std::move(groupChildren)),
      });
}

void DravikCCCYaZhuPanel::Start() {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::Start, this);
  BasePanel::Start();
  // Keeps a copy of the row for the life of the screen. Without a usable row the copy stays as it
  // was built, and the error below tells why no stake can be placed.
  if (const StaticCaiCaiYaZhuVo* row = StakeRow()) {
    staticYaZhuVo = *row;
  } else {
    Engine::Debug::LogError("DravikCCCYaZhuPanel: Config/CaiCaiYaZhu has no usable first row; nothing can be staked");
  }
  Engine::Ref<P> self(this);
  // The sides are numbered from 1 as in chooseCamp, while the skill index counts from 0. Textures
  // are bound whether or not they show a skill yet; OnSkill checks that on the click.
  for (int32_t camp : {1, 2}) {
    const auto& skills = camp == 1 ? imgSkills1 : imgSkills2;
    for (size_t i = 0; i < skills.size(); ++i)
      if (Ui::Texture* texture = skills[i].Get())
        BindClick(texture->gameObject(), [self, camp, i](Engine::GameObject*) {
          if (P* panel = self.Get()) panel->OnSkill(camp, i);
        });
  }
  BindClick(btnSupport.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(true);
  // The callbacks are set before ShowView runs, because ShowView calls SetIndex on both groups.
  if (SelectGroup* stakes = selectGroup.Get()) {
    stakes->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnStake(index);
    };
    stakes->callBackDisable = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnLockedStake(index);
    };
  }
  if (SelectGroup* camps = selectGroupCamp.Get()) {
    camps->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnCamp(index);
    };
    camps->SetIndex(0);
  }
  ShowView();
  // Binds the hero clicks shortly after Start, when ShowView has already filled the icons. The
  // event is tied to this game object, so OnDestroy can cancel it if the screen closes first.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::BindHeroClicks), 0.01f, {}, gameObject());
}

void DravikCCCYaZhuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnDestroy, this);
  Listen(false);
  // Cancels everything still scheduled for this object, both the delayed hero binding and a
  // pending answer timeout, so that neither runs on a destroyed panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

// Adds or removes all rows together. The flag makes repeated calls harmless: OnBattle stops
// listening early, and the call from OnDestroy then does nothing.
void DravikCCCYaZhuPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::Listen, this, on);
  if (listening_ == on) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  // One table serves both directions, so a listener added here cannot be forgotten on removal.
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_CAICAI, CallBackFunctionWithObject::Make(this, &P::OnBattle)},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnNotice)},
      {GameEventTypeDefine::NetConnectError, CallBackFunctionWithObject::Make(this, &P::OnNetDrop)},
  };
  for (const auto& [code, call] : rows) {
    if (on)
      bus.AddListener(code, call);
    else
      bus.RemoveListener(code, call);
  }
}

void DravikCCCYaZhuPanel::ShowView() {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::ShowView, this);
  const DravikCCCModel* model = Model();
  // Without a model or an offered battle this is null; the sides are then not drawn, and OnSkill
  // ignores clicks.
  battleVideoModel = model ? model->battle : nullptr;
  ShowObject(groupBuZhen1, true);
  ShowObject(groupBuZhen2, true);
  ShowObject(group, true);
  if (battleVideoModel) ShowSides(*battleVideoModel);
  ShowStakes();
  // Brings the highlighted side in line with chooseCamp, the value that is sent with the bet.
  if (SelectGroup* camps = selectGroupCamp.Get()) camps->SetIndex(chooseCamp);
}

// Redraws the buttons from the copied table row and the player's current level. It also serves as
// the way to unlock them again, since it works out anew which stakes are open.
void DravikCCCYaZhuPanel::ShowStakes() {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::ShowStakes, this);
  SelectGroup* stakes = selectGroup.Get();
  if (!stakes) return;
  const DravikCCCModel* model = Model();
  // Without the event's state there is nothing to stake on.
  const size_t options = model && model->lastData ? staticYaZhuVo.num.size() : 0;
  // With five options and four buttons the first four are drawn and the fifth is left out. The
  // flag keeps the error to one line per screen, as this method runs again after each released
  // bet.
  if (options > stakes->selects.size() && !loggedWide_) {
    loggedWide_ = true;
    Engine::Debug::LogError("DravikCCCYaZhuPanel: Config/CaiCaiYaZhu row 1 has " + std::to_string(options) +
                            " options for " + std::to_string(stakes->selects.size()) +
                            " stake buttons; the extra options are not drawn");
  }
  const RoleVo* role = Role();
  for (size_t k = 0; k < stakes->selects.size(); ++k) {
    SelectBtn* btn = stakes->selects[k].Get();
    if (!btn) continue;
    // Buttons beyond the options are hidden; with no event state that hides all of them.
    btn->gameObject()->SetActive(k < options);
    if (k >= options) continue;
    const std::string text = std::to_string(staticYaZhuVo.num[k]);
    for (auto* labels : {&txtPrice, &txtPrice1, &txtPrice2})
      if (k < labels->size()) SetText((*labels)[k], text);
    // The button's index is the stake itself and not its position. If the second option is 50, its
    // index is 50, and that is the value OnStake and OnLockedStake work with.
    btn->index = staticYaZhuVo.num[k];
    // The level bound is inclusive: a stake that needs level 3 is open at level 3 and locked at
    // level 2. Without role data each stake is locked.
    btn->SetEnable(role && role->level >= staticYaZhuVo.level[k]);
  }
  // Selects by stake as well, so the earlier choice survives a redraw; nowYa 0 stands for no stake
  // chosen.
  stakes->SetIndex(nowYa);
}

// Each handler captures the side and slot, not the hero, so it stays right when the icons are
// filled with another battle.
void DravikCCCYaZhuPanel::BindHeroClicks(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::BindHeroClicks, this, unused);
  Engine::Ref<P> self(this);
  for (int32_t camp : {1, 2}) {
    const auto& icons = camp == 1 ? heroIconBuZhen1 : heroIconBuZhen2;
    for (size_t i = 0; i < icons.size(); ++i)
      if (HeroIcon* icon = icons[i].Get())
        BindClick(icon->gameObject(), [self, camp, i](Engine::GameObject*) {
          if (P* panel = self.Get()) panel->OnHero(camp, i);
        });
  }
}

void DravikCCCYaZhuPanel::OnCamp(int32_t index) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnCamp, this, index);
  chooseCamp = index;
}

// The value received is the number of coins, because ShowStakes puts the stake into the button's
// index.
void DravikCCCYaZhuPanel::OnStake(int32_t index) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnStake, this, index);
  nowYa = index;
}

// Finds the option by its stake, then names the rank that opens it. The level list holds rank
// levels, and the rank table splits such a level into the large step and the small step that the
// message shows.
void DravikCCCYaZhuPanel::OnLockedStake(int32_t index) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnLockedStake, this, index);
  // Two options of one stake name the first one's rank.
  for (size_t k = 0; k < staticYaZhuVo.num.size() && k < staticYaZhuVo.level.size(); ++k) {
    if (staticYaZhuVo.num[k] != index) continue;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticZhuJueWeiJieVo* rank =
        t && t->staticZhuJueWeiJiePool ? t->staticZhuJueWeiJiePool->GetStaticDataVo(staticYaZhuVo.level[k]) : nullptr;
    if (!rank) {
      Engine::Debug::LogError("DravikCCCYaZhuPanel: Config/ZhuJueWeiJieUp has no rank level " +
                              std::to_string(staticYaZhuVo.level[k]) + "; the locked stake names no rank");
      return;
    }
    Tip("主角" + AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶后开启。");
    return;
  }
}

void DravikCCCYaZhuPanel::OnHero(int32_t camp, size_t slot) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnHero, this, camp, slot);
  const auto& heros = camp == 1 ? heros1 : heros2;
  // An empty slot holds null, so clicking it does nothing.
  if (slot >= heros.size() || !heros[slot]) return;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(heros[slot]->templateId) : nullptr;
  if (!hero) {
    Engine::Debug::LogError("DravikCCCYaZhuPanel: Config/Hero has no hero " + std::to_string(heros[slot]->templateId) +
                            "; its information is not shown");
    return;
  }
  OpenHeroInfo(*hero);
}

void DravikCCCYaZhuPanel::OnSkill(int32_t camp, size_t slot) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnSkill, this, camp, slot);
  if (!battleVideoModel) return;
  // Looks the skill up in the same way as the drawing code, so the click opens the row whose icon
  // is shown. A missing row ends the click quietly.
  const StaticSkillVo* row =
      MainSkillRow(camp == 1 ? battleVideoModel->roleVo_A.get() : battleVideoModel->roleVo_B.get(), slot);
  if (!row) return;
  // The lambda carries a pointer to the row, not a copy, so the table must stay loaded until the
  // screen has been created.
  BattleResultParts::Open(PANEL_ID::HeroSingleSkillInfoPanel, [row](Engine::GameObject& panel) {
    if (auto* info = panel.GetComponent<HeroSingleSkillInfoPanel>()) info->Create(row, nullptr);
  });
}

void DravikCCCYaZhuPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::BtnClick, this, clicked);
  // clickable is false while a bet waits for its answer, so a second press cannot open another
  // confirmation.
  if (!clicked || clicked != btnSupport.Get() || !clickable) return;
  // The checks run from side to stake to coins, and the first that fails gives its message and
  // stops.
  if (chooseCamp == 0) {
    Tip("尚未选择竞猜玩家");
    return;
  }
  if (nowYa == 0) {
    Tip("尚未选择猜猜币");
    return;
  }
  const RoleVo* role = Role();
  const SelectGroup* stakes = selectGroup.Get();
  const int32_t stake = stakes ? stakes->nowSelect : nowYa;
  // Having exactly the stake is enough: 50 coins pass for a stake of 50, 49 do not. Missing role
  // data gives the same message.
  if (!role || role->ccbi < stake) {
    Tip("猜猜币不足");
    return;
  }
  const DravikCCCModel* model = Model();
  const BatVideoRoleVo* side = nullptr;
  // The side is used just for the name in the question. Without a battle or side the question is
  // still asked, with the name left empty.
  if (model && model->battle) side = chooseCamp == 1 ? model->battle->roleVo_A.get() : model->battle->roleVo_B.get();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  // The name is player text placed inside a formatted message; escaping keeps characters in it
  // from being read as markup.
  request.desc = "是否确定消耗" + std::to_string(nowYa) + "猜猜币支持" +
                 (side ? UITool::EscapeMarkup(side->roleName) : std::string()) + "？";
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnConfirm);
  ui->CreateConfirmPanel(std::move(request));
}

// Locks or unlocks the whole screen around a bet, closing included, so the player cannot leave or
// change the choice while the answer is open.
void DravikCCCYaZhuPanel::SetPickable(bool pickable) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::SetPickable, this, pickable);
  closeable = pickable;
  clickable = pickable;
  if (pickable) {
    // Unlocking redraws instead of enabling each button, because some stakes may still be locked
    // by the player's level.
    ShowStakes();
  } else if (SelectGroup* stakes = selectGroup.Get()) {
    for (const auto& btn : stakes->selects)
      if (SelectBtn* b = btn.Get()) b->SetEnable(false);
  }
  // The side buttons lose their colliders rather than being disabled, which blocks the clicks but
  // leaves the chosen side visible. The true argument includes inactive children, so the parts of
  // a state not shown are switched too.
  if (SelectGroup* camps = selectGroupCamp.Get())
    for (const auto& btn : camps->selects)
      if (SelectBtn* b = btn.Get())
        for (Engine::BoxCollider* collider : b->gameObject()->GetComponentsInChildren<Engine::BoxCollider>(true))
          collider->enabled = pickable;
}

// Runs when the player accepts the question. The checks come first, so if something is missing
// nothing is sent and the screen stays open for another try.
void DravikCCCYaZhuPanel::OnConfirm(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnConfirm, this, unused);
  DravikCCCModel* model = Model();
  GameMain* main = GameMain::instance.Get();
  if (!model || !main) {
    Engine::Debug::LogError("DravikCCCYaZhuPanel: no event model or entry object; the guess is not sent");
    return;
  }
  // Holds on to the battle being bet on. OnBattle passes this one to the battle screen, even if
  // the model has received another in the meantime.
  battleVideoModel = model->battle;
  DravikCCCPacket guess;
  guess.operate = DravikCCCPacket::OPERATE_YAZHU;
  guess.camp = chooseCamp;
  guess.num = nowYa;
  main->Send(guess);
  // The start request follows right after the bet, without waiting for an answer to it.
  DravikCCCPacket start;
  start.operate = DravikCCCPacket::OPERATE_START;
  main->Send(start);
  // A fresh record replaces the result of an earlier battle, so the result screen cannot take an
  // old winner for the new one. The chosen side is kept next to it for the later comparison.
  model->battleResult = std::make_shared<BattleVideoModel>();
  model->lastYaCamp = chooseCamp;
  SetPickable(false);
  model->InitLastResult();
  // Opens the wait: from here on OnBattle and Release act, and before this they return at once.
  startbattle = true;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = TimeLineCall::Make(this, &P::OnAnswerTimeout);
    // Clears a timeout left from an earlier bet before setting the new one, so at most one is
    // pending and it counts from this bet.
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, kAnswerSeconds, {}, gameObject());
  }
}

void DravikCCCYaZhuPanel::OnBattle(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnBattle, this, unused);
  // The same message also arrives when no bet is open, for instance as a plain state update; those
  // are ignored here.
  if (!startbattle) return;
  startbattle = false;
  // Stops listening before the screen closes, so that a later notice or network error no longer
  // reaches it.
  Listen(false);
  ClosePanel(this);
  // The battle must be in place before the battle screen opens, because CreateCaiCai is given only
  // the battle type and not the record.
  if (ModelSet* models = ModelSet::Current()) models->battleVideoModel = battleVideoModel;
  // The callback captures nothing from this panel, which is already closing at that point.
  BattleResultParts::Open(PANEL_ID::BattlePanel, [](Engine::GameObject& panel) {
    if (auto* battle = panel.GetComponent<BattlePanel>())
      battle->CreateCaiCai(DravikCCCModel::kBattleType);
    else
      Engine::Debug::LogError("DravikCCCYaZhuPanel: screen 4 is no battle screen; the guessed battle is not shown");
  });
}

// The common way back from a failed bet. Only the first cause counts: it clears startbattle, so a
// refusal followed by a dropped connection unlocks the screen and logs once.
void DravikCCCYaZhuPanel::Release(const char* why) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::Release, this, why);
  if (!startbattle) return;
  const DravikCCCModel* model = Model();
  Engine::Debug::LogWarning(std::string("DravikCCCYaZhuPanel: ") + why + "; the screen takes a guess again (the server holds side " +
                            std::to_string(model ? model->yaCamp : 0) + ")");
  startbattle = false;
  // Without this the old timeout could fire during a second bet and release that one too early.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnAnswerTimeout));
  SetPickable(true);
}

void DravikCCCYaZhuPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // The notice is shared by many requests, so it counts only if it answers the guessing request. A
  // successType of 1 is a success and leaves the screen waiting for the battle.
  if (!tip || tip->requestId != Opcodes::REQUEST_CAICAI || tip->successType == 1) return;
  Release("the server refused the guess");
}

void DravikCCCYaZhuPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnNetDrop, this, unused);
  Release("the connection dropped before the guess was answered");
}

// The last resort when neither a battle nor a refusal arrives; without it the screen would stay
// locked, as it cannot be closed during the wait. If the answer came first, startbattle is already
// false and Release does nothing.
void DravikCCCYaZhuPanel::OnAnswerTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&DravikCCCYaZhuPanel::OnAnswerTimeout, this, unused);
  Release("no answer to the guess within 10 s");
}

}  // namespace Veyrun
