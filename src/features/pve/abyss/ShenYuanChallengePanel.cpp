/*
 * Runs the stage screen: it draws the player's progress, the current stage's enemies and rewards,
 * and the group ranking, and starts the battle. The state lives in the shared ShenYuanModel, so
 * ShowView redraws everything from there whenever one of two server responses arrives, and once
 * from Start. BtnClick reads the same model when a button is pressed and leads to StartBattle
 * directly or through a confirmation. Stage and line-up rows come from static tables through
 * StageRow and LineUp, whose null results each user has to handle. The small cell class draws one
 * stage of the progress track.
 */
#include "features/pve/abyss/ShenYuanChallengePanel.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenYuanChallengePanel;
using C = ShenYuanChallengeProgressCell;

// A label that is not bound or is already gone is skipped, so callers need no check.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
ShenYuanModel* Model() { return ModelOf(&ModelSet::shenYuanModel); }
const StaticDataPool* Store() { return StaticDataPool::instance; }
// Empty while there is no role model; RankText is then given an empty id.
std::string OwnRoleId() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleId : std::string();
}

// Null when the tables are not loaded, so callers must check the result before reading it.
const StaticShenYuanBattleVo* StageRow(int32_t shenYuanId, int32_t stage) {
  const StaticDataPool* tables = Store();
  return tables && tables->staticShenYuanBattlePool ? tables->staticShenYuanBattlePool->GetStaticDataVo(shenYuanId, stage)
                                                    : nullptr;
}

// Takes a null stage as well, so the result of StageRow can be passed straight in and one check on
// the line-up covers both lookups.
const StaticBattleEnemyVo* LineUp(const StaticShenYuanBattleVo* stage) {
  const StaticDataPool* tables = Store();
  return stage && tables && tables->staticBattleShenYuanPool
             ? tables->staticBattleShenYuanPool->GetStaticDataVoById(stage->battleId)
             : nullptr;
}

// The caption is the first child and anything in `extra` follows it, as the marker on the enter
// button does.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field,
                        std::vector<Prefab::Node> extra = {}) {
  using namespace Prefab;
  std::vector<Prefab::Node> children{Node("Label").Add(Label(text).Depth(4))};
  for (Prefab::Node& n : extra) children.push_back(std::move(n));
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64).Depth(3)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field).Children(
          std::move(children)));
}

// Builds a row of `count` slots named prefix plus index, each placed `step` further right than the
// last, relative to the row's own position. For the progress track, starting at -297 with step 66,
// slot 9 lies 594 to the right, at 297, so the ten cells are centred on zero.
template <class Field>
Prefab::Node Slots(const char* name, const char* prefix, int count, float x, float y, float step, Field field,
                   const std::function<Prefab::Node(const std::string&, int)>& slot) {
  Prefab::Node node = Prefab::Node(name).At(x, y);
  std::vector<Prefab::Node> children;
  for (int i = 0; i < count; ++i) {
    const std::string slotName = prefix + std::to_string(i);
    children.push_back(slot(slotName, i).At(static_cast<float>(i) * step, 0));
    // Every slot is bound to the same field, in ascending index. ShowView pairs enemyIcons with
    // line-up entries by index, so this order matters.
    node.BindAt(slotName, field);
  }
  node.Children(std::move(children));
  return node;
}

}  // namespace

// The stage number is fixed when the cell is described. The script setup stores it in `progress`,
// so Start can print it and ShowView can compare it without being told which cell this is.
Prefab::Node ShenYuanChallengeProgressCell::Describe(int32_t stage, const std::string& name) {
  VEYRUN_HOTFIX(&ShenYuanChallengeProgressCell::Describe, stage, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(60, 60))
      .Add(Script<C>([stage](C& cell) { cell.progress = stage; }))
      .Children({
          Node("txtProgress").Add(Label().Size(40, 24).Depth(3), &C::txtProgress),
          Node("objNow").Add(Sprite().Size(60, 60).Depth(2)).Bind(&C::objNow),
          Node("objClear").Add(Sprite().Size(40, 40).Depth(2)).Bind(&C::objClear),
          Node("objLock").Add(Sprite().Size(40, 40).Depth(2)).Bind(&C::objLock),
          Node("objDarkLine").At(40, 0).Add(Sprite().Size(20, 6).Depth(1)).Bind(&C::objDarkLine),
      });
}

void ShenYuanChallengeProgressCell::Start() {
  VEYRUN_HOTFIX(&ShenYuanChallengeProgressCell::Start, this);
  SetText(txtProgress, std::to_string(progress));
}

void ShenYuanChallengeProgressCell::Create(int32_t now) {
  VEYRUN_HOTFIX(&ShenYuanChallengeProgressCell::Create, this, now);
  nowProgress = now;
  ShowView();
}

// Compares the cell's own stage with the current one, so that exactly one of the three marks is
// shown. With the current stage at 4, cell 3 shows as cleared, cell 4 as current and cell 5 as
// locked.
void ShenYuanChallengeProgressCell::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanChallengeProgressCell::ShowView, this);
  ShowObject(objNow, progress == nowProgress);
  ShowObject(objClear, progress < nowProgress);
  ShowObject(objLock, progress > nowProgress);
  // The line sits at x 40, in the gap towards the next cell. The current cell has it too, since
  // the way on from there is not yet cleared: with stage 4 current, cells 4 and up show it and
  // cell 3 does not.
  ShowObject(objDarkLine, progress >= nowProgress);
}

// The four rows are made by Slots. Progress cells are described with index + 1, because stages
// count from 1 while slots count from 0: progressCell0 stands for stage 1.
Prefab::Node ShenYuanChallengePanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanChallengePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanChallengePanel";
        panel.intPanelId = PANEL_ID::ShenYuanChallengePanel;
      }))
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("txtProgress").At(0, 540).Add(Label().Size(100, 30).Depth(2), &P::txtProgress),
          Slots("progressCells", "progressCell", kStages, -297, 460, 66, &P::progressCells,
                [](const std::string& name, int i) { return ShenYuanChallengeProgressCell::Describe(i + 1, name); }),
          Slots("enemyIcons", "enemyIcon", kEnemySlots, -240, 300, 120, &P::enemyIcons,
                [](const std::string& name, int) {
                  return Node(name)
                      .Add(Widget().Size(110, 110), &HeroIcon::widget)
                      .Add(Script<HeroIcon>())
                      .Children(BattleResultParts::HeroIconChildren(110));
                }),
          Node("txtEnemyZhenLi").At(0, 220).Add(Label().Size(200, 30).Depth(2), &P::txtEnemyZhenLi),
          Slots("dropItems", "dropItem", kRewardCells, -165, 110, 110, &P::dropItems,
                [](const std::string& name, int) { return DropItem::Describe(name); }),
          Slots("heroIcons", "heroIcon", kHeroSlots, -270, -60, 180, &P::heroIcons,
                [](const std::string& name, int) { return ShenYuanBuffHeroIcon::Describe(name); }),
          Node("txtNowRank").At(-200, -220).Add(Label().Size(160, 30).Depth(2), &P::txtNowRank),
          Node("txtMaxLevel").At(0, -220).Add(Label().Size(160, 30).Depth(2), &P::txtMaxLevel),
          Node("txtMaxDamage").At(200, -220).Add(Label().Size(160, 30).Depth(2), &P::txtMaxDamage),
          Node("btnBest")
              .At(0, -330)
              .Add(Sprite().Size(300, 80).Depth(2))
              .Add(BoxCollider({300, 80, 0}))
              .Add(Button())
              .Bind(&P::btnBest)
              .Children({
                  Node("txtBestName").At(0, 15).Add(Label().Size(260, 28).Depth(3), &P::txtBestName),
                  Node("txtBestServer").At(0, -20).Add(Label().Size(260, 24).Depth(3), &P::txtBestServer),
              }),
          ButtonNode("btnReset", "重置", -200, -540, &P::btnReset),
          ButtonNode("btnEnter", "挑战", 200, -540, &P::btnEnter,
                     {Node("ptEnter").At(70, 25).Add(Sprite().Size(24, 24).Depth(5)).Bind(&P::ptEnter)}),
      });
}

// Gives the standard confirm dialog a panel id of its own. BtnClick opens it under that id for the
// last stage and then fills in the texts through ConfirmPanel::Create.
Prefab::Node ShenYuanChallengePanel::DescribeBattleConfirm() {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::DescribeBattleConfirm);
  using namespace Prefab;
  return ConfirmPanel::WithDialogWidgets(
      Node("ShenYuanBattleConfirmPanel").Add(Panel(0)).Add(Script<ConfirmPanel>([](ConfirmPanel& dialog) {
        dialog.panelIdString = "ShenYuanBattleConfirmPanel";
        dialog.intPanelId = PANEL_ID::ShenYuanBattleConfirmPanel;
        dialog.useDestroyTween = false;
      })));
}

void ShenYuanChallengePanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::Start, this);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  // Remembers that the listeners were added, so OnDestroy removes them only if Start has run.
  listening_ = true;
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnEnter.Get(), btnBest.Get(), btnReset.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The payload is never read: ShowView draws from the model, so an empty one serves for the first
  // drawing, before any response has come.
  ShowView({});
  // Called just here and not from ShowView, as the buff icons come from static tables and no
  // server response changes them.
  ShowHeroIcon();
}

void ShenYuanChallengePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  EventCenter& bus = EventCenter::instance();
  // The same opcodes, object and method as in Start; a listener added there and left out here
  // would stay registered after the panel is gone.
  bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = false;
}

void ShenYuanChallengePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::ShowView, this, unused);
  ShenYuanModel* model = Model();
  if (!model) return;
  const ShenYuanData& data = model->shenYuanData;
  // Not const, because SortList below reorders the group inside the model itself.
  ShenYuanGroup& group = model->shenYuanGroup;
  ShowObject(ptEnter, RedPointManager::Instance().blShenYuanCanZhan);
  // The track is drawn within its ten stages whatever the server sent.
  const int32_t shown = std::clamp(data.progress, 1, kStages);
  if (shown != data.progress)
    Debug::LogError("ShenYuanChallengePanel: progress " + std::to_string(data.progress) + " drawn as stage " +
                    std::to_string(shown));
  // The lookup and the label use the progress as the server sent it; the clamped value is for the
  // track alone. A progress of 11 would draw the track at stage 10 while the label reads 11, and 0
  // would draw it at stage 1.
  const StaticShenYuanBattleVo* stage = StageRow(data.shenYuanId, data.progress);
  if (!stage)
    Debug::LogError("ShenYuanChallengePanel: no Config/ShenYuanBattle row for level row " +
                    std::to_string(data.shenYuanId) + " stage " + std::to_string(data.progress));
  SetText(txtProgress, std::to_string(data.progress));
  for (const auto& cell : progressCells)
    if (cell.Get()) cell.Get()->Create(shown);
  // Empty references go into the list as null, which keeps each cell at its position. Without a
  // stage row the reward list passed on is empty.
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  DropVo::InitDropItemList(stage ? stage->reward : std::vector<DropVo>{}, cells);
  // Sorted before RankText works on the group further down.
  group.SortList();
  const StaticBattleEnemyVo* lineUp = LineUp(stage);
  SetText(txtEnemyZhenLi, lineUp ? std::to_string(lineUp->zhanli) : "");
  // Switched off and on again after the text is set, so the label's object ends up active whatever
  // state it was in.
  if (Ui::Label* power = txtEnemyZhenLi.Get()) {
    power->gameObject()->SetActive(false);
    power->gameObject()->SetActive(true);
  }
  // Icons beyond the line-up are hidden: with three entries, icons 0 to 2 are filled and the
  // others are switched off. Without a line-up all of them are hidden, and entries beyond the last
  // icon are not drawn.
  for (size_t i = 0; i < enemyIcons.size(); ++i) {
    HeroIcon* icon = enemyIcons[i].Get();
    if (!icon) continue;
    const bool filled = lineUp && i < lineUp->buZhenVos.size();
    icon->gameObject()->SetActive(filled);
    // The icon is given the address of the entry inside the table's row, not a copy.
    if (filled) icon->CreateEnemy(&lineUp->buZhenVos[i]);
  }
  SetText(txtNowRank, ShenYuanRules::RankText(group, OwnRoleId()));
  SetText(txtMaxLevel, ShenYuanRules::MaxLevelText(data.bossdamage, data.maxProgress));
  SetText(txtMaxDamage, AITool::ZipNumber(data.bossdamage));
  // The best player is looked up on the last stage alone; at stage 9, for example, the button
  // stays hidden. It is also hidden when bestRoleId matches nobody in the group.
  const auto leader = data.progress == kStages ? ShenYuanRules::FindMember(group, data.bestRoleId) : nullptr;
  ShowObject(btnBest, leader != nullptr);
  if (leader) {
    UITool::SetPlayerText(txtBestName.Get(), leader->roleName);
    SetText(txtBestServer, ShenYuanRules::ServerNameOf(leader->serverId));
  }
}

// Hides every icon first and then shows one for each buff group, in table order. Icons left over
// stay hidden, and without the buff table none is shown.
void ShenYuanChallengePanel::ShowHeroIcon() {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::ShowHeroIcon, this);
  for (const auto& icon : heroIcons)
    if (icon.Get()) icon.Get()->gameObject()->SetActive(false);
  const StaticDataPool* tables = Store();
  if (!tables || !tables->staticShenYuanBuffPool) return;
  size_t slot = 0;
  for (const auto& group : tables->staticShenYuanBuffPool->datapool) {
    if (slot >= heroIcons.size()) break;
    // The slot moves on before the null check, so a missing icon uses up its group and the later
    // groups keep their places.
    ShenYuanBuffHeroIcon* icon = heroIcons[slot++].Get();
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    icon->Create(group.key);
  }
}

// Looks up the rows again at the moment of the call, because the model may have changed while a
// confirmation was open. The level comes from the model, the stage from the caller.
void ShenYuanChallengePanel::StartBattle(int32_t stage) {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::StartBattle, this, stage);
  const ShenYuanModel* model = Model();
  const StaticShenYuanBattleVo* row = model ? StageRow(model->shenYuanData.shenYuanId, stage) : nullptr;
  const StaticBattleEnemyVo* lineUp = LineUp(row);
  const StaticDataPool* tables = Store();
  // A missing model or stage row also ends up here, since LineUp turns a null row into a null
  // line-up.
  if (!lineUp || !tables) {
    Debug::LogError("ShenYuanChallengePanel: stage " + std::to_string(stage) + " has no stage row or line-up; enter refused");
    return;
  }
  // The pool needs no check of its own: LineUp returns a line-up only when
  // staticBattleShenYuanPool exists.
  std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::SHENYUAN, tables->staticBattleShenYuanPool->Hold(lineUp),
                                            nullptr, nullptr, false);
}

void ShenYuanChallengePanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenYuanChallengePanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  ShenYuanModel* model = Model();
  // Checked once for all three buttons; without the UI manager or the model a click does nothing.
  if (!button || !ui || !model) return;
  const ShenYuanData& data = model->shenYuanData;
  if (button == btnEnter.Get()) {
    const std::optional<int32_t> stage = ShenYuanRules::PlayableStage(data.progress);
    if (!stage) return;
    // Stages below the last start at once, while the last one asks first. With kStages at 10,
    // stage 9 goes straight to StartBattle and stage 10 opens the dialog.
    if (*stage < kStages) {
      StartBattle(*stage);
      return;
    }
    Engine::Ref<P> self(this);
    ui->CreateAsync(PANEL_ID::ShenYuanBattleConfirmPanel, [self](Engine::GameObject* go) {
      auto* dialog = go ? go->GetComponent<ConfirmPanel>() : nullptr;
      // The dialog is created asynchronously, so this panel may have been closed in the meantime;
      // the dialog is then left unfilled.
      P* panel = self.Get();
      if (!dialog || !panel) return;
      ConfirmRequest request;
      request.desc = kBossText;
      request.strTitle = "提示";
      request.strOK = "挑战";
      request.strCancel = "取消";
      request.exceptGuide = true;
      request.OK = CallBackFunctionWithObject::Named(panel, "ShenYuanChallengePanel.BossOK",
                                                     [self](const Payload&) {
                                                       // The answer can come after the panel has closed, so
                                                       // the panel is asked for again through the Ref; if
                                                       // it is gone, no battle starts.
                                                       if (P* p = self.Get()) p->StartBattle(kStages);
                                                     });
      dialog->Create(request);
    });
  } else if (button == btnBest.Get()) {
    // Searched for again on the click, because the group may have changed since the button was
    // drawn. If nobody matches any more, no panel opens.
    if (auto leader = ShenYuanRules::FindMember(model->shenYuanGroup, data.bestRoleId))
      ui->CreateAsync(PANEL_ID::ShenYuanPlayerInfoPanel, [leader](Engine::GameObject* go) {
        if (auto* card = go ? go->GetComponent<ShenYuanPlayerInfoPanel>() : nullptr) card->Create(leader);
      });
  } else if (button == btnReset.Get()) {
    ConfirmRequest request;
    request.desc = kResetText;
    request.exceptGuide = true;
    Engine::Ref<P> self(this);
    request.OK = CallBackFunctionWithObject::Named(this, "ShenYuanChallengePanel.ResetOK", [self](const Payload&) {
      // Sent whether or not this panel still exists, as the call does not need it; only the
      // closing that follows depends on the panel being there.
      ShenYuanPanel::SendOperate(ShenYuanPacket::Reset);
      if (P* p = self.Get()) ClosePanel(p);
    });
    ui->CreateConfirmPanel(std::move(request));
  }
}

}  // namespace Veyrun
