/*
 * Shows one main skill and raises its level by tap, by hold or through the breakthrough confirm.
 * Create copies the record, configures the hold control and fills the screen; after that server
 * replies drive everything. UpdateVo syncs the level, looks up the current and next cost rows and
 * redraws, and UpdateCost and the button checks read those rows. An upgrade request changes
 * nothing on the screen by itself: the new level shows when the skill reply arrives. Popups appear
 * when a reply's values differ from the ones remembered from before.
 */
#include "ui/hero/mainskill/MainSkillUpPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/SkillMainModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"
#include "ui/hero/mainskill/MainSkillTierText.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpResultPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = MainSkillUpPanel;

// Order matters: the rows and the price show the new level before the hold's reply check runs.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_SKILL, &P::UpdateVo},         {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateCost},
    {Opcodes::RESPONSE_ROLE_SKILL, &P::UpdateCost},       {Opcodes::RESPONSE_PACKAGE, &P::UpdateCost},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowZhanLi},   {Opcodes::RESPONSE_ROLE_SKILL, &P::CheckShengJie},
};

// The four attributes every skill shows first, even at 0.
constexpr int32_t kLeadingCodes[] = {10, 12, 14, 18};

// Null while the tables or this pool are absent; the callers test for it and treat the skill as
// having no cost rows.
const StaticMainSkillCostPool* CostPool() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticMainSkillCostPool.get() : nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
void Grey(const Engine::Ref<Engine::GameObject>& object, bool grey) {
  if (Engine::GameObject* go = object.Get()) AITool::SetImgGrey(go, grey);
}
// A missing object counts as switched off.
bool On(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}
void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Clamps instead of cutting off high bits: 3000000000 becomes 2147483647, where a plain cast would
// turn it into a negative number.
int32_t Narrow(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

template <class T>
T* Find(Engine::GameObject* go) {
  // Accepts the null object a popup callback may receive, so the callers have one null result to
  // test.
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// The collider has the sprite's size, so the area that takes touches matches the picture.
Prefab::Node ButtonNode(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(field));
}

}  // namespace

int32_t MainSkillUpPanel::RoleRankLevel() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::RoleRankLevel);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Rank 0 without a role keeps any gate with a positive upgradeLevel closed.
  if (!role) return 0;
  // The rank row's level wins when the role has one; otherwise the role's own level stands in.
  return role->weijie ? role->weijie->level : role->level;
}

std::string MainSkillUpPanel::RankGateTip(int32_t upgradeLevel) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::RankGateTip, upgradeLevel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* rank =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(upgradeLevel) : nullptr;
  // A missing rank row is logged, and the tip is still built, with an empty rank name in the
  // middle.
  if (!rank) Debug::LogError("MainSkillUpPanel: no main-character rank row for level " + std::to_string(upgradeLevel));
  return "主角位阶到达" + (rank ? rank->weiJieName : std::string()) + "才能继续升级。";
}

Prefab::Node MainSkillUpPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Describe);
  using namespace Prefab;
  std::vector<Node> rows;
  // Rows stand 40 apart going down, so row 3 is at -120. The names "row0", "row1" and so on are
  // part of the bind paths at the end of this method and must change together with them.
  for (int i = 0; i < kShuXingRows; ++i)
    rows.push_back(std::move(Node("row" + std::to_string(i))
                                 .At(0, -40.0f * static_cast<float>(i))
                                 .Children({CommonShuXingDeltaComponent::Describe()})));
  Node root = Node("MainSkillUpPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "MainSkillUpPanel";
                    panel.intPanelId = PANEL_ID::MainSkillUpPanel;
                  }));
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("texSkillIcon").At(-360, 220).Add(Texture().Size(120, 120), &P::texSkillIcon),
      Node("texSkillIcon2").At(0, 260).Add(Texture().Size(80, 80), &P::texSkillIcon2),
      Node("labSkillName").At(-360, 130).Add(Prefab::Label().Size(240, 36), &P::labSkillName),
      Node("txtSkillType").At(-330, 90).Add(Prefab::Label().Size(160, 30), &P::txtSkillType),
      Node("sprSkillType").At(-420, 90).Add(Sprite().Size(36, 36), &P::sprSkillType),
      Node("labSkillXiaoHao").At(-360, 50).Add(Prefab::Label().Size(160, 30), &P::labSkillXiaoHao),
      Node("labSkillDesc").At(-360, -60).Add(Prefab::Label().Size(360, 160), &P::labSkillDesc),
      Node("sprJie").At(200, 260).Add(Sprite().Size(100, 100), &P::sprJie),
      Node("labSkillJie").At(200, 190).Add(Prefab::Label().Size(200, 30), &P::labSkillJie),
      Node("labSkillJieLevel").At(250, 260).Add(Prefab::Label().Size(40, 30), &P::labSkillJieLevel),
      Node("shuXing").At(200, 120).Children(std::move(rows)),
      Node("commonNeedResource")
          .At(200, -170)
          .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
          .Add(CommonNeedResource::WithStandardCells(), &P::commonNeedResource),
      // Tap buttons apart from the hold button, so one touch is never both a tap and a press.
      ButtonNode("btnShengJi", 300, -250, &P::btnShengJi),
      ButtonNode("btnTuPo", 300, -250, &P::btnTuPo),
      ButtonNode("btnTiSheng", 100, -250, &P::btnTiSheng),
      Node("redpoint").At(180, -220).Add(Sprite().Size(24, 24)).Bind(&P::redpoint).Inactive(),
      Node("objYiManJi").At(300, -250).Add(Prefab::Label().Size(180, 40)).Bind(&P::objYiManJi).Inactive(),
  });
  // Binds in the same rising order as the rows were built, since ShowRows puts attribute i into
  // bar i.
  for (int i = 0; i < kShuXingRows; ++i)
    root.BindAt("shuXing/row" + std::to_string(i) + "/CommonShuXingDeltaComponent", &P::shuXingBar);
  return root;
}

// The callbacks hold a bare this, so the control must not call them once the panel is gone;
// OnDestroy stops it for that reason. They read the panel's fields at the time of the call, so one
// configuration serves all later levels.
HoldToUpgrade::Host MainSkillUpPanel::MakeHost() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::MakeHost, this);
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  // The timed attempt goes through the panel's SendWeiJiePkt, which passes it on to the control.
  h.attempt = TimeLineCall::Make(this, &P::SendWeiJiePkt);
  // No reply listener of the control's own: the screen listens once, from its start.
  h.atTop = [this] { return AtTop(); };
  h.gateMet = [this] { return GateMet(); };
  h.gateTip = [this] { ShowGateTip(); };
  h.cost = [this] { return staticMainSkillCostVo ? staticMainSkillCostVo->needResources : std::vector<DropVo>{}; };
  // Looks at the next row: if that is step 1, the coming upgrade enters a new tier and has to be
  // confirmed. The stop test below looks at the current row instead, so it holds after the tier
  // has been entered.
  h.needsConfirm = [this] { return nextMainSkillCostVo && nextMainSkillCostVo->sLevel == 1; };
  h.openConfirm = [this] { OpenConfirm(); };
  h.confirmInForcedGuide = true;
  h.send = [this](int32_t) { Send(); };
  // Reads the panel's copy of the level, which is why UpdateVo has to sync it before the control
  // checks a reply.
  h.level = [this] { return skillMainLevelVo.level; };
  // The first step of a tier ends the hold; the tier result comes from UpdateVo.
  h.stopTest = [this] { return staticMainSkillCostVo && staticMainSkillCostVo->sLevel == 1; };
  h.sound = kSound;
  return h;
}

void MainSkillUpPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Start, this);
  BasePanel::Start();
  // The listeners capture a reference rather than this and test it on each event, so an event that
  // comes after the panel has gone does nothing.
  Engine::Ref<P> self(this);
  const auto tap = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnShengJi.Get(), tap);
  BindClick(btnTuPo.Get(), tap);
  if (Engine::GameObject* hold = btnTiSheng.Get())
    Ui::EventListener::Get(hold)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (P* panel = self.Get()) panel->BtnPress(pressed, on);
    };
  // No filling happens here, as the skill is not known until Create. The flag keeps a second Start
  // from doubling the handlers, which would open popups twice.
  if (!started_) SubscribeAll(this, kEvents, true);
  started_ = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void MainSkillUpPanel::Update() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Update, this);
  control.Watch(btnTiSheng.Get());
}

void MainSkillUpPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (started_) SubscribeAll(this, kEvents, false);
  started_ = false;
  // Ends a hold still in progress, whose callbacks point into this panel.
  control.Stop();
}

void MainSkillUpPanel::Create(const SkillMainLevelVo& record) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Create, this, record);
  // A copy, so the panel's level moves when SyncRecord says so and not in the middle of a redraw.
  skillMainLevelVo = record;
  // A screen configured again starts afresh: no popup compares with another record's values.
  staticMainSkillVo.reset();
  // -1 stands for "nothing seen yet": the first UpdateVo and ShowZhanLi then store their values
  // without opening a popup.
  lastLLevel = -1;
  lastZhanLi = -1;
  // Starts the hold's comparison at the level shown, so that a later rise counts as a successful
  // step.
  control.lastLevel = record.level;
  const StaticMainSkillCostPool* costs = CostPool();
  // Without the cost pool the maximum is 0, so a skill at level 0 or above is taken to be at its
  // top and no upgrade starts.
  maxSkillLv = costs ? costs->GetSkillMaxLv(record.templateId) : 0;
  control.shengJieDelay = shengJieDelay;
  control.Configure(MakeHost());
  // The order matters: UpdateVo finds the cost rows and sets the top-level sign, and UpdateCost
  // reads both.
  UpdateVo({});
  UpdateCost({});
  ShowZhanLi({});
}

// Copies the level alone. A skill the model does not hold keeps the level it was opened with.
void MainSkillUpPanel::SyncRecord() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::SyncRecord, this);
  // The model updates its record in place; the screen's copy follows it.
  if (const SkillMainModel* skills = ModelOf(&ModelSet::skillMainModel))
    if (SkillMainModel::Skill live = skills->GetSkillVo(skillMainLevelVo.templateId))
      skillMainLevelVo.level = live->level;
}

void MainSkillUpPanel::UpdateVo(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::UpdateVo, this, unused);
  SyncRecord();
  const int32_t id = skillMainLevelVo.templateId;
  const int32_t level = skillMainLevelVo.level;
  const StaticSkillVo* row = skillMainLevelVo.GetStaticSkillVo();
  if (!row) Debug::LogError("MainSkillUpPanel: main skill " + std::to_string(id) + " has no table row");
  UIManager* ui = UIManager::Instance();
  // Has to run before the stored row is replaced below, because it compares the previous skill row
  // with the new one. The first pass after Create has no previous row and so opens no popup.
  if (row && staticMainSkillVo && staticMainSkillVo->level < row->level && ui) {
    std::vector<AttributeVo> gains = HeroShuXingTool::GetDeltaAtts(staticMainSkillVo->atbVos, row->atbVos);
    if (!gains.empty())
      ui->CreateAsync(PANEL_ID::HeroShuXingUpPanel, [gains = std::move(gains)](Engine::GameObject* popup) {
        if (auto* target = Find<IHeroShuXingUpTarget>(popup)) target->Create(gains, kAllHeroes);
      });
  }
  // If the table has no row for the record, the previous one stays and the texts keep showing it.
  if (row) staticMainSkillVo = *row;
  const StaticMainSkillCostPool* costs = CostPool();
  // Either pointer may be null. At the last level the current row can exist without a next one,
  // and WrappingAdd keeps the lookup defined even at the largest int32_t.
  staticMainSkillCostVo = costs ? costs->GetStaticDataVoByLevel(id, level) : nullptr;
  nextMainSkillCostVo = costs ? costs->GetStaticDataVoByLevel(id, IntMath::WrappingAdd(level, 1)) : nullptr;
  // Several replies may arrive at the same level; remembering the level logs the missing row once
  // instead of on each of them.
  if (!staticMainSkillCostVo && loggedMissingLevel_ != level) {
    Debug::LogError("MainSkillUpPanel: main skill " + std::to_string(id) + " has no cost row for level " +
                    std::to_string(level) + "; shown at its top, nothing is sent");
    loggedMissingLevel_ = level;
  }
  if (staticMainSkillCostVo) {
    // Opens the tier result when lLevel changes, for example from 2 to 3, but not for a step
    // within a tier. A level without a cost row leaves lastLLevel alone, so the next valid row is
    // compared with the last known tier.
    if (lastLLevel != -1 && lastLLevel != staticMainSkillCostVo->lLevel) OpenResult();
    lastLLevel = staticMainSkillCostVo->lLevel;
  }
  const std::vector<AttributeVo> now = staticMainSkillVo ? staticMainSkillVo->atbVos : std::vector<AttributeVo>{};
  // Starts out equal to the current attributes. If there is no next level, or no skill row matches
  // it, the two stay equal and there is no gain to show.
  std::vector<AttributeVo> next = now;
  if (nextMainSkillCostVo && staticMainSkillCostVo)
    for (const StaticSkillVo& candidate : skillMainLevelVo.staticSkillVoList())
      if (candidate.level == nextMainSkillCostVo->level) {
        // Matches by the skill row's level, not by list position, so the order of the list does
        // not matter.
        next = candidate.atbVos;
        break;
      }
  ShowRows(now, HeroShuXingTool::GetDeltaAtts(now, next));
  ShowView();
}

void MainSkillUpPanel::ShowRows(const std::vector<AttributeVo>& now, const std::vector<AttributeVo>& delta) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::ShowRows, this, now, delta);
  std::vector<AttributeVo> shown;
  // Zero entries go in ahead of the real ones, and CombineAtts then merges equal codes. Real
  // values of 50 for code 14 and 5 for code 20 give 0, 0, 50, 0 for the leading codes and then 5.
  for (int32_t code : kLeadingCodes) shown.emplace_back(code, 0);
  shown.insert(shown.end(), now.begin(), now.end());
  shown = HeroShuXingTool::CombineAtts(shown);
  // Stops at the shorter of the two lists, so attributes beyond the number of bars are not shown.
  for (size_t i = 0; i < shown.size() && i < shuXingBar.size(); ++i) {
    CommonShuXingDeltaComponent* bar = shuXingBar[i].Get();
    if (!bar) continue;
    // An attribute that does not change still gets an entry of 0 with its code, so each bar
    // receives a gain for its own attribute.
    AttributeVo d(shown[i].attLogic, 0);
    for (const AttributeVo& entry : delta)
      if (entry.attLogic == shown[i].attLogic) {
        d = entry;
        break;
      }
    bar->Create(shown, d, delta.empty(), "+");
  }
}

void MainSkillUpPanel::ShowView() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::ShowView, this);
  const StaticMainSkillCostVo* cost = staticMainSkillCostVo;
  // Without a cost row the tier, step and icon are emptied, so none are left over from an earlier
  // level.
  SetText(labSkillJie, cost ? MainSkillTierText::Text(cost->lLevel, cost->sLevel) : std::string());
  if (Ui::Label* jie = labSkillJie.Get()) {
    // Off and on again restarts the animation the label carries.
    jie->gameObject()->SetActive(false);
    jie->gameObject()->SetActive(true);
  }
  SetText(labSkillJieLevel, cost ? std::to_string(cost->sLevel) : std::string());
  SetSprite(sprJie, cost ? AITool::GetWeiJieIcon(cost->lLevel) : std::string());
  if (const std::optional<StaticSkillVo>& row = staticMainSkillVo) {
    assets_.NewShow();
    assets_.LoadSizedTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), {texSkillIcon, texSkillIcon2});
    SetText(labSkillName, row->name);
    SetText(txtSkillType, SkillDefine::GetSkillTypeName(row->effectType));
    SetSprite(sprSkillType, SkillDefine::GetSkillTypeIcon(row->effectType));
    SetText(labSkillXiaoHao, MainSkillTierText::EnergyText(row->skillNuQi));
    SetText(labSkillDesc, SkillDefine::GetSkillDesc(*row, false, UITool::ColorHex(color1), UITool::ColorHex(color2)));
  }
  // A level without a cost row looks like the top: nothing to buy.
  const bool next = cost && nextMainSkillCostVo;
  const bool breakthrough = next && nextMainSkillCostVo->sLevel == 1;
  // Exactly one of the three objects is on after these calls. They share one position, so two at
  // once would overlap. A next step of 1 shows the breakthrough button, any other next step the
  // plain one, and no next row the top-level sign.
  ShowObject(btnTuPo, breakthrough);
  ShowObject(btnShengJi, next && !breakthrough);
  ShowObject(objYiManJi, !next);
}

void MainSkillUpPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::UpdateCost, this, unused);
  // Hidden first, so that each early return below leaves it off.
  ShowObject(redpoint, false);
  const StaticMainSkillCostVo* cost = staticMainSkillCostVo;
  if (CommonNeedResource* price = commonNeedResource.Get()) {
    price->gameObject()->SetActive(cost != nullptr);
    if (cost) price->Create(cost->needResources, true);
  }
  if (!cost) return;
  // Greying is display only as far as this class goes: BtnClick tests the price again on each tap.
  if (!ResourceType::GetResourceEnough(cost->needResources, false, 1)) {
    Grey(btnTuPo, true);
    Grey(btnShengJi, true);
    return;
  }
  Grey(btnTuPo, false);
  Grey(btnShengJi, false);
  // The price is already known to be met here. The dot also needs a level left to buy and the
  // role's rank: with upgradeLevel 30, rank 30 shows it and rank 29 does not. The top-level sign
  // is read from the scene, so ShowView must have run for this level.
  ShowObject(redpoint, !On(objYiManJi) && RoleRankLevel() >= cost->upgradeLevel);
}

void MainSkillUpPanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::ShowZhanLi, this, unused);
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int64_t now = heroes ? heroes->totalZhanLi : 0;
  UIManager* ui = UIManager::Instance();
  // The first total after Create, an equal one or a lower one is just stored; a rise opens the
  // popup.
  if (lastZhanLi != -1 && lastZhanLi < now && ui) {
    Engine::Ref<P> self(this);
    ui->CreateAsync(PANEL_ID::HeroZhanLiUpPanel, [self, now](Engine::GameObject* popup) {
      P* panel = self.Get();
      if (!panel) return;
      // The total may pass 32 bits: the real popup counts in 64.
      if (auto* real = Find<HeroZhanLiUpPanel>(popup))
        real->Create(panel->lastZhanLi, now);
      else if (auto* target = Find<IHeroZhanLiUpTarget>(popup))
        target->Create(Narrow(panel->lastZhanLi), Narrow(now));
      // Stored once the popup has loaded, not when it is requested. If the total goes from 1000 to
      // 1200 and then to 1300 before either popup is ready, and they load in order, the first
      // counts 1000 to 1200 and the second 1200 to 1300.
      panel->lastZhanLi = now;
    });
    return;
  }
  lastZhanLi = now;
}

bool MainSkillUpPanel::AtTop() const {
  VEYRUN_HOTFIX(&MainSkillUpPanel::AtTop, this);
  // A missing cost row counts as the top, so a false result also guarantees that
  // staticMainSkillCostVo is set. BtnClick relies on this.
  return skillMainLevelVo.level >= maxSkillLv || !staticMainSkillCostVo;
}

bool MainSkillUpPanel::GateMet() const {
  VEYRUN_HOTFIX(&MainSkillUpPanel::GateMet, this);
  // False without a cost row; BtnClick asks AtTop first, so that case gets the maximum tip and not
  // the rank tip.
  return staticMainSkillCostVo && RoleRankLevel() >= staticMainSkillCostVo->upgradeLevel;
}

void MainSkillUpPanel::ShowGateTip() const {
  VEYRUN_HOTFIX(&MainSkillUpPanel::ShowGateTip, this);
  if (staticMainSkillCostVo) Tip(RankGateTip(staticMainSkillCostVo->upgradeLevel));
}

void MainSkillUpPanel::Send() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::Send, this);
  SkillMainPacket pkt;
  // Names the skill and no level. The panel does not raise its own level here; it waits for the
  // skill reply.
  pkt.skillId = skillMainLevelVo.templateId;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

void MainSkillUpPanel::OpenConfirm() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::OpenConfirm, this);
  UIManager* ui = UIManager::Instance();
  if (!ui || !staticMainSkillCostVo || !staticMainSkillVo) return;
  // Both rows are captured by value, so the confirm shows the step it was asked for even if a
  // reply moves this panel on while it loads.
  ui->CreateAsync(PANEL_ID::MainSkillUpConfirmPanel,
                  [cost = *staticMainSkillCostVo, row = *staticMainSkillVo](Engine::GameObject* panel) {
                    if (auto* confirm = Find<MainSkillUpConfirmPanel>(panel)) confirm->Create(cost, row);
                  });
}

void MainSkillUpPanel::OpenResult() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::OpenResult, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<P> self(this);
  // The rows current once the screen has loaded.
  ui->CreateAsync(PANEL_ID::MainSkillUpResultPanel, [self](Engine::GameObject* panel) {
    P* up = self.Get();
    auto* result = Find<MainSkillUpResultPanel>(panel);
    if (!result) return;
    // The upgrade screen may have been closed, or configured again, during the load. The result is
    // then closed instead of being left on screen unfilled.
    if (!up || !up->staticMainSkillCostVo || !up->staticMainSkillVo) {
      Debug::LogError("MainSkillUpPanel: the tier result has no rows to show");
      ClosePanel(result);
      return;
    }
    result->Create(*up->staticMainSkillCostVo, *up->staticMainSkillVo);
  });
}

void MainSkillUpPanel::BtnPress(Engine::GameObject* pressed, bool blPress) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::BtnPress, this, pressed, blPress);
  // Ignores events from any other object; the tap buttons go through BtnClick.
  if (!pressed || pressed != btnTiSheng.Get()) return;
  // Copied on each press, so a changed delay takes effect with the next press and needs no new
  // configuration.
  control.shengJieDelay = shengJieDelay;
  control.BtnPress(blPress);
}

bool MainSkillUpPanel::ShengJie() {
  VEYRUN_HOTFIX(&MainSkillUpPanel::ShengJie, this);
  return control.ShengJie();
}

void MainSkillUpPanel::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::SendWeiJiePkt, this, unused);
  // Reached from the timed call set up in MakeHost; the payload is not used.
  control.SendWeiJiePkt();
}

// Runs as the last handler of the skill reply, after UpdateVo has synced the level. With lastLevel
// at 12, a reply that leaves 12 is ignored and one that brings 13 is passed to the control.
void MainSkillUpPanel::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::CheckShengJie, this, unused);
  // Only a rise is recorded: a reply that leaves the level keeps the hold waiting.
  if (skillMainLevelVo.level > control.lastLevel) control.CheckShengJie();
}

void MainSkillUpPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillUpPanel::BtnClick, this, clicked);
  if (!clicked || (clicked != btnShengJi.Get() && clicked != btnTuPo.Get())) return;
  // The tests run from the most final obstacle to the easiest to remove: top level, then rank,
  // then price. A tap therefore gives the tip for the first one that applies.
  if (AtTop()) {
    Tip(kMaxTip);
    return;
  }
  if (!GateMet()) {
    ShowGateTip();
    return;
  }
  // The cost row can be dereferenced here because AtTop returned false above; moving this test
  // ahead of that one would risk a null pointer.
  if (!ResourceType::GetResourceEnough(staticMainSkillCostVo->needResources, true, 1)) return;
  // A plain step is sent at once. A breakthrough opens the confirm, which sends the request
  // itself.
  if (clicked == btnShengJi.Get())
    Send();
  else
    OpenConfirm();
}

}  // namespace Veyrun
