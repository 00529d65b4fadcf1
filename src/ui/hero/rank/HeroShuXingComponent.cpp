/*
 * Shows a hero's attributes and power and raises the hero's rank through a HoldToUpgrade control.
 * Create stores the hero, hands the control a set of hooks, reads the rank rows and runs the
 * display steps once; afterwards server replies run the same steps. The current and next rank rows
 * are shared state: ReadRows sets them, and the display, the top and gate tests and the control's
 * hooks read them, so they must be read again after a level change. Presses pass from the button
 * to the control and come back as Send. Panels open asynchronously, so their callbacks look the
 * page and hero up through Ref handles.
 */
#include "ui/hero/rank/HeroShuXingComponent.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/IHeroBiographySetUp.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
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
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"
#include "ui/hero/skills/HeroSkillComponent.h"

namespace Veyrun {
namespace {

using C = HeroShuXingComponent;
using Engine::Debug;

// Keys into the hero's attribute list, matched against attLogic by ValueOf.
constexpr int32_t kShengMing = 10, kGongJi = 12, kWuFang = 14, kFaFang = 18;
// Kinds of table gaps, logged once per page and level.
constexpr int32_t kGapRank = 0, kGapZhuJueRank = 1;

// On 1025 the display steps run before the reply check, so it sees the rows of the new level.
constexpr EventSubscription<C> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &C::ShowCost},
    {Opcodes::RESPONSE_PACKAGE, &C::ShowCost},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::ShowCost},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::UpdateQingYiPt},
    {Opcodes::RESPONSE_QINGYI, &C::UpdateQingYiPt},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &C::CheckShengJie},
};

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

// Null when the tables or this pool are absent. ReadRows then leaves both rank rows null, and
// AtTop answers true.
const StaticHeroWeiJiePool* Ranks() {
  const StaticDataPool* tables = StaticTables();
  return tables ? tables->staticHeroWeiJiePool.get() : nullptr;
}

// GateTip and AtTop both treat a null result as a missing row.
const StaticZhuJueWeiJieVo* ZhuJueRank(int32_t level) {
  const StaticDataPool* tables = StaticTables();
  const StaticZhuJueWeiJiePool* pool = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(level) : nullptr;
}

// A label that is not bound is skipped, so the display steps need no checks of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The first entry of a code counts; a missing code is 0.
double ValueOf(const std::vector<AttributeVo>& atts, int32_t code) {
  // Entries are not summed: with 500 and then 80 stored under code 12, the result is 500.
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return att.attValue;
  return 0;
}

// Cut toward zero; outside the 64-bit range clamped, not-a-number 0.
int64_t Whole(double value) {
  // This test has to come first: not-a-number fails both comparisons below and would reach the
  // cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // As a double this literal rounds up to 2^63, one more than the largest int64_t. Hence >= below:
  // a value equal to the limit no longer fits.
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Compares the hero's own index, not its template id. A missing model or a team without a saved
// formation counts as not holding the hero.
bool TeamHolds(BuZhenModel* formations, int32_t team, int32_t heroIndex) {
  const std::shared_ptr<BuZhenVo> vo = formations ? formations->GetSavedBuZhenVo(team) : nullptr;
  if (!vo) return false;
  for (const BuZhenPosVo& pos : vo->poses)
    if (pos.heroIndex == heroIndex) return true;
  return false;
}

// Null for a null panel or when no T is found; the panel callbacks test the result before calling
// Create on it.
template <class T>
T* Target(Engine::GameObject* panel) {
  return panel ? panel->GetComponentInChildren<T>(true) : nullptr;
}

// Without a UIManager the tip is dropped silently.
void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Sprite and collider get the same width and height, so the area that reacts matches the picture.
Prefab::Node TapButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> C::*field, int w = 120,
                    int h = 60) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(w, h)).Add(BoxCollider({static_cast<float>(w),
                                                                                 static_cast<float>(h), 0}))
                       .Add(Prefab::Button())
                       .Bind(field));
}

// The left pivot keeps the start of the text at x however long the value grows, which keeps the
// columns at -300 and 40 aligned.
Prefab::Node TextRow(const char* name, float x, float y, Engine::Ref<Ui::Label> C::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Prefab::Label().Size(160, 30).Pivot(Ui::Pivot::Left), field));
}

}  // namespace

// The nodes that start inactive are ones that ShowView, ShowCost or UpdateQingYiPt switch later,
// so until then the page shows the plain upgrade label and no badges. The skill strip is bound by
// the path "HeroSkillComponent", which must match the name of the root node that its own Describe
// builds.
Prefab::Node HeroShuXingComponent::Describe() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Describe);
  using namespace Prefab;
  return Node("HeroShuXingComponent")
      .Add(Prefab::Widget().Size(720, 600))
      .Add(Script<C>())
      .Children({
          TextRow("txtZhanLi", -300, 260, &C::txtZhanLi),
          TextRow("txtShengMing", -300, 200, &C::txtShengMing),
          TextRow("txtGongJi", 40, 200, &C::txtGongJi),
          TextRow("txtWuFang", -300, 160, &C::txtWuFang),
          TextRow("txtFaFang", 40, 160, &C::txtFaFang),
          TextRow("txtJuLi", -300, 120, &C::txtJuLi),
          TextRow("txtSuDu", 40, 120, &C::txtSuDu),
          TapButton("btnShuXing", 300, 200, &C::btnShuXing, 60, 60),
          TapButton("btnGongLve", -300, 40, &C::btnGongLve),
          TapButton("btnZhuanJi", -150, 40, &C::btnZhuanJi),
          TapButton("btnQingYi", 0, 40, &C::btnQingYi).Children({
              Node("qingyiPt").At(50, 25).Add(Sprite().Size(24, 24)).Bind(&C::qingyiPt).Inactive(),
          }),
          TapButton("btnReset", 150, 40, &C::btnReset),
          Node("needResource")
              .At(0, -120)
              .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &C::needResource),
          TapButton("btnTiSheng", -100, -200, &C::btnTiSheng, 200, 70).Children({
              Node("groupTiSheng").Add(Prefab::Label("提升").Size(120, 40)).Bind(&C::groupTiSheng),
              Node("groupShengJie").Add(Prefab::Label("进阶").Size(120, 40)).Bind(&C::groupShengJie).Inactive(),
              Node("tishengPt").At(90, 30).Add(Sprite().Size(24, 24)).Bind(&C::tishengPt).Inactive(),
          }),
          TapButton("btnYiJianMax", 150, -200, &C::btnYiJianMax, 200, 70).Inactive(),
          Node("objMax").At(0, -200).Add(Sprite().Size(200, 70)).Bind(&C::objMax).Inactive(),
          HeroSkillComponent::Describe().At(0, -40),
      })
      .BindAt("HeroSkillComponent", &C::skillComponent);
}

std::string HeroShuXingComponent::YiJianMaxKey() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::YiJianMaxKey);
  // The account and server prefix keeps a tag stored for one account from counting for another.
  return GameMain::AccountServerKey() + kYiJianMaxKey;
}

std::string HeroShuXingComponent::GateTip(int32_t openLevel) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::GateTip, openLevel);
  // AtTop looks up the same row and reports the top when it is missing, so an unmet gate that is
  // not the top has a text to show.
  const StaticZhuJueWeiJieVo* row = ZhuJueRank(openLevel);
  if (!row) return "";
  return "主角位阶达到" + AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶才可以继续提升。";
}

void HeroShuXingComponent::Start() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Start, this);
  // The handlers capture a Ref and look the page up on each call, because a button event may
  // arrive when the page is gone.
  Engine::Ref<C> self(this);
  // btnTiSheng is left out here: it must report both press and release, so it gets an onPress
  // handler below instead of a click.
  for (const Engine::Ref<Engine::GameObject>* btn : {&btnShuXing, &btnGongLve, &btnZhuanJi, &btnQingYi, &btnReset,
                                                     &btnYiJianMax})
    BindClick(btn->Get(), [self](Engine::GameObject* clicked) {
      if (C* page = self.Get()) page->BtnClick(clicked);
    });
  if (Engine::GameObject* btn = btnTiSheng.Get())
    Ui::EventListener::Get(btn)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (C* page = self.Get()) page->BtnPress(pressed, on);
    };
  // The flag pairs subscribing with unsubscribing: a second Start adds no second set of handlers,
  // and OnDestroy removes them only if they were added.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShuXingComponent::Update() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Update, this);
  control.Watch(btnTiSheng.Get());
}

// Only the hold ends here. The event subscriptions last until OnDestroy, so replies still reach a
// hidden page, and ShowView checks for that itself.
void HeroShuXingComponent::OnDisable() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::OnDisable, this);
  // The page went out of sight: a hold has no button left to be released on.
  if (control.pressing()) control.BtnPress(false);
}

void HeroShuXingComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::OnDestroy, this);
  // The hooks given to the control in Configure hold a plain `this`, so the control has to be
  // stopped before the component goes away.
  control.Stop();
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

// May be called again to show another hero. The order matters: Configure reads the hero and its
// template, ReadRows needs the hero, and ShowCost needs the rows. A null hero returns before
// anything is changed.
void HeroShuXingComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Create, this, hero);
  if (!hero) {
    Debug::LogError("HeroShuXingComponent: Create without a hero; the page stays as it was");
    return;
  }
  heroVo = hero;
  staticHeroVo = hero->staticHeroVo();
  // Creation goes on without a template. AtTop answers true in that case, so the upgrade buttons
  // are hidden and the attributes still appear.
  if (!staticHeroVo)
    Debug::LogError("HeroShuXingComponent: hero " + std::to_string(hero->index) + " has no template " +
                    std::to_string(hero->templateId) + "; its rank counts as the top");
  Configure();
  // Replaces the level remembered for a hero shown earlier.
  control.lastLevel = hero->level;
  // ShowView reads the rows too, but only on an active page. Reading them here gives ShowCost the
  // rows of the new hero even while the page is hidden.
  ReadRows();
  ShowStatic();
  // The display steps ignore their payload, so an empty one is enough to call them directly.
  ShowView({});
  ShowCost({});
  UpdateQingYiPt({});
  if (HeroSkillComponent* strip = skillComponent.Get()) strip->Create(hero);
}

// Builds the hooks through which the control knows about ranks. Most read the hero and the rows at
// the moment they are called, so a level change needs no new Configure. The one-key tag and the
// hero's name are fixed here, which is why Create runs this for each hero.
void HeroShuXingComponent::Configure() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Configure, this);
  // The control lives in this component, so its steps may name it directly.
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  h.attempt = TimeLineCall::Make(this, &C::SendWeiJiePkt);
  h.replyCheck = CallBackFunctionWithObject::Make(this, &C::CheckShengJie);
  h.reArmCode = Opcodes::RESPONSE_ROLE_HERO_INFO;
  h.atTop = [this] { return AtTop(); };
  h.gateMet = [this] { return GateMet(); };
  h.gateTip = [this] {
    if (staticHeroWeiJieVo) Tip(GateTip(staticHeroWeiJieVo->openLevel));
  };
  // The price of a step is stored in the row being left, not in the row being reached.
  h.cost = [this] { return staticHeroWeiJieVo ? staticHeroWeiJieVo->needResources : std::vector<DropVo>{}; };
  // A next row with sLevel 1 is the first step of a tier. Going from lLevel 2, sLevel 5 to lLevel
  // 3, sLevel 1 asks for confirmation; going from sLevel 4 to 5 within a tier does not.
  h.needsConfirm = [this] { return nextWeiJieVo && nextWeiJieVo->sLevel == 1; };
  h.openConfirm = [this] { OpenConfirm(); };
  // Keeps the attributes from before the upgrade; StopTest hands them to the result panel for
  // comparison with the new ones.
  h.remember = [this] {
    if (HeroVo* hero = heroVo.Get()) lastAtt = hero->atts;
  };
  h.send = [this](int32_t upTime) { Send(upTime); };
  h.level = [this] {
    HeroVo* hero = heroVo.Get();
    return hero ? hero->level : 0;
  };
  h.stopTest = [this] { return StopTest(); };
  h.sound = kSound;
  h.oneKeyKey = YiJianMaxKey();
  // Copied into the lambda below, which outlives this function and so cannot refer to a local.
  const std::string name = staticHeroVo ? staticHeroVo->name : "";
  h.oneKeyQuestion = [name] { return "是否将" + name + "位阶升至当前可提升的最大值"; };
  // Offers the visitor the price of each step still open to the hero, until it returns false. The
  // rows must be sorted by rising level, because the walk ends at the first one that reaches the
  // last level. With rows 1 to 8, a hero at 5 and all gates met, rows 5, 6 and 7 are visited: the
  // prices of reaching 6, 7 and 8.
  h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
    const StaticHeroWeiJiePool* ranks = Ranks();
    HeroVo* hero = heroVo.Get();
    // The test for an empty table must stay ahead of back(), which is undefined on an empty
    // container.
    if (!ranks || !hero || !staticHeroVo || ranks->datapool.empty()) return;
    const int32_t roleLevel = RoleLevel();
    // The table's last row has no step beyond it; the template's maximum does not end the walk.
    const int32_t last = ranks->datapool.back().level;
    for (const StaticHeroWeiJieVo& row : ranks->datapool) {
      if (row.level >= last) return;
      // The row of the hero's present level is included, since it holds the price of the first
      // step.
      if (row.level < hero->level || roleLevel < row.openLevel) continue;
      if (!step(row.needResources)) return;
    }
  };
  control.shengJieDelay = shengJieDelay;
  control.Configure(std::move(h));
}

// Sets both pointers on every call, to null if the hero or the table is lacking, so no row of an
// earlier hero or level stays behind.
void HeroShuXingComponent::ReadRows() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::ReadRows, this);
  const StaticHeroWeiJiePool* ranks = Ranks();
  HeroVo* hero = heroVo.Get();
  // Levels above the table's end are looked up as its last row, so the next row rarely lacks.
  staticHeroWeiJieVo = ranks && hero ? ranks->GetStaticDataVo(hero->level) : nullptr;
  // A plain level + 1 would be undefined signed overflow at the largest int32_t.
  nextWeiJieVo = ranks && hero ? ranks->GetStaticDataVo(IntMath::WrappingAdd(hero->level, 1)) : nullptr;
}

void HeroShuXingComponent::LogGap(int32_t kind, int32_t level, const char* what) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::LogGap, this, kind, level, what);
  // insert reports false for a pair already in the set. AtTop runs on every refresh, so without
  // this the same gap would be logged again and again.
  if (!loggedGaps_.insert({kind, level}).second) return;
  Debug::LogError(std::string("HeroShuXingComponent: no ") + what + " for level " + std::to_string(level) +
                  "; the rank counts as the top");
}

// Without a role the level counts as 0, so a gate above 0 stays closed.
int32_t HeroShuXingComponent::RoleLevel() const {
  VEYRUN_HOTFIX(&HeroShuXingComponent::RoleLevel, this);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

bool HeroShuXingComponent::GateMet() const {
  VEYRUN_HOTFIX(&HeroShuXingComponent::GateMet, this);
  // The gate level itself passes: with openLevel 30, role level 30 is enough and 29 is not. A
  // missing row counts as met here, since AtTop already treats it as the top.
  return !staticHeroWeiJieVo || RoleLevel() >= staticHeroWeiJieVo->openLevel;
}

// Judges by the rows from the last ReadRows, so that must run first after a level change. A false
// answer also promises that both rows are non-null; ShowView relies on this when it compares them.
// Not const, because it records the gaps it logs.
bool HeroShuXingComponent::AtTop() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::AtTop, this);
  HeroVo* hero = heroVo.Get();
  if (!hero || !staticHeroVo) return true;
  if (!staticHeroWeiJieVo) {
    LogGap(kGapRank, hero->level, "rank row");
    return true;
  }
  if (!nextWeiJieVo) {
    LogGap(kGapRank, IntMath::WrappingAdd(hero->level, 1), "rank row");
    return true;
  }
  // With maxLevel 100, a hero at 99 can still rise and one at 100 cannot, even if the table has
  // further rows.
  if (hero->level >= staticHeroVo->maxLevel) return true;
  // Without the row that names the gate, the player could not be told what to reach.
  if (!GateMet() && !ZhuJueRank(staticHeroWeiJieVo->openLevel)) {
    LogGap(kGapZhuJueRank, staticHeroWeiJieVo->openLevel, "main-character rank row");
    return true;
  }
  // An unmet gate alone does not count as the top: the button stays visible, and the control can
  // explain through its gateTip hook what is required.
  return false;
}

// These two labels depend on the template alone, so Create fills them once and no event repeats
// it.
void HeroShuXingComponent::ShowStatic() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::ShowStatic, this);
  if (!staticHeroVo) return;
  const StaticDataPool* tables = StaticTables();
  // The range is read from the level 1 row of the skill, whatever rank the hero has.
  const StaticSkillVo* puGong = tables && tables->staticSkillPool
                                    ? tables->staticSkillPool->GetStaticDataVo(staticHeroVo->skillIdPuGong, 1)
                                    : nullptr;
  if (puGong)
    SetText(txtJuLi, std::to_string(puGong->skilDis));
  else
    Debug::LogError("HeroShuXingComponent: no skill row " + std::to_string(staticHeroVo->skillIdPuGong) +
                    " at level 1; the attack range stays as it was");
  SetText(txtSuDu, std::to_string(staticHeroVo->sudu));
}

void HeroShuXingComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::ShowView, this, unused);
  HeroVo* hero = heroVo.Get();
  // A hidden page is skipped as a whole, the rows included, so other steps cannot count on this
  // one to have refreshed them.
  if (!hero || !gameObject()->activeInHierarchy()) return;
  SetText(txtShengMing, AITool::ZipNumber(Whole(ValueOf(hero->atts, kShengMing))));
  SetText(txtGongJi, AITool::ZipNumber(Whole(ValueOf(hero->atts, kGongJi))));
  SetText(txtWuFang, AITool::ZipNumber(Whole(ValueOf(hero->atts, kWuFang))));
  SetText(txtFaFang, AITool::ZipNumber(Whole(ValueOf(hero->atts, kFaFang))));
  SetText(txtZhanLi, AITool::ZipNumber(hero->zhanli));
  // Must come before AtTop, which judges by these rows. kEvents also lists ShowCost after this
  // step for the same reply, so the price shown there belongs to the new level.
  ReadRows();
  if (!AtTop()) {
    ShowObject(objMax, false);
    // This depends on the level of the role, not of the hero.
    const bool oneKey = RoleLevel() >= HeroModel::yijianMaxOpenLevel;
    ShowObject(btnYiJianMax, oneKey);
    if (CommonNeedResource* cost = needResource.Get()) cost->gameObject()->SetActive(true);
    ShowObject(btnTiSheng, true);
    // Both rows are non-null here because AtTop answered false. From lLevel 2 to lLevel 3 the
    // button reads 进阶; within lLevel 2 it reads 提升.
    const bool tier = nextWeiJieVo->lLevel > staticHeroWeiJieVo->lLevel;
    ShowObject(groupShengJie, tier);
    ShowObject(groupTiSheng, !tier);
    return;
  }
  // Raised on each refresh that finds the hero at the top, not only when the top is first reached.
  HoldToUpgrade::RaiseFailGuide();
  // Everything switched here is also set in the branch above, so a hero below the top gets its
  // buttons back when shown after one at the top.
  ShowObject(objMax, true);
  ShowObject(groupShengJie, false);
  ShowObject(groupTiSheng, false);
  if (CommonNeedResource* cost = needResource.Get()) cost->gameObject()->SetActive(false);
  ShowObject(btnTiSheng, false);
  ShowObject(btnYiJianMax, false);
}

// Also runs on role and package replies, after which the affordable amount may differ. It does not
// read the rows itself but uses those that ReadRows left.
void HeroShuXingComponent::ShowCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::ShowCost, this, unused);
  HeroVo* hero = heroVo.Get();
  if (!hero) return;
  // The badge needs both: the hero stands in a formation and its tip flag is set.
  ShowObject(tishengPt, HeroDisplay::InFormation(*hero) && hero->weiJieTip);
  const std::vector<DropVo> costs = staticHeroWeiJieVo ? staticHeroWeiJieVo->needResources : std::vector<DropVo>{};
  if (CommonNeedResource* cost = needResource.Get()) cost->Create(costs, true);
  // The grey look is judged by the same price list that the control receives through its cost
  // hook.
  AITool::SetImgGrey(btnTiSheng.Get(), !ResourceType::GetResourceEnough(costs, false, 1));
}

void HeroShuXingComponent::UpdateQingYiPt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::UpdateQingYiPt, this, unused);
  if (HeroVo* hero = heroVo.Get()) ShowObject(qingyiPt, hero->qingyiTip);
}

// One handler serves all buttons bound in Start and tells them apart by comparing objects.
void HeroShuXingComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::BtnClick, this, btn);
  HeroVo* hero = heroVo.Get();
  UIManager* ui = UIManager::Instance();
  // With btn known to be non-null, a button field that is not bound, and so yields null, cannot
  // match by accident below.
  if (!btn || !hero || !ui) return;
  // The callbacks run when a panel is ready, by which time a plain pointer to the hero could
  // dangle.
  Engine::Ref<HeroVo> shown(hero);
  if (btn == btnShuXing.Get()) {
    ui->CreateAsync(PANEL_ID::HeroShuXingPanel, [shown](Engine::GameObject* panel) {
      if (auto* target = Target<HeroShuXingPanelBase>(panel)) target->Create(shown.Get(), 0);
    });
  } else if (btn == btnGongLve.Get()) {
    ui->CreateAsync(PANEL_ID::HeroGongLvePanel, [shown](Engine::GameObject* panel) {
      if (auto* target = Target<IHeroGongLveTarget>(panel)) target->Create(shown.Get());
    });
  } else if (btn == btnZhuanJi.Get()) {
    // This panel needs only the template id, so the number is copied now and the callback does not
    // depend on the hero.
    const int32_t templateId = hero->templateId;
    ui->CreateAsync(PANEL_ID::HeroZhuanJiPanel, [templateId](Engine::GameObject* panel) {
      if (panel) HeroBiographySetUpSeam::Get().Create(panel, templateId);
    });
  } else if (btn == btnQingYi.Get()) {
    ui->CreateAsync(PANEL_ID::HeroQingYiPanel, [shown](Engine::GameObject* panel) {
      if (auto* target = Target<IHeroQingYiTarget>(panel)) target->Create(shown.Get());
    });
  } else if (btn == btnReset.Get()) {
    const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
    // With the limit at 49, a count of 49 still opens the reset panel and 50 brings the tip.
    // Without a hero model this check is passed over.
    if (heroes && heroes->chongzhiTime > kResetLimit) {
      ui->CreateTipsPanel("已达每日重置上限，请明天再来");
    } else if (FindThisHeroInBattleHouTai()) {
      ui->CreateTipsPanel("本角色正在后台战斗中");
    } else {
      // The success callback is handed on to the reset panel, which may outlive this page, so it
      // looks the page up again.
      Engine::Ref<C> self(this);
      ui->CreateAsync(PANEL_ID::HeroResetPanel, [shown, self](Engine::GameObject* panel) {
        if (auto* target = Target<IHeroResetTarget>(panel))
          target->Create(shown.Get(), [self] {
            if (C* page = self.Get()) page->OnResetSuccess();
          });
      });
    }
  } else if (btn == btnYiJianMax.Get()) {
    Engine::Ref<C> self(this);
    // LevelUpMax does not run here: the control decides when to call back, using the question and
    // tag set in Configure.
    control.YiJianMax([self] {
      if (C* page = self.Get()) page->LevelUpMax();
    });
  }
}

// The button is ignored because Start binds this handler to btnTiSheng alone.
void HeroShuXingComponent::BtnPress(Engine::GameObject* btn, bool blPress) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::BtnPress, this, btn, blPress);
  (void)btn;
  control.BtnPress(blPress);
}

bool HeroShuXingComponent::ShengJie() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::ShengJie, this);
  return control.ShengJie();
}

// Given to the control in Configure as its attempt call, which is why it takes a payload it does
// not use.
void HeroShuXingComponent::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::SendWeiJiePkt, this, unused);
  control.SendWeiJiePkt();
}

// Reached in two ways: as the last kEvents entry for the hero reply, and as the replyCheck
// callback set in Configure.
void HeroShuXingComponent::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::CheckShengJie, this, unused);
  control.CheckShengJie();
}

bool HeroShuXingComponent::CheckConfirm() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::CheckConfirm, this);
  return control.CheckConfirm();
}

void HeroShuXingComponent::LevelUpMax() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::LevelUpMax, this);
  control.LevelUpMax();
}

// Called back by the reset panel. A remembered level of, say, 40 would no longer fit a hero that
// has been reset.
void HeroShuXingComponent::OnResetSuccess() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::OnResetSuccess, this);
  control.lastLevel = 1;
}

// The control chooses upTime and it goes into the packet unchanged. Without a hero or GameMain
// nothing is sent.
void HeroShuXingComponent::Send(int32_t upTime) {
  VEYRUN_HOTFIX(&HeroShuXingComponent::Send, this, upTime);
  HeroVo* hero = heroVo.Get();
  GameMain* main = GameMain::instance.Get();
  if (!hero || !main) return;
  HeroWeiJiePacket pkt;
  pkt.index = hero->index;
  pkt.upTime = upTime;
  main->Send(pkt);
}

void HeroShuXingComponent::OpenConfirm() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::OpenConfirm, this);
  UIManager* ui = UIManager::Instance();
  if (!ui || !staticHeroWeiJieVo) return;
  Engine::Ref<HeroVo> shown(heroVo);
  // Taken now, so the panel shows the row that was current when it was requested, even if ReadRows
  // moves on. The table owns the row and has to outlive the panel.
  const StaticHeroWeiJieVo* row = staticHeroWeiJieVo;
  ui->CreateAsync(PANEL_ID::HeroJinJieConfirmPanel, [shown, row](Engine::GameObject* panel) {
    if (auto* confirm = Target<HeroJinJieConfirmPanel>(panel)) confirm->Create(shown.Get(), row);
  });
}

// Tells the control whether to stop after a step. It answers true when the hero is gone, a new
// tier was entered or a feature was unlocked.
bool HeroShuXingComponent::StopTest() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::StopTest, this);
  // The page may be hidden, when the display step leaves the rows as they were.
  ReadRows();
  HeroVo* hero = heroVo.Get();
  if (!hero) return true;
  // After ReadRows this is the rank just reached. Arriving at sLevel 1 opens the result panel and
  // stops; arriving at sLevel 2 goes on to CheckSystemOpen.
  if (staticHeroWeiJieVo && staticHeroWeiJieVo->sLevel == 1) {
    if (UIManager* ui = UIManager::Instance()) {
      Engine::Ref<HeroVo> shown(hero);
      // Copied, because the remember hook may overwrite lastAtt before the panel is ready.
      std::vector<AttributeVo> last = lastAtt;
      ui->CreateAsync(PANEL_ID::HeroJinJieResultPanel, [shown, last](Engine::GameObject* panel) {
        if (auto* result = Target<HeroJinJieResultPanel>(panel)) result->CreateWeiJie(shown.Get(), last);
      });
    }
    return true;
  }
  return CheckSystemOpen();
}

bool HeroShuXingComponent::CheckSystemOpen() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::CheckSystemOpen, this);
  HeroVo* hero = heroVo.Get();
  const StaticDataPool* tables = StaticTables();
  if (!hero || !tables || !tables->staticHeroSystemOpenPool) return false;
  // Asks for unlocks at the hero's present level, star value and template color, with color 0
  // standing in when there is no template.
  const std::vector<const StaticHeroSystemOpenVo*> rows = tables->staticHeroSystemOpenPool->GetStaticDataVo(
      StaticHeroSystemOpenPool::kRankUp, hero->level, hero->xing, staticHeroVo ? staticHeroVo->color : 0);
  if (rows.empty()) return false;
  UIManager* ui = UIManager::Instance();
  // An open guide mask holds back only the popup. The guide event and the true result still
  // follow, so StopTest ends the run either way.
  if (ui && !ui->HadOpenPanel(PANEL_ID::GuideMaskPanel)) {
    Engine::Ref<HeroVo> shown(hero);
    ui->CreateAsync(PANEL_ID::HeroSystemOpenPanel, [shown, rows](Engine::GameObject* popup) {
      if (auto* target = Target<IHeroSystemOpenTarget>(popup)) target->Create(shown.Get(), rows);
    });
  }
  HoldToUpgrade::RaiseFailGuide();
  return true;
}

// A saved team alone does not block the reset: its mode must also have battlehouTaiLianXu set. The
// first mode is checked against team 160, the second against teams 700 and 701.
bool HeroShuXingComponent::FindThisHeroInBattleHouTai() {
  VEYRUN_HOTFIX(&HeroShuXingComponent::FindThisHeroInBattleHouTai, this);
  HeroVo* hero = heroVo.Get();
  ModelSet* models = ModelSet::Current();
  if (!hero || !models) return false;
  BuZhenModel* formations = models->buZhenModel.get();
  if (models->wujinModel && models->wujinModel->battlehouTaiLianXu &&
      TeamHolds(formations, kWuJinHouTaiTeam, hero->index))
    return true;
  if (models->wujinModel2 && models->wujinModel2->battlehouTaiLianXu)
    for (int32_t team : kWuJin2HouTaiTeams)
      if (TeamHolds(formations, team, hero->index)) return true;
  return false;
}

}  // namespace Veyrun
