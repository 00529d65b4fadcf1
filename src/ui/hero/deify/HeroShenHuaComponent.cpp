/*
 * Draws one hero's deification page and connects its buttons to the shared upgrade control. Create
 * stores the hero and redraws; ShowView looks up the current and next table rows, and the
 * callbacks that Configure hands to control_ read those rows. Presses and clicks go into control_,
 * which can call back into Send or OpenConfirm. A hero reply then redraws the page and the cost
 * before CheckShengJie passes the reply on to the control. Start subscribes to the replies, and
 * OnDestroy unsubscribes and releases the spark assets.
 */
#include "ui/hero/deify/HeroShenHuaComponent.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/NumberFormat.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/deify/ShenHuaTool.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using C = HeroShenHuaComponent;

// In this order, so that on a hero reply the display and the cost run before the reply check.
constexpr EventSubscription<C> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::ShowView}, {Opcodes::RESPONSE_ROLE_INFO, &C::ShowCost},
    {Opcodes::RESPONSE_PACKAGE, &C::ShowCost},        {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::ShowCost},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::CheckShengJie},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Show(const Engine::Ref<Ui::Label>& label, bool shown) {
  if (Ui::Label* l = label.Get()) l->gameObject()->SetActive(shown);
}

// The result points into atts, so the list must outlive it. If a code occurs twice the first entry
// wins; null means the code is absent.
const AttributeVo* FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return &att;
  return nullptr;
}

}  // namespace

Prefab::Node HeroShenHuaComponent::Describe() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Describe);
  using namespace Prefab;
  std::vector<Node> pips, sparks;
  for (int i = 0; i < kPipCount; ++i) {
    // Centres the five slots on x = 0, 80 apart: i = 0 gives -160, i = 2 gives 0 and i = 4 gives
    // 160.
    const float x = -160.0f + 80.0f * static_cast<float>(i);
    pips.push_back(Node("pip" + std::to_string(i)).At(x, 0).Add(Sprite().Size(40, 40)).Bind(&C::objProgress));
    // Spark slot i sits at the same x as pip i, so one index serves both lists; Send and
    // PlaceSpark rely on this.
    sparks.push_back(Node("eft" + std::to_string(i)).At(x, 0).Bind(&C::tsEfts));
  }
  // Builds a value label with its gain label as a hidden child, so both move together and ShowAtt
  // can switch the gain alone.
  auto value = [](const char* name, float y, Engine::Ref<Ui::Label> C::*now, const char* addName,
                  Engine::Ref<Ui::Label> C::*add) {
    return std::move(Node(name).At(-60, y).Add(Prefab::Label().Size(160, 30), now).Children({
        Node(addName).At(150, 0).Add(Prefab::Label().Size(140, 30), add).Inactive(),
    }));
  };
  return Node("HeroShenHuaComponent")
      .Add(Script<C>())
      .Children({
          Node("txtPercent").At(0, 300).Add(Prefab::Label().Size(120, 40), &C::txtPercent),
          Node("objProgress").At(0, 220).Children(std::move(pips)),
          Node("tsEfts").At(0, 220).Children(std::move(sparks)),
          Node("objYiShenHua").At(0, 160).Add(Sprite().Size(200, 60)).Inactive().Bind(&C::objYiShenHua),
          value("txtShengMing", 80, &C::txtShengMing, "txtAddShengMing", &C::txtAddShengMing),
          value("txtGongJi", 40, &C::txtGongJi, "txtAddGongJi", &C::txtAddGongJi),
          value("txtWuFang", 0, &C::txtWuFang, "txtAddWuFang", &C::txtAddWuFang),
          value("txtMoFang", -40, &C::txtMoFang, "txtAddMoFang", &C::txtAddMoFang),
          Node("needResource")
              .At(0, -120)
              .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &C::needResource),
          Node("btnShengJi")
              .At(-120, -200)
              .Add(Prefab::Widget().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Bind(&C::btnShengJi)
              .Children({
                  Node("groupQiangHua")
                      .Inactive()
                      .Bind(&C::groupQiangHua)
                      .Children({Node("btnQiangHua").Add(Sprite().Size(200, 64)).Add(Button()).Bind(&C::btnQiangHua)}),
                  Node("groupShenHua")
                      .Inactive()
                      .Bind(&C::groupShenHua)
                      .Children({Node("btnShenHua").Add(Sprite().Size(200, 64)).Add(Button()).Bind(&C::btnShenHua)}),
                  Node("redpoint").At(90, 26).Add(Sprite().Size(24, 24)).Inactive().Bind(&C::redpoint),
              }),
          Node("btnYiJianMax")
              .At(120, -200)
              .Add(Prefab::Widget().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Inactive()
              .Bind(&C::btnYiJianMax),
      });
}

std::string HeroShenHuaComponent::GateTip(int32_t weijie) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::GateTip, weijie);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJieVo* rank =
      tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(weijie) : nullptr;
  // Without a rank row the raw number goes into the sentence, so the player still gets a tip.
  if (!rank) {
    Debug::LogError("HeroShenHuaComponent: no hero rank row " + std::to_string(weijie) + " for the gate tip");
    return "需要伙伴位阶达到" + std::to_string(weijie) + "阶才可以提升。";
  }
  return "需要伙伴位阶达到" + AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶才可以提升。";
}

void HeroShenHuaComponent::Awake() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Awake, this);
  control_.lastLevel = -1;
}

void HeroShenHuaComponent::Start() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Start, this);
  // The handlers capture a tracked reference instead of this and check it on each call, so a press
  // that arrives after the page is gone does nothing.
  Engine::Ref<C> self(this);
  if (Engine::GameObject* button = btnShengJi.Get())
    Ui::EventListener::Get(button)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (C* page = self.Get()) page->BtnPress(pressed, on);
    };
  for (Engine::GameObject* button : {btnQiangHua.Get(), btnShenHua.Get(), btnYiJianMax.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (C* page = self.Get()) page->BtnClick(clicked);
    });
  // The flag pairs subscribing with unsubscribing: a second Start adds no duplicate handlers, and
  // OnDestroy without a Start removes none.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
  Configure();
}

void HeroShenHuaComponent::Update() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Update, this);
  control_.Watch(btnShengJi.Get());
}

void HeroShenHuaComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  control_.Stop();
  // These are the handles PlaceSpark collected. Clearing the list afterwards keeps a second call
  // from releasing them twice.
  for (Assets::AssetHandlePtr& handle : assetHandles)
    if (handle) handle->Release();
  assetHandles.clear();
}

// ShowView and ShowCost ask this first, so a reply that arrives while the page is hidden changes
// nothing on it. A missing game object counts as hidden.
bool HeroShenHuaComponent::Active() const {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Active, this);
  const Engine::GameObject* page = gameObject();
  return page && page->activeInHierarchy();
}

// Compares the hero's level, not its deification level, with the row's requirement. The bound is
// inclusive: a row that asks for 30 passes at level 30. Without a hero the gate is closed.
bool HeroShenHuaComponent::GateMet(const StaticShenHuaVo& row) const {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::GateMet, this, row);
  return heroVo && heroVo->level >= row.weijie;
}

// Runs from Start and again from each Create, so it must stay repeatable. The lambdas read heroVo
// and the two row pointers when they are called, so ShowView can change the rows without a new
// Configure. They capture plain this, which holds because control_ is a member of this page.
void HeroShenHuaComponent::Configure() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Configure, this);
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  h.attempt = TimeLineCall::Make(this, &C::SendWeiJiePkt);
  h.replyCheck = CallBackFunctionWithObject::Make(this, &C::CheckShengJie);
  h.reArmCode = Opcodes::RESPONSE_ROLE_HERO_INFO;
  // The next row is null on the last level, and also when the current level has no row or ShowView
  // has not run yet; all of these count as the top.
  h.atTop = [this] { return !nextShenHuaVo; };
  h.gateMet = [this] { return nowShenHuaVo && GateMet(*nowShenHuaVo); };
  h.gateTip = [this] {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(GateTip(nowShenHuaVo ? nowShenHuaVo->weijie : 0));
  };
  h.cost = [this] {
    std::vector<DropVo> costs = nowShenHuaVo ? nowShenHuaVo->needResources : std::vector<DropVo>();
    // The shortage always opens the where-to-get panel here, in a forced guide step too: the
    // control's own check stays silent then, so the panel is opened before it.
    if (HoldToUpgrade::InForcedGuide()) ResourceType::GetResourceEnough(costs, true, 1);
    return costs;
  };
  h.needsConfirm = [this] {
    // Only a step that raises lLevel enters a new stage and asks for the confirm screen. Going
    // from lLevel 2, sLevel 4 to lLevel 3, sLevel 0 gives true; going from sLevel 3 to 4 within
    // lLevel 2 gives false.
    const bool stageStep = nowShenHuaVo && nextShenHuaVo && nextShenHuaVo->lLevel > nowShenHuaVo->lLevel;
    if (stageStep && HoldToUpgrade::InForcedGuide()) {
      // A forced guide step still gets the confirm screen: the control passes it by, so it is
      // opened here and the hold ends as it would outside the guide.
      control_.BtnPress(false);
      OpenConfirm();
      HoldToUpgrade::RaiseFailGuide();
    }
    return stageStep;
  };
  h.openConfirm = [this] { OpenConfirm(); };
  h.send = [this](int32_t upTime) { Send(upTime); };
  h.level = [this] { return heroVo ? heroVo->shenhua : 0; };
  // True on a row with sLevel 0, the rows for which ShowView lights no pip as long as a next row
  // exists.
  h.stopTest = [this] { return nowShenHuaVo && nowShenHuaVo->sLevel == 0; };
  h.sound = kSound;
  h.oneKeyKey = GameMain::AccountServerKey() + kDayKey;
  h.oneKeyQuestion = [this] {
    return "是否将" + (staticHeroVo ? staticHeroVo->name : std::string()) + "神化升至当前可提升的最大值";
  };
  h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) { WalkRows(step); };
  // The delay is copied, so a later change to shengJieDelay counts only from the next Configure.
  control_.shengJieDelay = shengJieDelay;
  control_.Configure(std::move(h));
}

// Hands the visitor the cost of each step still open to the hero, in table order, until it returns
// false. A row's needResources is the price of leaving that row, so the walk starts at the hero's
// own level: with rows 0 to 10 and a hero at 8, it offers rows 8 and 9. Rows whose gate is not met
// are passed over without ending the walk.
void HeroShenHuaComponent::WalkRows(const HoldToUpgrade::StepVisitor& step) const {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::WalkRows, this, step);
  const StaticShenHuaPool* pool = ShenHuaTool::Pool();
  if (!pool || !heroVo) return;
  const std::vector<StaticShenHuaVo>& rows = pool->datapool;
  // The last row is the top: it has no step to take.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const StaticShenHuaVo& row = rows[i];
    if (row.level < heroVo->shenhua || !GateMet(row)) continue;
    if (!step(row.needResources)) return;
  }
}

void HeroShenHuaComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Create, this, hero);
  heroVo = hero;
  // The shared pointer keeps the template row alive while staticHeroVo points at it, so the two
  // must change together.
  heldStatic_ = hero ? hero->HoldStaticHeroVo() : nullptr;
  staticHeroVo = heldStatic_.get();
  if (hero && !staticHeroVo)
    Debug::LogError("HeroShenHuaComponent: hero " + std::to_string(hero->index) + " has no template row");
  Configure();  // the account of the day key may have changed
  // ShowView goes first because it sets nowShenHuaVo, which ShowCost reads; in the other order the
  // cost would be drawn from the previous hero's row.
  ShowView({});
  ShowCost({});
}

void HeroShenHuaComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::ShowView, this, unused);
  // Returning here leaves the row pointers as they were; they are looked up again only when this
  // runs on a visible page.
  if (!Active() || !heroVo) return;
  nowShenHuaVo = ShenHuaTool::Row(heroVo->shenhua);
  // A null next row is what marks the top in the rest of this class. It stays null when the
  // current row is missing, so a set next row implies a set current row. The add wraps because a
  // plain + 1 would be undefined at the largest int32_t.
  nextShenHuaVo = nowShenHuaVo ? ShenHuaTool::Row(IntMath::WrappingAdd(heroVo->shenhua, 1)) : nullptr;
  if (!nowShenHuaVo)
    Debug::LogError("HeroShenHuaComponent: hero " + std::to_string(heroVo->index) + " has deification level " +
                    std::to_string(heroVo->shenhua) + " without a table row; shown at the top");
  const StaticShenHuaPool* pool = ShenHuaTool::Pool();
  // Without a current row the last table row supplies the percentage; with an empty or missing
  // table the label shows 0.
  const StaticShenHuaVo* shown = nowShenHuaVo ? nowShenHuaVo
                                 : pool && !pool->datapool.empty() ? &pool->datapool.back()
                                                                   : nullptr;
  SetText(txtPercent, std::to_string(shown ? ShenHuaTool::Percent(*shown) : 0));
  if (Ui::Label* percent = txtPercent.Get()) {
    // Switching the object off and on makes whatever starts on enable run again at each redraw,
    // even when the number has not changed.
    percent->gameObject()->SetActive(false);
    percent->gameObject()->SetActive(true);
  }
  // All three are hidden first, so the branches below only have to show the one that applies.
  ShowObject(groupShenHua, false);
  ShowObject(groupQiangHua, false);
  ShowObject(objYiShenHua, false);
  Engine::GameObject* cost = needResource ? needResource->gameObject() : nullptr;
  if (nextShenHuaVo) {
    const RoleVo* role = ModelOf(&ModelSet::roleVo);
    // Without a role the one-key button stays hidden, as it does below the opening level.
    ShowObject(btnYiJianMax, role && role->level >= HeroModel::yijianMaxOpenLevel);
    // The current row needs no null test here, because the next row is looked up only when the
    // current one exists.
    ShowObject(nowShenHuaVo->lLevel < nextShenHuaVo->lLevel ? groupShenHua : groupQiangHua, true);
    // Lights the first sLevel pips: with sLevel 3, pips 0, 1 and 2 are shown and 3 and 4 are
    // hidden.
    for (size_t i = 0; i < objProgress.size(); ++i)
      ShowObject(objProgress[i], static_cast<int32_t>(i) < nowShenHuaVo->sLevel);
    if (cost) cost->SetActive(true);
  } else {
    ShowObject(btnYiJianMax, false);
    HoldToUpgrade::RaiseFailGuide();
    if (cost) cost->SetActive(false);
    ShowObject(objYiShenHua, true);
    // At the top every pip is lit, whatever sLevel the last row has.
    for (const Engine::Ref<Engine::GameObject>& pip : objProgress) ShowObject(pip, true);
  }
  // Runs at the top as well, with an empty next list, so that the gain labels are hidden and the
  // hero's own values are still refreshed.
  ShowAtt(nowShenHuaVo ? nowShenHuaVo->atts : std::vector<AttributeVo>(),
          nextShenHuaVo ? nextShenHuaVo->atts : std::vector<AttributeVo>());
}

void HeroShenHuaComponent::ShowAtt(const std::vector<AttributeVo>& atts, const std::vector<AttributeVo>& nextAtts) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::ShowAtt, this, atts, nextAtts);
  struct Kind {
    int32_t code;
    Engine::Ref<Ui::Label> C::*now;
    Engine::Ref<Ui::Label> C::*add;
  };
  // Ties each attribute code to its value label and gain label. Member pointers let one static
  // table serve every instance of the page.
  static constexpr Kind kKinds[] = {
      {12, &C::txtGongJi, &C::txtAddGongJi},
      {14, &C::txtWuFang, &C::txtAddWuFang},
      {18, &C::txtMoFang, &C::txtAddMoFang},
      {10, &C::txtShengMing, &C::txtAddShengMing},
  };
  // Hidden before anything else, so a gain from the previous draw cannot remain when the new one
  // has none, or when there is no hero.
  for (const Kind& kind : kKinds) Show(this->*kind.add, false);
  if (!heroVo) return;
  const std::vector<AttributeVo> gains =
      staticHeroVo ? ShenHuaTool::Gains(*heroVo, *staticHeroVo, atts, nextAtts) : std::vector<AttributeVo>();
  for (const Kind& kind : kKinds) {
    // An attribute the hero does not have is shown as 0.
    const AttributeVo* own = FirstOf(heroVo->atts, kind.code);
    SetText(this->*kind.now, NumberFormat::General(own ? own->attValue : 0.0));
  }
  for (const AttributeVo& gain : gains) {
    // Zero and negative gains leave their label hidden. A gain of 25 with code 12 is written to
    // txtAddGongJi and shown; a code outside kKinds matches no label and is ignored.
    if (!(gain.attValue > 0)) continue;
    for (const Kind& kind : kKinds) {
      if (kind.code != gain.attLogic) continue;
      SetText(this->*kind.add, "(下级+" + NumberFormat::General(gain.attValue) + ")");
      Show(this->*kind.add, true);
    }
  }
}

// Uses the row that ShowView last found and looks up none itself. It also listens to role and
// package replies, because what the player owns can change while the hero's level stays the same.
void HeroShenHuaComponent::ShowCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::ShowCost, this, unused);
  if (!Active() || !heroVo) return;
  const std::vector<DropVo> costs = nowShenHuaVo ? nowShenHuaVo->needResources : std::vector<DropVo>();
  if (CommonNeedResource* cost = needResource.Get()) cost->Create(costs, true);
  ShowObject(redpoint, heroVo->shenhuaTip);
  // The false asks for a silent check, since a redraw must not open the where-to-get panel. The
  // null test comes first because GateMet takes the row by reference.
  const bool usable = nowShenHuaVo && ResourceType::GetResourceEnough(costs, false, 1) && GateMet(*nowShenHuaVo);
  AITool::SetImgGrey(btnQiangHua.Get(), !usable);
  AITool::SetImgGrey(btnShenHua.Get(), !usable);
}

void HeroShenHuaComponent::BtnPress(Engine::GameObject* btn, bool blPress) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::BtnPress, this, btn, blPress);
  // A null button is let through, so a caller can press without naming an object; any object other
  // than btnShengJi is ignored.
  if (btn && btn != btnShengJi.Get()) return;
  control_.BtnPress(blPress);
}

bool HeroShenHuaComponent::ShengJie() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::ShengJie, this);
  return control_.ShengJie();
}

// Configure binds this as the control's timed attempt, so the timer calls the page and the page
// passes the call back to control_.
void HeroShenHuaComponent::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::SendWeiJiePkt, this, unused);
  control_.SendWeiJiePkt();
}

// Reached in two ways: as the reply check given to the control, and as the last kEvents handler on
// a hero reply.
void HeroShenHuaComponent::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::CheckShengJie, this, unused);
  control_.CheckShengJie();
}

void HeroShenHuaComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::BtnClick, this, btn);
  if (!btn || btn != btnYiJianMax.Get()) return;
  Engine::Ref<C> self(this);
  // The upgrade runs from a callback, which checks that the page still exists before it touches
  // it.
  control_.YiJianMax([self] {
    if (C* page = self.Get()) page->LevelUpMax();
  });
}

bool HeroShenHuaComponent::CheckConfirm() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::CheckConfirm, this);
  return control_.CheckConfirm();
}

void HeroShenHuaComponent::LevelUpMax() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::LevelUpMax, this);
  // A Send made inside this call sees the flag and places no spark. It is dropped as soon as the
  // call returns, so the next single step sparks again.
  oneKey_ = true;
  control_.LevelUpMax();
  oneKey_ = false;
}

void HeroShenHuaComponent::OpenConfirm() {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::OpenConfirm, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel arrives later, so the hero is held by a tracked reference and Create is skipped if
  // it is gone by then. The row is captured now, so the panel shows the step that was asked for
  // even if the page moves on meanwhile.
  Engine::Ref<HeroVo> hero(heroVo);
  const StaticShenHuaVo* row = nowShenHuaVo;
  // A panel the manager refuses (still locked) is simply not shown; the next press re-arms.
  ui->CreateAsync(PANEL_ID::HeroShenHuaJinJieConfirmPanel, [hero, row](Engine::GameObject* panel) {
    auto* confirm = panel ? panel->GetComponent<HeroShenHuaJinJieConfirmPanel>() : nullptr;
    if (confirm && hero) confirm->Create(hero.Get(), row);
  });
}

void HeroShenHuaComponent::Send(int32_t upTime) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::Send, this, upTime);
  HeroShenHuaPacket pkt;
  pkt.id = heroVo ? heroVo->index : 0;
  pkt.upTime = upTime;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  // The current sLevel is the index of the first unlit pip: at sLevel 2 pips 0 and 1 are lit, and
  // the spark goes to slot 2, the one this step fills.
  if (!oneKey_ && nowShenHuaVo) PlaceSpark(nowShenHuaVo->sLevel);
}

void HeroShenHuaComponent::PlaceSpark(int32_t pip) {
  VEYRUN_HOTFIX(&HeroShenHuaComponent::PlaceSpark, this, pip);
  // The index comes from table data, so a step number without a slot plays nothing.
  if (pip < 0 || static_cast<size_t>(pip) >= tsEfts.size()) return;
  Engine::Transform* parent = tsEfts[static_cast<size_t>(pip)].Get();
  if (!parent) return;
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(kSparkEffect, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* spark, Assets::AssetHandlePtr handle) {
                                  C* page = self.Get();
                                  // The page went away during the load, so nobody else will own
                                  // the result: the spark is destroyed and its handle released
                                  // here.
                                  if (!page) {
                                    if (spark) Engine::Object::Destroy(spark);
                                    if (handle) handle->Release();
                                    return;
                                  }
                                  // The handle stays with the page until OnDestroy, so the list
                                  // grows by one for each loaded spark.
                                  if (handle) page->assetHandles.push_back(std::move(handle));
                                });
}

}  // namespace Veyrun
