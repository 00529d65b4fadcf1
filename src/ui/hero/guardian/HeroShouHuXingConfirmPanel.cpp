/*
 * Runs one guardian-star upgrade from the shown step to the request and its reply. Create stores
 * the hero and row and gives HoldToUpgrade callbacks into the panel; ShowView finds the present
 * and next level rows and closes the screen when there is no next one. A press goes to the
 * control, which calls back into Send; the hero-info reply then runs OnHeroInfo before
 * CheckShengJie. ShowView, OnHeroInfo and SendWeiJiePkt do nothing once closing_ is set.
 */
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"

#include <memory>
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
#include "core/packets/HeroPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"
#include "ui/hero/guardian/HeroShouHuXingTuPoSuccessPanel.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

using P = HeroShouHuXingConfirmPanel;
using Tool = HeroShouHuXingTool;

// These replies redraw the cost alone. The hero-info reply is kept out of the table because its
// two listeners must stay in a fixed order, which FollowReplies looks after.
constexpr EventSubscription<P> kCostEvents[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &P::UpdateCost},
    {Opcodes::RESPONSE_PACKAGE, &P::UpdateCost},
};

// With duplicate codes the first entry wins; a code that is absent gives null. The result points
// into `atts`, so it lasts no longer than that list.
const AttributeVo* FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return &att;
  return nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// One of the two faces of the upgrade button. It carries a collider but no Button, since the press
// listener sits on the parent btnShengJi; the collider is bound so that OnHeroInfo can enable it
// again.
Prefab::Node Look(const char* name, const char* text, Engine::Ref<Engine::GameObject> P::*field,
                  Engine::Ref<Engine::BoxCollider> P::*box) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Prefab::Sprite().Size(220, 70))
                       .Add(BoxCollider({220, 70, 0}), box)
                       .Bind(field)
                       .Children({Node("Label").Add(Prefab::Label(text).Size(200, 40))}));
}

}  // namespace

Prefab::Node HeroShouHuXingConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("HeroShouHuXingConfirmPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "HeroShouHuXingConfirmPanel";
            panel.intPanelId = PANEL_ID::HeroShouHuXingConfirmPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              Node("fitWidget1")
                  .Add(Prefab::Widget().Size(560, 600), &P::fitWidget1)
                  .Children(
                      {Node("fitWidget2")
                           .Add(Prefab::Widget().Size(560, 600), &P::fitWidget2)
                           .Children({
                               Node("topWidget")
                                   .Add(Prefab::Widget().Size(560, 160), &P::topWidget)
                                   .Children({
                                       Node("txtTitle").At(0, 50).Add(Prefab::Label().Size(200, 40), &P::txtTitle),
                                       Node("groupSLevel")
                                           .At(0, -30)
                                           .Bind(&P::groupSLevel)
                                           .Children({
                                               Node("txtSLevel1")
                                                   .At(-120, 0)
                                                   .Add(Prefab::Label().Size(160, 30), &P::txtSLevel1),
                                               Node("txtSLevel2")
                                                   .At(120, 0)
                                                   .Add(Prefab::Label().Size(160, 30), &P::txtSLevel2),
                                           }),
                                   }),
                               Node("shuxingWidget")
                                   .Add(Prefab::Widget().Size(560, 200), &P::shuxingWidget)
                                   .Children({Node("cellContainer").Bind(&P::cellContainer)}),
                               Node("bottomWidget")
                                   .Add(Prefab::Widget().Size(560, 240), &P::bottomWidget)
                                   .Children({
                                       Node("needResource")
                                           .At(0, 70)
                                           .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                                           .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
                                       Node("btnShengJi")
                                           .At(120, -40)
                                           .Add(Prefab::Widget().Size(220, 70))
                                           .Add(BoxCollider({220, 70, 0}))
                                           .Add(Button())
                                           .Bind(&P::btnShengJi)
                                           .Children({
                                               Look("btnTuPo", "突破", &P::btnTuPo, &P::boxTuPo),
                                               Look("btnShengXing", "升阶", &P::btnShengXing, &P::boxShengXing),
                                           }),
                                       Node("btnYiJianMax")
                                           .At(-120, -40)
                                           .Add(Prefab::Widget().Size(220, 70))
                                           .Add(BoxCollider({220, 70, 0}))
                                           .Add(Button())
                                           .Bind(&P::btnYiJianMax)
                                           .Children({Node("Label").Add(Prefab::Label("一键升级").Size(200, 40))}),
                                   }),
                           })}),
          }));
}

// The callbacks read the panel's fields when they are called, so they follow the rows that
// ShowView sets later. They capture `this` directly and so must not run after the panel is gone;
// OnDestroy stops the control before anything else.
void HeroShouHuXingConfirmPanel::ConfigureControl() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::ConfigureControl, this);
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  h.attempt = TimeLineCall::Make(this, &P::SendWeiJiePkt);
  h.replyCheck = CallBackFunctionWithObject::Make(this, &P::CheckShengJie);
  h.reArmCode = Opcodes::RESPONSE_ROLE_HERO_INFO;
  // Also true when the hero's level has no row, because ShowView leaves the next row null in that
  // case.
  h.atTop = [this] { return nextLevelVo == nullptr; };
  // The cost check always offers the where-to-get panel, forced guide or not; a refusal raises
  // the guide event and sends nothing, as a gate does.
  h.gateMet = [this] {
    // The same StepCost call feeds UpdateCost, so the price checked here is the price on display,
    // race material included.
    return nowLevelVo && heroVo &&
           ResourceType::GetResourceEnough(Tool::StepCost(*nowLevelVo, *heroVo, raceLogged_), true, 1);
  };
  h.send = [this](int32_t upTime) { Send(upTime); };
  // Without a row the hero's raw level stands in, and without a hero 0. CheckShengJie uses the
  // same fallback, so both compare like with like.
  h.level = [this] { return nowLevelVo ? nowLevelVo->level : (heroVo ? heroVo->shouhuxing : 0); };
  // Sub-level 0 is where a breakthrough lands: going from sub-level 9 of one tier to 0 of the next
  // makes this true, while 3 to 4 does not.
  h.stopTest = [this] { return nowLevelVo && nowLevelVo->sLevel == 0; };
  // The account key comes first, so the tag is stored apart for different account keys.
  h.oneKeyKey = GameMain::AccountServerKey() + kDayTagKey;
  h.oneKeyQuestion = [this] {
    const StaticHeroVo* t = heroVo ? heroVo->staticHeroVo() : nullptr;
    return "是否将" + (t ? t->name : std::string()) + "神格升至当前可提升的最大值";
  };
  // The walk adds the common cost only, not the race material a single step pays.
  h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroShouHuXingLevelPool* levels = t ? t->staticHeroShouHuXingLevelPool.get() : nullptr;
    if (!levels || !nowLevelVo || levels->datapool.empty()) return;
    // The last row is the top: no step beyond it.
    const StaticHeroShouHuXingLevelVo* top = &levels->datapool.back();
    // A row holds the cost of leaving it, so the walk starts at the present row. At level 12 the
    // rows below 12 are skipped, then the costs of 12, 13 and so on are offered until `step`
    // returns false or the top row is met. This relies on the pool being in rising level order.
    for (const StaticHeroShouHuXingLevelVo& row : levels->datapool) {
      // Compares addresses, so the loop must go on taking rows by reference; a copy would never
      // equal the top row and its cost would be offered too.
      if (&row == top) return;
      if (row.level >= nowLevelVo->level && !step(row.needResources)) return;
    }
  };
  // The recorded level is carried across Configure, so setting the callbacks anew does not lose
  // it. Create sets it to -1 beforehand when a hero is shown afresh.
  const int32_t last = control_.lastLevel;
  control_.Configure(std::move(h));
  control_.lastLevel = last;
  // Copied once, so a later change to the panel's field has no effect until this method runs
  // again.
  control_.shengJieDelay = shengJieDelay;
}

void HeroShouHuXingConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYiJianMax.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The listener sits on the parent of both faces, so the same press path serves a breakthrough
  // and a sub-level step.
  if (Engine::GameObject* btn = btnShengJi.Get())
    Ui::EventListener::Get(btn)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (P* panel = self.Get()) panel->BtnPress(pressed, on);
    };
  if (!subscribed_) {
    SubscribeAll(this, kCostEvents, true);
    FollowReplies(true);
  }
  subscribed_ = true;
  ModelSet* models = ModelSet::Current();
  const RoleVo* role = models ? models->roleVo.get() : nullptr;
  // Decided once, here: a role that reaches the opening level while the screen is up doesn't gain
  // the button until the screen is opened again. The opening level itself counts, and a missing
  // role hides the button.
  ShowObject(btnYiJianMax, role && role->level >= HeroModel::yijianMaxOpenLevel);
}

void HeroShouHuXingConfirmPanel::Update() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Update, this);
  control_.Watch(btnShengJi.Get());
}

// The control stops first so that it starts nothing while the listeners are being taken off, and
// the base class cleans up last.
void HeroShouHuXingConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::OnDestroy, this);
  control_.Stop();
  if (subscribed_) {
    SubscribeAll(this, kCostEvents, false);
    FollowReplies(false);
  }
  subscribed_ = false;
  BasePanel::OnDestroy();
}

// Removes both listeners even when turning them on, so repeated calls leave one of each in the
// right order. If the control has left the reply check alone on the bus, it is taken off and put
// back behind the display.
void HeroShouHuXingConfirmPanel::FollowReplies(bool on) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::FollowReplies, this, on);
  EventCenter& bus = EventCenter::instance();
  // Make builds a new callback on each call, so removal depends on the bus matching by object and
  // method, not by instance.
  const auto info = CallBackFunctionWithObject::Make(this, &P::OnHeroInfo);
  const auto check = CallBackFunctionWithObject::Make(this, &P::CheckShengJie);
  bus.RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, info);
  bus.RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, check);
  if (!on) return;
  // The display first, so the reply check sees the new rows.
  bus.AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, info);
  bus.AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, check);
}

void HeroShouHuXingConfirmPanel::Create(HeroVo* hero, const StaticHeroShouHuXingVo* row) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  staticHeroShengXingVo = row;
  // -1 lies below level 0, so the first reply check passes even for a hero who is at level 0.
  control_.lastLevel = -1;
  // The control must be set up before ShowView, which may close the screen at once and stop the
  // control on the way.
  ConfigureControl();
  ShowView();
}

// Works out the attributes at the present level and one above it and subtracts by code: 120 now
// and 150 next gives a gain of 30. A code that is new at the next level shows its full value, and
// one that is missing there is left out.
std::vector<AttributeVo> HeroShouHuXingConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Gains, this);
  if (!heroVo) return {};
  const std::vector<AttributeVo> next =
      Tool::Result(*heroVo, staticHeroShengXingVo, IntMath::WrappingAdd(heroVo->shouhuxing, 1));
  const std::vector<AttributeVo> now = Tool::Result(*heroVo, staticHeroShengXingVo, heroVo->shouhuxing);
  std::vector<AttributeVo> gains;
  for (const AttributeVo& n : next) {
    const AttributeVo* c = FirstOf(now, n.attLogic);
    gains.emplace_back(n.attLogic, c ? n.attValue - c->attValue : n.attValue);
  }
  return gains;
}

// Looks both rows up afresh on each call, so it can follow any change of the hero's level. The
// rows are set before the early close, so the control's atTop callback agrees with what was found.
void HeroShouHuXingConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::ShowView, this);
  if (closing_ || !heroVo) return;
  nowLevelVo = Tool::NowRow(*heroVo, "HeroShouHuXingConfirmPanel");
  nextLevelVo = nowLevelVo ? Tool::LevelRow(IntMath::WrappingAdd(nowLevelVo->level, 1)) : nullptr;
  // Covers the top level and a level without a row alike. Past this point nowLevelVo can't be
  // null, because the next row is looked up from it.
  if (!nextLevelVo) {
    Close();
    return;
  }
  shownLevel_ = nowLevelVo->level;
  // A step is a breakthrough when the tier number rises: tier 2 sub-level 9 to tier 3 sub-level 0
  // is one, and tier 2 sub-level 4 to 5 is not.
  const bool breakthrough = nextLevelVo->lLevel > nowLevelVo->lLevel;
  if (breakthrough) {
    SetText(txtTitle, "神格突破");
    SetText(txtSLevel1, Tool::TierName(nowLevelVo->lLevel) + "神格");
    SetText(txtSLevel2, Tool::TierName(nextLevelVo->lLevel) + "神格");
  } else {
    SetText(txtSLevel1, std::to_string(nowLevelVo->sLevel) + "阶");
    SetText(txtSLevel2, std::to_string(nextLevelVo->sLevel) + "阶");
    SetText(txtTitle, "神格升阶");
  }
  ShowObject(btnTuPo, breakthrough);
  ShowObject(btnShengXing, !breakthrough);
  ShowObject(groupSLevel, true);
  ShowRows(Gains());
  UpdateCost({});
}

// The row callbacks may outlive this call, so they reach the panel through a tracked reference and
// read its hero at that moment.
void HeroShouHuXingConfirmPanel::ShowRows(const std::vector<AttributeVo>& gains) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::ShowRows, this, gains);
  Engine::Ref<P> self(this);
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), gains,
      [self](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (P* panel = self.Get()) bar.Create(panel->heroVo, gain, ":");
      },
      [self](const std::vector<Ui::Widget*>& widgets) {
        if (P* panel = self.Get()) panel->Fit(widgets);
      });
  // With no gains there are no rows to report, so the frame is fitted here with an empty list.
  if (gains.empty()) Fit({});
}

// Sizes from the inside out: first the attribute block around its rows, then the outer frame
// around the three blocks. In the other order the frame would be measured with the old height of
// the attribute block.
void HeroShouHuXingConfirmPanel::Fit(const std::vector<Ui::Widget*>& rows) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Fit, this, rows);
  UITool::SetWidgetTop(shuxingWidget.Get(), rows, 0);
  std::vector<Ui::Widget*> frame;
  for (const auto* w : {&topWidget, &shuxingWidget, &bottomWidget})
    if (Ui::Widget* widget = w->Get()) frame.push_back(widget);
  Ui::Widget* outer = fitWidget2.Get();
  if (!outer) return;
  UITool::SetWidgetTop(outer, frame, 0);
  if (Ui::Widget* fit = fitWidget1.Get()) fit->height = outer->height;
  // The height is read after stacking, and the frame goes up by half of it: a height of 600 puts
  // it at y 300.
  outer->transform()->SetLocalPosition({0, static_cast<float>(outer->height) * 0.5f, 0});
}

// Runs from ShowView and from the role and package replies, so the cost and the grey state follow
// both a new level and a new stock.
void HeroShouHuXingConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::UpdateCost, this, unused);
  if (!nowLevelVo || !heroVo) return;
  const std::vector<DropVo> cost = Tool::StepCost(*nowLevelVo, *heroVo, raceLogged_);
  if (CommonNeedResource* need = needResource.Get()) need->Create(cost, true);
  AITool::SetImgGrey(btnShengXing.Get(), !ResourceType::GetResourceEnough(cost, false, 1));
}

void HeroShouHuXingConfirmPanel::OnHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::OnHeroInfo, this, unused);
  if (closing_) return;
  for (Engine::BoxCollider* box : {boxShengXing.Get(), boxTuPo.Get()})
    if (box) box->enabled = true;
  // Has to be read before ShowView, which overwrites shownLevel_ with the new level; read
  // afterwards, no rise would ever be seen.
  const int32_t before = shownLevel_;
  ShowView();
  // Suppose level 10 is a tier's sub-level 0. A reply that moves the display from 9 to 10 goes on
  // to the success screen; another reply at 10 finds `before` already 10 and returns. ShowView may
  // also have closed the screen at the top, which ends it here too.
  if (closing_ || !nowLevelVo || nowLevelVo->sLevel != 0 || nowLevelVo->level <= before) return;
  HeroVo* hero = heroVo;
  const StaticHeroShouHuXingVo* row = staticHeroShengXingVo;
  Close();
  if (UIManager* ui = UIManager::Instance()) {
    // The success screen is created asynchronously and this panel is already closing, so the
    // callback carries the hero and row itself and not the panel. The hero is tracked, and if it
    // is gone by then the new screen is left unfilled.
    Engine::Ref<HeroVo> heroRef(hero);
    ui->CreateAsync(PANEL_ID::HeroShouHuXingTuPoSuccessPanel, [heroRef, row](Engine::GameObject* panel) {
      auto* success = panel ? panel->GetComponent<HeroShouHuXingTuPoSuccessPanel>() : nullptr;
      if (HeroVo* h = heroRef.Get(); success && h) success->Create(h, row);
    });
  }
  HoldToUpgrade::RaiseFailGuide();
}

void HeroShouHuXingConfirmPanel::BtnPress(Engine::GameObject* btn, bool blPress) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::BtnPress, this, btn, blPress);
  // A release goes through even while closing, so the control still learns that the press has
  // ended.
  if (closing_ && blPress) return;
  control_.BtnPress(blPress);
  // The control re-listens with its reply check alone; both go back, the display first.
  if (blPress) FollowReplies(true);
}

bool HeroShouHuXingConfirmPanel::ShengJie() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::ShengJie, this);
  return control_.ShengJie();
}

// A timed attempt can come due after the screen began to close, so the flag is tested here again.
void HeroShouHuXingConfirmPanel::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::SendWeiJiePkt, this, unused);
  if (closing_) return;
  control_.SendWeiJiePkt();
}

void HeroShouHuXingConfirmPanel::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::CheckShengJie, this, unused);
  // A level that did not rise is not recorded.
  const int32_t level = nowLevelVo ? nowLevelVo->level : (heroVo ? heroVo->shouhuxing : 0);
  // Relies on OnHeroInfo having refreshed nowLevelVo first. With 12 recorded, a reply that still
  // shows 12 is ignored and one that shows 13 is passed on.
  if (level > control_.lastLevel) control_.CheckShengJie();
}

bool HeroShouHuXingConfirmPanel::CheckConfirm() const {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::CheckConfirm, this);
  return control_.CheckConfirm();
}

void HeroShouHuXingConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::BtnClick, this, btn);
  if (!btn || btn != btnYiJianMax.Get() || closing_) return;
  Engine::Ref<P> self(this);
  // The upgrade is handed over as a callback, which may run once the panel is gone; LevelUpMax
  // also tests closing_ again for a panel that is on its way out.
  control_.YiJianMax([self] {
    if (P* panel = self.Get()) panel->LevelUpMax();
  });
}

void HeroShouHuXingConfirmPanel::LevelUpMax() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::LevelUpMax, this);
  if (closing_) return;
  // Until the next press, this screen follows no reply.
  FollowReplies(false);
  // Counts the steps through walkRows. A count of 0 shows a tip and leaves the screen open.
  const int32_t count = control_.CountMaxSteps();
  if (count == 0) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel("当前不可强化");
    return;
  }
  // All steps go out in one packet: a count of 4 is sent as upTime 4, not as four requests.
  Send(count);
  Close();
}

// Shared by single steps and the one-key upgrade. The sound plays right after the packet is handed
// over and doesn't wait for the reply.
void HeroShouHuXingConfirmPanel::Send(int32_t upTime) {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Send, this, upTime);
  HeroShouHuXingPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.upTime = upTime;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayYinXiao(Tool::kSound, HoldToUpgrade::kSoundChannel);
}

void HeroShouHuXingConfirmPanel::Close() {
  VEYRUN_HOTFIX(&HeroShouHuXingConfirmPanel::Close, this);
  if (closing_) return;
  // Set before the calls below, so if either of them leads back to Close, that second call returns
  // at once.
  closing_ = true;
  control_.Stop();
  ClosePanel(this);
}

}  // namespace Veyrun
