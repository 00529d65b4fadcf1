/*
 * Turns a race-trial entry into a stage to fight, starts that fight and reports how it ended.
 * ShowView resolves the entry to the stage and enemy rows that AskBest and StartFight need, so it
 * has to run before them. Four events subscribed in Start drive the rest: one redraws the stage,
 * one fills the two record slots, one sends the battle result, and one reacts to the closed
 * victory panel with either the next fight or a record pop-up. The model's lianXu flag carries the
 * player's choice of a continuous run from the button click to that last step.
 */
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/records/BattleInfoVo.h"
#include "models/records/BestDataModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = ShenGeShiLianChallengePanel;
using R = ShenGeShiLianRules;
constexpr const char* kWho = "ShenGeShiLianChallengePanel";

ShenGeShiLianModel* Model() { return ModelOf(&ModelSet::shenGeShiLianModel); }

// A label that is unbound or already gone is skipped, so callers need no check of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Holds no state and reads nowBattle at each call, so a stage change needs no notice. The raw
// pointer is kept alive by nowBattle; a caller should not store it past the next stage change.
class LevelAnswer final : public IRaceTrialLevel {
 public:
  const StaticShenGeShiLianVo* NowBattle() override { return P::nowBattle.get(); }
};

Prefab::Node ButtonNode(const char* name, float x, float y, const char* text) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(3))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Children({Node("Label").Add(Label(text).Depth(4))}));
}

// The member pointer chooses which panel field receives the check box, so one builder serves both
// boxes. The two child nodes bind into the SelfCheckBox itself, not into the panel.
Prefab::Node CheckNode(const char* name, float x, float y, Engine::Ref<SelfCheckBox> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(40, 40))
                       .Add(BoxCollider({40, 40, 0}))
                       .Add(Script<SelfCheckBox>(), field)
                       .Children({
                           Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                           Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
                       }));
}

// Goes from template id to hero row to icon path, then loads the texture on behalf of the panel.
// Without a hero row it only warns, and the slot keeps the picture it had.
void LoadPortrait(BasePanel* panel, const Engine::Ref<Ui::Texture>& target, int32_t templateId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) {
    Debug::LogWarning(std::string(kWho) + ": no hero row " + std::to_string(templateId) + " for a portrait");
    return;
  }
  const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
  // The callback gets its own copy of the reference, because the parameter may be gone when the
  // load ends. It asks the reference again on arrival, so a destroyed slot is skipped, and a
  // failed load changes nothing.
  Engine::Ref<Ui::Texture> slot = target;
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
    if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
  });
}

}  // namespace

std::shared_ptr<const StaticShenGeShiLianVo> ShenGeShiLianChallengePanel::nowBattle;

void ShenGeShiLianChallengePanel::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::Install, scope);
  // A function-level static lives until the program ends, so the pointer given to the scope stays
  // valid however long the scope lasts.
  static LevelAnswer answer;
  scope.Set<RaceTrialLevelSeam>(&answer);
}

Prefab::Node ShenGeShiLianChallengePanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::Describe);
  using namespace Prefab;
  Node rewards = Node("widgetItem").At(0, -120).Add(Widget().Size(500, 110), &P::widgetItem);
  std::vector<Node> cells;
  // Cells are bound by name, item0 to item3, so the name given to BindAt must equal the one given
  // to the node.
  for (int i = 0; i < kRewardCells; ++i) {
    cells.push_back(DropItem::Describe("item" + std::to_string(i)));
    rewards.BindAt("item" + std::to_string(i), &P::items);
  }
  rewards.Children(std::move(cells));
  Node enemyRow = Node("enemies").At(-240, 60);
  std::vector<Node> icons;
  // Icons stand 120 apart, starting at the row's own x of -240, so the five land at -240, -120, 0,
  // 120 and 240, centred on the panel.
  for (int i = 0; i < kEnemyIcons; ++i)
    icons.push_back(Node("enemy" + std::to_string(i))
                        .At(static_cast<float>(i) * 120.0f, 0)
                        .Add(Widget().Size(110, 110), &HeroIcon::widget)
                        .Add(Script<HeroIcon>(), &P::enemies)
                        .Children(BattleResultParts::HeroIconChildren(110)));
  enemyRow.Children(std::move(icons));
  std::vector<Node> backgrounds;
  // Added in order from type 1, so imgBG[0] belongs to type 1. ShowView relies on this offset when
  // it picks the background.
  for (int t = 1; t <= R::kTypes; ++t)
    backgrounds.push_back(Node("imgBG" + std::to_string(t)).Add(Sprite().Size(900, 600)).Bind(&P::imgBG));
  Node bgs = Node("imgBG").Children(std::move(backgrounds));
  return Node("ShenGeShiLianChallengePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenGeShiLianChallengePanel";
        panel.intPanelId = PANEL_ID::ShenGeShiLianChallengePanel;
      }))
      .Children({
          std::move(bgs),
          Node("BtnClose").At(440, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtName").At(0, 260).Add(Label().Size(300, 40).FontSize(30).Depth(3), &P::txtName),
          Node("txtLevel").At(0, 210).Add(Label().Size(200, 30).FontSize(24).Depth(3), &P::txtLevel),
          Node("txtJianbuff").At(300, 210).Add(Label().Size(120, 30).FontSize(22).Depth(3), &P::txtJianbuff),
          std::move(enemyRow),
          std::move(rewards),
          Node("groupBest")
              .At(330, 40)
              .Bind(&P::groupBest)
              .Children({
                  Node("iconFast").At(0, 60).Add(Texture().Size(80, 80).Depth(3), &P::iconFast).Add(BoxCollider({80, 80, 0})),
                  Node("objNoFast").At(0, 60).Add(Label("暂无记录").Depth(3)).Bind(&P::objNoFast),
                  Node("txtFastName").At(0, 10).Add(Label().Size(160, 26).Depth(3), &P::txtFastName),
                  Node("iconZhanLi").At(0, -60).Add(Texture().Size(80, 80).Depth(3), &P::iconZhanLi).Add(BoxCollider({80, 80, 0})),
                  Node("objNoZhanLi").At(0, -60).Add(Label("暂无记录").Depth(3)).Bind(&P::objNoZhanLi),
                  Node("txtZhanLiName").At(0, -110).Add(Label().Size(160, 26).Depth(3), &P::txtZhanLiName),
              }),
          ButtonNode("btnChallenge", 100, -260, "挑战").Bind(&P::btnChallenge),
          ButtonNode("btnLianXu", 300, -260, "连续挑战").Bind(&P::btnLianXu),
          ButtonNode("btnRanking", -380, -260, "排行").Bind(&P::btnRanking),
          CheckNode("ckeckSkipAnim", -150, -230, &P::ckeckSkipAnim),
          CheckNode("checkSkipBuZhen", -150, -290, &P::checkSkipBuZhen),
      });
}

void ShenGeShiLianChallengePanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::Start, this);
  BasePanel::Start();
  // The callbacks below hold this reference, not a bare pointer, and test it on each call, so a
  // click that arrives after the panel is gone does nothing.
  Engine::Ref<P> self(this);
  // The three buttons and the two portraits share BtnClick, which tells them apart by comparing
  // the clicked object with the bound fields.
  for (Engine::GameObject* button : {btnChallenge.Get(), btnLianXu.Get(), btnRanking.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  for (const Engine::Ref<Ui::Texture>* icon : {&iconFast, &iconZhanLi})
    if (Ui::Texture* texture = icon->Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* p = self.Get()) p->BtnClick(clicked);
      });
  if (SelfCheckBox* box = ckeckSkipAnim.Get())
    box->callback = [self](SelfCheckBox* changed) {
      if (P* p = self.Get()) p->OnCheck(changed);
    };
  if (SelfCheckBox* box = checkSkipBuZhen.Get()) {
    box->callback = [self](SelfCheckBox* changed) {
      if (P* p = self.Get()) p->OnCheckSkipBuZhen(changed);
    };
    box->disableCallback = [self] {
      if (P* p = self.Get()) p->OnCheckDisable();
    };
  }
  // Subscribed before AskBest below, so the answer to that request finds its listener.
  Listen(true);
  // The records stay hidden until OnBestData shows the group, so no empty slots appear while the
  // answer is pending.
  ShowObject(groupBest, false);
  // Start and Create may come in either order. If Create has not run, AskBest finds no stage and
  // leaves asked_ false, and Create asks later because started_ is set; if it has run, the request
  // goes out here.
  started_ = true;
  AskBest();
}

void ShenGeShiLianChallengePanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnDestroy, this);
  // Unsubscribes before the base is torn down, so no event reaches a half-destroyed panel.
  Listen(false);
  BasePanel::OnDestroy();
}

// Adds or removes the whole set from one table, so the two directions cannot drift apart. A
// repeated call with the same value returns early: nothing is subscribed twice, and a panel that
// never started removes nothing.
void ShenGeShiLianChallengePanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  const std::pair<int32_t, CallBackFunctionWithObject> listeners[] = {
      {Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_BESTDATA, CallBackFunctionWithObject::Make(this, &P::OnBestData)},
      {GameEventTypeDefine::BattleOnResult, CallBackFunctionWithObject::Make(this, &P::BattleOnResult)},
      {GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &P::OnPnClose)},
  };
  for (const auto& [id, call] : listeners) {
    if (on)
      bus.AddListener(id, call);
    else
      bus.RemoveListener(id, call);
  }
}

void ShenGeShiLianChallengePanel::AskBest() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::AskBest, this);
  // Returns before asked_ is set, so a call made without a stage does not use up the first request
  // that Create checks for.
  if (!staticShenGeShiLianVo) return;
  asked_ = true;
  // The records belong to one stage, hence the stage id in the request. The reply comes back
  // through RESPONSE_BESTDATA to OnBestData.
  if (BestDataModel* best = ModelOf(&ModelSet::bestDataModel))
    best->GetData(R::kBattleType, staticShenGeShiLianVo->id);
}

void ShenGeShiLianChallengePanel::Create(std::shared_ptr<ShenGeShiLianVo> record) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::Create, this, record);
  // A default entry replaces a null one, because ShowView returns at once without an entry and
  // would leave the screen unfilled.
  if (!record) {
    Debug::LogError(std::string(kWho) + ": opened without a race-trial entry; an empty type-0 entry is shown");
    record = std::make_shared<ShenGeShiLianVo>();
  }
  shenGeShiLianVo = std::move(record);
  // Has to precede AskBest, which needs the stage row that ShowView picks.
  ShowView();
  ShowCheckBox();
  // Configured after its start: the first stage's records are asked now; a later Create only
  // reconfigures, and the records follow the next win.
  if (started_ && !asked_) AskBest();
}

void ShenGeShiLianChallengePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::ShowView, this, unused);
  if (!shenGeShiLianVo) return;
  ShenGeShiLianModel* model = Model();
  // The entry is updated in place; an entry the model did not hold yet is taken from it now.
  if (model) {
    // The model's entry is adopted only if that very object is also in its list, so an object the
    // lookup returns without listing it never replaces the one shown.
    auto held = model->GetShenGeShiLianVo(shenGeShiLianVo->type);
    for (const auto& vo : model->vos)
      if (vo == held) shenGeShiLianVo = held;
  }
  const int32_t type = shenGeShiLianVo->type;
  const int32_t progress = shenGeShiLianVo->progress;
  // Also writes max, which later stops both challenge buttons and the automatic next fight.
  const StaticShenGeShiLianVo* stage = R::StageToShow(type, progress, &max);
  // With the flag cleared, closing the victory panel leads OnPnClose to PlayRecord in place of
  // another fight.
  if (max && model) model->lianXu = false;  // a run cannot go past the last stage
  // At progress 0 the box is locked; from progress 1 on it can be used.
  if (SelfCheckBox* box = checkSkipBuZhen.Get()) box->SetEnable(progress >= 1);
  if (!stage) {
    Debug::LogError(std::string(kWho) + ": race type " + std::to_string(type) +
                    " has no stage row at its progress " + std::to_string(progress) + " or the next; nothing to fight");
    // Clearing both rows makes StartFight refuse and AskBest return early, so the stage shown
    // before cannot be fought by mistake.
    staticShenGeShiLianVo = nullptr;
    staticBattleEnemyVo = nullptr;
    return;
  }
  // Shared ownership lets the battle start tool and the info panel receive the rows without
  // depending on this screen's lifetime.
  staticShenGeShiLianVo = R::Hold(stage);
  // Reached only when a stage was found, so a failed lookup leaves the earlier stage for the level
  // bar.
  nowBattle = staticShenGeShiLianVo;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBattleEnemyPool* pool = tables ? tables->staticBattleShenGeShiLianPool.get() : nullptr;
  const StaticBattleEnemyVo* enemy = pool ? pool->GetStaticDataVoById(stage->battleId) : nullptr;
  // Stays null when the row is missing. The stage is still drawn, with empty enemy icons, but
  // StartFight will not start it.
  staticBattleEnemyVo = enemy ? pool->Hold(enemy) : nullptr;
  if (!enemy)
    Debug::LogError(std::string(kWho) + ": stage " + std::to_string(stage->id) + " names enemy row " +
                    std::to_string(stage->battleId) + ", missing from Config/BattleShenGeShiLian");
  // The index is one below the type: a stage of type 3 shows imgBG[2] and hides the others.
  for (size_t i = 0; i < imgBG.size(); ++i) ShowObject(imgBG[i], static_cast<int32_t>(i) + 1 == stage->type);
  SetText(txtName, stage->levelName);
  SetText(txtLevel, std::to_string(stage->level));
  SetText(txtJianbuff, std::to_string(shenGeShiLianVo->buff) + "%");
  // Cells go in node order, and one that no longer exists stays in the list as null, so the
  // positions of the others do not shift.
  std::vector<IDropItem*> cells;
  for (const auto& ref : items) cells.push_back(ref.Get());
  UITool::SetWidgetCenter(widgetItem.Get(), DropVo::InitDropItemList(stage->battleRewards, cells), true, 0);
  // Icons beyond the enemy list get null: with three enemies, icons 0 to 2 are filled and 3 and 4
  // receive nothing to show. Enemies after the last icon are not drawn.
  for (size_t i = 0; i < enemies.size(); ++i)
    if (HeroIcon* icon = enemies[i].Get())
      icon->CreateEnemy(enemy && i < enemy->buZhenVos.size() ? &enemy->buZhenVos[i] : nullptr);
}

// Fills one of the two record slots. The record stored in kept is the one BtnClick opens from the
// portrait and PlayRecord compares with the player's name, so it must belong to the same slot as
// the icon.
void ShenGeShiLianChallengePanel::ShowRecord(const std::shared_ptr<BattleInfoVo>& record,
                                             const Engine::Ref<Ui::Texture>& icon,
                                             const Engine::Ref<Engine::GameObject>& none,
                                             const Engine::Ref<Ui::Label>& name, std::shared_ptr<BattleInfoVo>& kept) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::ShowRecord, this, record, icon, none, name, kept);
  Engine::GameObject* iconObject = icon.Get() ? icon.Get()->gameObject() : nullptr;
  if (record && !record->roleName.empty()) {
    kept = record;
    if (iconObject) iconObject->SetActive(true);
    ShowObject(none, false);
    UITool::SetPlayerText(name.Get(), record->roleName);
    LoadPortrait(this, icon, record->templateId);
  } else {
    // A record without a holder leaves the one kept unchanged.
    if (iconObject) iconObject->SetActive(false);
    ShowObject(none, true);
  }
}

// Reveals the group hidden in Start and redraws both slots. Without a model both records are null,
// and each slot shows its "no record" text.
void ShenGeShiLianChallengePanel::OnBestData(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnBestData, this, unused);
  ShowObject(groupBest, true);
  const BestDataModel* best = ModelOf(&ModelSet::bestDataModel);
  ShowRecord(best ? best->fastInfoVo : nullptr, iconFast, objNoFast, txtFastName, fastInfoVo);
  ShowRecord(best ? best->zhanliInfoVo : nullptr, iconZhanLi, objNoZhanLi, txtZhanLiName, zhanliInfoVo);
}

void ShenGeShiLianChallengePanel::BattleOnResult(const Payload& payload) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::BattleOnResult, this, payload);
  // Only a race-trial battle's result is this screen's to report.
  UIManager* ui = UIManager::Instance();
  // The battle type is read from the open battle panel, so that panel must still exist when the
  // event fires; otherwise the result is ignored here.
  const BattlePanel* battle = ui ? ui->GetPanelComponentById<BattlePanel>(PANEL_ID::BattlePanel) : nullptr;
  if (!battle || battle->nowBattleType != R::kBattleType) return;
  // The payload has to hold exactly this shared pointer type. Anything else yields null and ends
  // in the error below, with no packet sent.
  const auto* held = payload.As<std::shared_ptr<const BattleEndReport>>();
  const BattleEndReport* report = held ? held->get() : nullptr;
  if (!report) {
    Debug::LogError(std::string(kWho) + ": a battle result without an end report; nothing is reported");
    return;
  }
  GameMain* main = GameMain::instance.Get();
  ShenGeShiLianPacket packet;
  // The value 1 is the won case; any other value takes the branch that reports a loss.
  if (report->jieJuType == 1) {
    packet.operate = 1;
    // Taken from the stage shown at this moment, so the packet has to be filled before a progress
    // answer moves the screen on.
    packet.id = staticShenGeShiLianVo ? staticShenGeShiLianVo->id : 0;
    packet.time = static_cast<int32_t>(report->battleFm);
    packet.bzId = report->buZhenId;
    // An end list of 8 items or more has its replay copied into the packet. With 7 or fewer only a
    // warning is logged, and the win is still sent with its stage id, time and formation.
    if (report->count > 7)
      CopyReportIntoPacket(*report, packet);
    else
      Debug::LogWarning(std::string(kWho) + ": the won end list holds " + std::to_string(report->count) +
                        " items, without replay; sent with seed 0");
    if (main) main->Send(packet);
    // Time and strength are kept because the record pop-up opens later, from OnPnClose, when this
    // report is no longer at hand.
    lastTime = static_cast<int32_t>(report->battleFm);
    BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
    lastZhanLi = formations ? formations->GetZhanLi(report->buZhenId) : 0;
    // Asked after the packet is sent, so the request for the records follows the report of this
    // win.
    AskBest();
  } else {
    packet.operate = 5;
    if (main) main->Send(packet);
    // A loss turns the formation skip off for this race type. ShowCheckBox reads the stored value
    // back, so it has to come after this write.
    if (shenGeShiLianVo) Store::PlayerPrefs::SetInt(R::SkipBuZhenKey(shenGeShiLianVo->type), 0);
    ShowCheckBox();
  }
}

void ShenGeShiLianChallengePanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // The event comes for other panels too; only a closed victory panel continues. The cast also
  // gives null for a panel that is already gone.
  if (!ref || !dynamic_cast<const BattleWinPanel*>(ref->Get())) return;
  const ShenGeShiLianModel* model = Model();
  // Asks again because a progress answer may have moved the screen to another stage since the win.
  // The reply arrives through OnBestData.
  AskBest();
  if (model && model->lianXu) {
    // Checked before each further fight, so a continuous run that reaches the closing time stops
    // here with the closing message.
    if (!CheckTime()) return;
    if (max) {
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kMax);
      return;
    }
    // True marks a fight started by the run itself; the one started from a button passes false.
    StartFight(true);
  } else {
    PlayRecord(false);
  }
}

// Returns true when a fight may start. Inside the closed period it returns false and, if there is
// a UI manager, asks the player to confirm, which closes the trial screens. Callers must stop on
// false.
bool ShenGeShiLianChallengePanel::CheckTime() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::CheckTime, this);
  if (!R::InCutOff(R::NowSeconds())) return true;
  if (UIManager* ui = UIManager::Instance()) {
    ConfirmRequest request;
    request.desc = kClosed;
    request.exceptGuide = true;
    // The callback has no owner and captures nothing; it fetches the UI manager anew, so it still
    // works if this panel has gone before the player confirms.
    request.OK = CallBackFunctionWithObject::Named(nullptr, "ShenGeShiLianChallengePanel.CloseTrial", [](const Payload&) {
      if (UIManager* manager = UIManager::Instance()) {
        manager->Destroy(PANEL_ID::ShenGeShiLianChallengePanel);
        manager->Destroy(PANEL_ID::ShenGeShiLianListPanel);
      }
    });
    ui->CreateConfirmPanel(std::move(request));
  }
  return false;
}

void ShenGeShiLianChallengePanel::StartFight(bool autoChallenge) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::StartFight, this, autoChallenge);
  // Both rows are needed: ShowView can leave a stage without its enemy row, and such a stage is
  // displayed but not fought.
  if (!staticShenGeShiLianVo || !staticBattleEnemyVo) {
    Debug::LogError(std::string(kWho) + ": no stage or enemy row to fight; nothing starts");
    return;
  }
  std::make_shared<BattleStartTool>()->InitShenGeShiLian(staticShenGeShiLianVo, staticBattleEnemyVo, nullptr,
                                                         autoChallenge);
}

// Opens the record pop-up that fits the player's holdings: both records lead to the first panel,
// only the fastest to the second, only the strongest to the third. With neither, nothing opens.
void ShenGeShiLianChallengePanel::PlayRecord(bool lianxu) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::PlayRecord, this, lianxu);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const std::string me = role ? role->roleName : "";
  // Holders are compared by role name. The test for an empty name keeps a missing role from
  // matching anything.
  const bool fast = fastInfoVo && !me.empty() && fastInfoVo->roleName == me;
  const bool power = zhanliInfoVo && !me.empty() && zhanliInfoVo->roleName == me;
  int32_t id = 0;
  if (fast && power)
    id = PANEL_ID::ShenGeShiLianUpdateRecode1Panel;
  else if (fast)
    id = PANEL_ID::ShenGeShiLianUpdateRecode2Panel;
  else if (power)
    id = PANEL_ID::ShenGeShiLianUpdateRecode3Panel;
  UIManager* ui = UIManager::Instance();
  if (id == 0 || !ui) return;
  // Copied into locals so the creation callback does not need this panel to be alive. The
  // best-data model is looked up only when the pop-up exists.
  const int32_t time = lastTime;
  const int32_t zhanli = lastZhanLi;
  ui->CreateAsync(
      id,
      [time, zhanli, lianxu](Engine::GameObject* go) {
        if (auto* panel = go ? go->GetComponent<ShenGeShiLianUpdateRecodePanel>() : nullptr)
          panel->Create(ModelOf(&ModelSet::bestDataModel), time, zhanli, lianxu);
      },
      false, lianxu ? kLayerOfId : 1);
}

// Applies the same name test as PlayRecord to both kept records, but only answers whether the
// player holds at least one; it opens nothing.
bool ShenGeShiLianChallengePanel::CheckRecord() const {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::CheckRecord, this);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const std::string me = role ? role->roleName : "";
  if (me.empty()) return false;
  return (fastInfoVo && fastInfoVo->roleName == me) || (zhanliInfoVo && zhanliInfoVo->roleName == me);
}

void ShenGeShiLianChallengePanel::ShowCheckBox() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::ShowCheckBox, this);
  // The animation choice has one key for all race types, while the formation skip below has a key
  // per type and so needs the entry. Both default to 0, which leaves the box unticked until a
  // choice is stored.
  if (SelfCheckBox* box = ckeckSkipAnim.Get()) box->SetSelected(Store::PlayerPrefs::GetInt(R::SkipAnimKey(), 0) == 1);
  if (SelfCheckBox* box = checkSkipBuZhen.Get(); box && shenGeShiLianVo)
    box->SetSelected(Store::PlayerPrefs::GetInt(R::SkipBuZhenKey(shenGeShiLianVo->type), 0) == 1);
}

void ShenGeShiLianChallengePanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnCheck, this, box);
  if (!box) return;
  // Stored at once as 1 or 0, the form ShowCheckBox compares with, so the choice survives closing
  // the screen.
  Store::PlayerPrefs::SetInt(R::SkipAnimKey(), box->Selected() ? 1 : 0);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(box->Selected() ? kAnimOn : kAnimOff);
}

void ShenGeShiLianChallengePanel::OnCheckSkipBuZhen(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnCheckSkipBuZhen, this, box);
  // Without an entry there is no type to form the key from, and the change is not stored.
  if (box && shenGeShiLianVo)
    Store::PlayerPrefs::SetInt(R::SkipBuZhenKey(shenGeShiLianVo->type), box->Selected() ? 1 : 0);
}

// Answers a press on the formation box while ShowView keeps it disabled, that is, at progress 0.
void ShenGeShiLianChallengePanel::OnCheckDisable() {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::OnCheckDisable, this);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kSkipLocked);
}

void ShenGeShiLianChallengePanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenGeShiLianChallengePanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ShenGeShiLianModel* model = Model();
  if (button == btnChallenge.Get() || button == btnLianXu.Get()) {
    // The closing time is tested before the stage limit, so during the closed period the player
    // sees the closing message even on the last stage.
    if (!CheckTime()) return;
    if (max) {
      ui->CreateTipsPanel(kMax);
      return;
    }
    // Both buttons write the flag, so a single challenge also ends an earlier continuous run. It
    // is set before the fight because OnPnClose reads it after the victory.
    if (model) model->lianXu = button == btnLianXu.Get();
    StartFight(false);
  } else if (button == btnRanking.Get()) {
    // Without an entry the ranking is chosen for type 0. The panel is switched to that list once
    // it has been created.
    const int32_t rank = R::RankingId(shenGeShiLianVo ? shenGeShiLianVo->type : 0);
    ui->CreateAsync(PANEL_ID::RankingShenGePanel, [rank](Engine::GameObject* go) {
      if (auto* ranking = go ? go->GetComponent<RankingPanel>() : nullptr) ranking->ChangeRank(rank);
    });
  } else {
    const bool fast = iconFast.Get() && button == iconFast.Get()->gameObject();
    const bool power = iconZhanLi.Get() && button == iconZhanLi.Get()->gameObject();
    // A portrait click opens the record kept for its slot. If none was ever kept, or the object is
    // neither portrait, nothing happens.
    std::shared_ptr<BattleInfoVo> record = fast ? fastInfoVo : power ? zhanliInfoVo : nullptr;
    if (!record) return;
    // The callback owns both objects through shared pointers, so they stay valid until the info
    // panel receives its raw pointers, even if this screen changes stage or closes meanwhile.
    std::shared_ptr<const StaticBattleEnemyVo> enemy = staticBattleEnemyVo;
    ui->CreateAsync(PANEL_ID::BattleInfoPanel, [record, enemy](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<BattleInfoPanel>() : nullptr) info->Create(record.get(), enemy.get());
    });
  }
}

}  // namespace Veyrun
