/*
 * Shows one hero's artifact and turns button input into upgrade requests. Create takes the hero,
 * configures the hold control and draws the page; from then on hero replies run ShowView, which
 * picks the current and next level rows that the gate, cost, top and confirmation tests read. Taps
 * go through BtnClick, while the hold button goes through BtnPress into the control, which calls
 * back through the lambdas of MakeHost. Requests from both routes leave through Send. Nothing is
 * raised locally: the page changes when a reply has changed the hero.
 */
#include "ui/hero/artifact/HeroShenQiComponent.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/SkillDefine.h"
#include "core/packets/HeroPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/artifact/ArtifactLayout.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/artifact/HeroShenQiScene.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/artifact/ShenQiZhuanJiPanel.h"

namespace Veyrun {
namespace {

using P = HeroShenQiComponent;

// Reply listeners in this order; the hold's reply check joins them last (and again on each press).
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &P::ShowCost},
    {Opcodes::RESPONSE_PACKAGE, &P::ShowCost},
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void Grey(const Engine::Ref<Engine::GameObject>& object, bool grey) {
  if (Engine::GameObject* go = object.Get()) AITool::SetImgGrey(go, grey);
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Without a role model the level reads as 0.
int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

// The collider has the same 180 by 64 size as the sprite. The hold button needs it for more than
// input: HoldToUpgrade::Watch ends a hold when the collider is disabled.
Prefab::Node ButtonNode(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Bind(field));
}

}  // namespace

// The key begins with GameMain::AccountServerKey(), so the asked-today mark of the one-key
// question is kept separately for each value of it.
std::string HeroShenQiComponent::DayTag() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::DayTag);
  return GameMain::AccountServerKey() + kDayTagKey;
}

Prefab::Node HeroShenQiComponent::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Describe);
  using namespace Prefab;
  std::vector<Node> rows;
  // The four rows sit at y 0, -40, -80 and -120, and their names row0 to row3 are used again by
  // the bindings at the end.
  for (int i = 0; i < 4; ++i)
    rows.push_back(std::move(Node("row" + std::to_string(i))
                                 .At(0, -40.0f * static_cast<float>(i))
                                 .Children({CommonShuXingDeltaComponent::Describe()})));
  Node root = Node("HeroShenQiComponent").Add(Script<P>());
  root.Children({
      Node("imgShenQi").At(0, 300).Add(Texture().Size(256, 256), &P::imgShenQi),
      Node("txtName").At(0, 480).Add(Label().Size(240, 40), &P::txtName),
      Node("objOpen")
          .Bind(&P::objOpen)
          .Children({
              Node("txtShotDesc").At(0, 440).Add(Label().Size(300, 30), &P::txtShotDesc),
              Node("txtWeiJie").At(-200, 140).Add(Label().Size(160, 30), &P::txtWeiJie),
              Node("imgProgress").At(0, 100).Add(Sprite().Size(400, 20), &P::imgProgress),
              Node("txtProgress").At(0, 100).Add(Label().Size(100, 24), &P::txtProgress),
              Node("shuXing").At(0, 40).Children(std::move(rows)),
              Node("txtSkillName").At(-200, -140).Add(Label().Size(200, 30), &P::txtSkillName),
              Node("imgSkillIcon1").At(-300, -140).Add(Texture().Size(80, 80), &P::imgSkillIcon1),
              Node("txtDesc").At(0, -200).Add(Label().Size(560, 80), &P::txtDesc),
              ButtonNode("btnZhuanJi", 260, 300, &P::btnZhuanJi),
              Node("groupShengJie")
                  .At(0, -330)
                  .Bind(&P::groupShengJie)
                  .Children({
                      ArtifactLayout::CostList("needResource1").At(0, 60),
                      ButtonNode("btnShengJie", 120, 0, &P::btnShengJie),
                  }),
              Node("groupTuPo")
                  .At(0, -330)
                  .Bind(&P::groupTuPo)
                  .Children({
                      ArtifactLayout::CostList("needResource2").At(0, 60),
                      ButtonNode("btnTuPo", 0, 0, &P::btnTuPo),
                  }),
              // The hold button stays through the step before a breakthrough and at the top, where
              // the hold itself finds what ends it.
              ButtonNode("btnShengJi", -120, -330, &P::btnShengJi),
              ButtonNode("btnYiJianMax", 0, -420, &P::btnYiJianMax),
              Node("ptTiSheng").At(90, -300).Add(Sprite().Size(24, 24)).Bind(&P::ptTiSheng).Inactive(),
          }),
      Node("objClose")
          .Bind(&P::objClose)
          .Children({
              Node("txtShotDesc2").At(0, 440).Add(Label().Size(300, 30), &P::txtShotDesc2),
              Node("txtSkillName2").At(-200, -140).Add(Label().Size(200, 30), &P::txtSkillName2),
              Node("imgSkillIcon2").At(-300, -140).Add(Texture().Size(80, 80), &P::imgSkillIcon2),
              Node("txtDesc2").At(0, -200).Add(Label().Size(560, 80), &P::txtDesc2),
              Node("objSkillOpen").At(0, -250).Add(Label().Size(300, 30)).Bind(&P::objSkillOpen),
              ButtonNode("btnZhuanJi2", 260, 300, &P::btnZhuanJi2),
              ButtonNode("btnOpen", 0, -330, &P::btnOpen).Children({
                  Node("ptOpen").At(90, 30).Add(Sprite().Size(24, 24)).Bind(&P::ptOpen).Inactive(),
              }),
          }),
  });
  // These paths repeat the node names given above, so renaming a node means changing its path here
  // too. The nested components are bound from the root because the nodes come from other Describe
  // or layout functions.
  root.BindAt("objOpen/groupShengJie/needResource1", &P::needResource1);
  root.BindAt("objOpen/groupTuPo/needResource2", &P::needResource2);
  // All four rows bind to the same field, for example through
  // objOpen/shuXing/row2/CommonShuXingDeltaComponent; ShowView then fills them by index.
  for (int i = 0; i < 4; ++i)
    root.BindAt("objOpen/shuXing/row" + std::to_string(i) + "/CommonShuXingDeltaComponent", &P::shenqiShuXingBar);
  return root;
}

// The lambdas read the page's fields when they are called, so rows replaced by ShowView take
// effect without a new host. The owner, the sound and the one-key key are plain values fixed at
// this moment. No pressedHost is set, so CheckShengJie handles replies without comparing host ids,
// and remember stays empty because this page keeps no attribute copy.
HoldToUpgrade::Host HeroShenQiComponent::MakeHost() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::MakeHost, this);
  HoldToUpgrade::Host h;
  h.owner = gameObject();
  // Both callbacks name methods of this page, not of the control, so OnDestroy can build an equal
  // one to remove the reply listener.
  h.attempt = TimeLineCall::Make(this, &P::SendWeiJiePkt);
  h.replyCheck = CallBackFunctionWithObject::Make(this, &P::CheckShengJie);
  h.reArmCode = Opcodes::RESPONSE_ROLE_HERO_INFO;
  h.atTop = [this] { return AtTop(); };
  h.gateMet = [this] { return GateMet(); };
  h.gateTip = [this] { ShowLevelTip(); };
  h.cost = [this] { return staticHeroShenQiUpVo ? staticHeroShenQiUpVo->needResources : std::vector<DropVo>{}; };
  // Only a step that IsBreakthrough recognises asks first. Without a next row the answer is false,
  // but atTop has already ended the attempt in that case.
  h.needsConfirm = [this] {
    return staticHeroShenQiUpVo && nextHeroShenQiUpVo &&
           ShenQiDisplay::IsBreakthrough(*staticHeroShenQiUpVo, *nextHeroShenQiUpVo);
  };
  h.openConfirm = [this] { OpenConfirm(); };
  h.send = [this](int32_t upTime) { Send(upTime); };
  h.level = [this] { return ShownLevel(); };
  // The first row of a major step ends the hold; nothing opens.
  h.stopTest = [this] { return staticHeroShenQiUpVo && staticHeroShenQiUpVo->sLevel == 0; };
  h.sound = kSound;
  h.oneKeyKey = DayTag();
  h.oneKeyQuestion = [this] {
    return "是否将" + (staticHeroVo ? staticHeroVo->name : std::string()) + "神器升至当前可提升的最大值";
  };
  h.walkRows = [this](const HoldToUpgrade::StepVisitor& step) {
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!heroVo || !staticHeroShenQiUpVo || !tables || !tables->staticHeroShenQiUpPool) return;
    const std::vector<StaticHeroShenQiUpVo>& rows = tables->staticHeroShenQiUpPool->datapool;
    // A row's cost pays for the step from its level to the next one, so the walk starts at the
    // current row itself.
    const int32_t from = staticHeroShenQiUpVo->level;
    for (size_t i = 0; i < rows.size(); ++i) {
      const StaticHeroShenQiUpVo& row = rows[i];
      // Unsuitable rows are skipped and do not end the walk, so later rows are still examined.
      if (row.level < from || heroVo->level < row.openLevel) continue;
      // The top row has no level beyond it to pay for.
      if (!ShenQiDisplay::Row(IntMath::WrappingAdd(row.level, 1))) continue;
      // False means the running total is no longer covered. For a hero at level 7 in a table
      // ending at 10, with the level gates met, the walk offers rows 7, 8 and 9 and passes over
      // 10.
      if (!step(row.needResources)) return;
    }
  };
  return h;
}

void HeroShenQiComponent::Configure() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Configure, this);
  // The delay is copied, so a later change to the page's own shengJieDelay reaches the control
  // only with the next Configure.
  control.shengJieDelay = shengJieDelay;
  control.Configure(MakeHost());
}

void HeroShenQiComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Create, this, hero);
  heroVo = hero;
  staticHeroVo = hero ? hero->staticHeroVo() : nullptr;
  staticShenQiVo = hero ? ShenQiDisplay::Artifact(hero->templateId) : nullptr;
  if (hero && !staticHeroVo)
    Engine::Debug::LogError("HeroShenQiComponent: hero " + std::to_string(hero->index) + " has no template row");
  if (hero && !staticShenQiVo)
    Engine::Debug::LogError("HeroShenQiComponent: no artifact row for template " + std::to_string(hero->templateId));
  Configure();
  ShowStatic();
  // Has to run before the baseline is taken, because ShownLevel prefers the row chosen here. If a
  // baseline of 20 were left over from another hero, a rise from 3 to 4 would not count as one and
  // the hold would stall.
  ShowView({});
  // Every hero starts its own count: a hold re-arms on this hero's first rise.
  control.lastLevel = ShownLevel();
}

void HeroShenQiComponent::ShowStatic() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShowStatic, this);
  const StaticShenQiVo* artifact = staticShenQiVo;
  SetText(txtName, artifact ? artifact->name : "");
  if (artifact) assetHandles.LoadTexture(ResourcePathStartDefine::GetShenQiIcon(artifact->icon), imgShenQi);
  const std::string shortDesc = artifact ? "(" + artifact->desc + ")" : "";
  SetText(txtShotDesc, shortDesc);
  SetText(txtShotDesc2, shortDesc);
  // The same rule decides the grey look and the red dot, so they are always opposite: a button
  // that may be used is coloured and dotted.
  const bool may = heroVo && ShenQiDisplay::MeetsOpenRule(*heroVo);
  Grey(btnOpen, !may);
  ShowObject(ptOpen, may);
}

int32_t HeroShenQiComponent::ShownLevel() const {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShownLevel, this);
  // The displayed row wins over the hero's raw value, so the hold compares what the page last
  // drew. Without a row the raw level is used, and -1 without a hero.
  if (staticHeroShenQiUpVo) return staticHeroShenQiUpVo->level;
  return heroVo ? heroVo->shenqi : -1;
}

bool HeroShenQiComponent::AtTop() const {
  VEYRUN_HOTFIX(&HeroShenQiComponent::AtTop, this);
  // A missing current row counts as the top as well, so an attempt stops there instead of sending
  // a request with no known cost.
  return !staticHeroShenQiUpVo || !nextHeroShenQiUpVo;
}

bool HeroShenQiComponent::GateMet() const {
  VEYRUN_HOTFIX(&HeroShenQiComponent::GateMet, this);
  // The requirement stands on the current row, the one being paid for, not on the row the hero
  // would reach. Without a hero or a row the gate is closed.
  return heroVo && staticHeroShenQiUpVo && heroVo->level >= staticHeroShenQiUpVo->openLevel;
}

void HeroShenQiComponent::ShowLevelTip() const {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShowLevelTip, this);
  if (staticHeroShenQiUpVo) Tip(ShenQiDisplay::LevelTip(staticHeroShenQiUpVo->openLevel));
}

// Also the listener for hero replies. The payload is ignored, as everything shown is read again
// from heroVo and the tables.
void HeroShenQiComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShowView, this, unused);
  HeroVo* hero = heroVo;
  if (!hero) return;
  // Level 0 shows the locked half and 1 or more the open half; a negative level shows neither.
  ShowObject(objOpen, hero->shenqi >= 1);
  ShowObject(objClose, hero->shenqi == 0);
  staticHeroShenQiUpVo = ShenQiDisplay::Row(hero->shenqi);
  // The sum goes through WrappingAdd because plain signed overflow at the largest level value
  // would be undefined behaviour.
  nextHeroShenQiUpVo = ShenQiDisplay::Row(IntMath::WrappingAdd(hero->shenqi, 1));
  // Off by default, so the branches below only have to switch it on when a step is ready.
  ShowObject(ptTiSheng, false);
  const StaticHeroShenQiUpVo* now = staticHeroShenQiUpVo;
  if (!now) {
    // ShowView runs again with each hero reply, so the hero's index is remembered to log the
    // problem once. Finding a row clears the mark, and a later loss for the same hero is logged
    // again.
    if (loggedMissing_ != hero->index)
      Engine::Debug::LogError("HeroShenQiComponent: hero " + std::to_string(hero->index) + " has artifact level " +
                              std::to_string(hero->shenqi) + " without a level row; shown at the top");
    loggedMissing_ = hero->index;
    // A row may exist for the following level even when the current one has none; clearing it
    // makes the whole page agree that this is the top.
    nextHeroShenQiUpVo = nullptr;
  } else if (loggedMissing_ == hero->index) {
    loggedMissing_ = -1;
  }
  const StaticHeroShenQiUpVo* next = nextHeroShenQiUpVo;
  if (now && next) {
    ShowObject(btnYiJianMax, RoleLevel() >= HeroModel::yijianMaxOpenLevel);
    // Ready needs both stock and hero level. The false argument differs from the true that
    // BtnClick passes, where the player has actually asked for the step.
    const bool ready = ResourceType::GetResourceEnough(now->needResources, false, 1) && hero->level >= now->openLevel;
    ShowObject(ptTiSheng, ready);
    Grey(btnTuPo, !ready);
    Grey(btnShengJie, !ready);
    // Exactly one of the two groups is visible while a next step exists: the ordinary upgrade or
    // the breakthrough.
    const bool breakthrough = ShenQiDisplay::IsBreakthrough(*now, *next);
    ShowObject(groupShengJie, !breakthrough);
    ShowObject(groupTuPo, breakthrough);
  } else {
    ShowObject(btnYiJianMax, false);
    ShowObject(groupShengJie, false);
    ShowObject(groupTuPo, false);
    // Reached at the top or without a row, where no upgrade can follow.
    HoldToUpgrade::RaiseFailGuide();
  }
  // Independent of next, so a hero at the top still gets progress, step text and attributes.
  if (now) {
    const ShenQiDisplay::Progress progress = ShenQiDisplay::ProgressOf(*now);
    if (Ui::Sprite* fill = imgProgress.Get()) fill->fillAmount = progress.fill;
    SetText(txtProgress, progress.text);
    SetText(txtWeiJie, progress.weiJie);
    const std::vector<AttributeVo> gains = ShenQiDisplay::ShownGains(*hero, staticHeroVo, *now, next);
    // Bounded by both lists: six gains on four bars would show the first four.
    for (size_t i = 0; i < gains.size() && i < shenqiShuXingBar.size(); ++i)
      if (CommonShuXingDeltaComponent* row = shenqiShuXingBar[i].Get()) row->Create(hero, gains[i], false);
  }
  // Without a level row the skill is looked up for major level 1.
  const StaticSkillVo* skill = ShenQiDisplay::Skill(staticHeroVo, now ? now->lLevel : 1);
  const bool open = hero->shenqi >= 1;
  // Follows the same limit as objOpen, so the hint beside the skill appears only while the
  // artifact is locked.
  ShowObject(objSkillOpen, !open);
  if (skill) {
    // Only the description of the visible half is written. The open one highlights with two
    // colours; the locked one passes grey for both, so no part stands out.
    if (open) {
      SetText(txtDesc, SkillDefine::GetSkillDesc(*skill, false, UITool::ColorHex(color1), UITool::ColorHex(color2)));
    } else {
      const std::string grey = UITool::ColorHex(colorGrey);
      SetText(txtDesc2, SkillDefine::GetSkillDesc(*skill, false, grey, grey));
    }
    SetText(txtSkillName, skill->name);
    SetText(txtSkillName2, skill->name);
    const std::string icon = ResourcePathStartDefine::GetSkillIcon(skill->icon);
    assetHandles.LoadTexture(icon, imgSkillIcon1);
    assetHandles.LoadTexture(icon, imgSkillIcon2);
  }
  // Comes after the row has been chosen, since ShowCost reads it.
  ShowCost({});
}

// Role and package replies call this alone, which refreshes the stock figures without redrawing
// the rest. Without a row both lists are given an empty cost.
void HeroShenQiComponent::ShowCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShowCost, this, unused);
  const std::vector<DropVo> cost = staticHeroShenQiUpVo ? staticHeroShenQiUpVo->needResources : std::vector<DropVo>{};
  if (CommonNeedResource* list = needResource1.Get()) list->Create(cost, true);
  if (CommonNeedResource* list = needResource2.Get()) list->Create(cost, true);
}

// A single step passes 1; the one-key route passes the count from CountMaxSteps, so several steps
// travel in one packet.
void HeroShenQiComponent::Send(int32_t upTime) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Send, this, upTime);
  if (!heroVo) return;
  HeroShenQiPacket pkt;
  pkt.index = heroVo->index;
  pkt.upTime = upTime;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
}

void HeroShenQiComponent::OpenConfirm() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::OpenConfirm, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  HeroVo* hero = heroVo;
  const StaticHeroShenQiUpVo* now = staticHeroShenQiUpVo;
  // Hero and row are captured as they are at the request, so the dialog shows the step that was
  // asked about even if the page moves on while the panel loads.
  ui->CreateAsync(PANEL_ID::HeroShenQiJinJieConfirmPanel, [hero, now](Engine::GameObject* panel) {
    if (auto* confirm = panel ? panel->GetComponent<HeroShenQiJinJieConfirmPanel>() : nullptr)
      confirm->Create(hero, now);
  });
}

// Shared by six buttons and told apart by object identity. The hold button is not among them; it
// arrives through BtnPress.
void HeroShenQiComponent::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::BtnClick, this, button);
  if (!button || !heroVo) return;
  UIManager* ui = UIManager::Instance();
  const StaticHeroShenQiUpVo* now = staticHeroShenQiUpVo;
  if (button == btnShengJie.Get() || button == btnTuPo.Get()) {
    // Also guards the use of now further down, since AtTop is true when there is no current row.
    if (AtTop()) return;
    if (!GateMet()) {
      ShowLevelTip();
      return;
    }
    if (!ResourceType::GetResourceEnough(now->needResources, true, 1)) return;
    // A breakthrough tap ends at the dialog, and no request is sent from here.
    if (button == btnTuPo.Get()) {
      OpenConfirm();
      return;
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, HoldToUpgrade::kSoundChannel);
    Send(1);
  } else if (button == btnZhuanJi.Get() || button == btnZhuanJi2.Get()) {
    if (!ui) return;
    const StaticShenQiVo* artifact = staticShenQiVo;
    ui->CreateAsync(PANEL_ID::ShenQiZhuanJiPanel, [artifact](Engine::GameObject* panel) {
      if (auto* story = panel ? panel->GetComponent<ShenQiZhuanJiPanel>() : nullptr) story->Create(artifact);
    });
  } else if (button == btnOpen.Get()) {
    // Greying the button does not stop taps, so the rule is tested again and the reason shown as a
    // tip.
    if (!ShenQiDisplay::MeetsOpenRule(*heroVo)) {
      Tip(kOpenTip);
      return;
    }
    // Unlocking uses the same packet as an upgrade, with one step. The scene effect starts right
    // after sending and does not wait for the reply.
    Send(1);
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    Base3DScene* scene = scenes ? scenes->Get3DScene(Scenes::HeroShenQiScene) : nullptr;
    if (auto* stage = scene ? scene->gameObject()->GetComponent<HeroShenQiScene>() : nullptr) stage->PlayUnlock();
  } else if (button == btnYiJianMax.Get()) {
    // The confirm panel may call back long after the tap, so the page is held by a Ref and looked
    // up again; if it has gone, the answer does nothing.
    control.YiJianMax([self = Engine::Ref<P>(this)] {
      if (P* page = self.Get()) page->LevelUpMax();
    });
  }
}

void HeroShenQiComponent::BtnPress(Engine::GameObject* button, bool pressed) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::BtnPress, this, button, pressed);
  // Press events from other objects are ignored, so only btnShengJi can start or end a hold.
  if (button && button == btnShengJi.Get()) control.BtnPress(pressed);
}

bool HeroShenQiComponent::ShengJie() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::ShengJie, this);
  return control.ShengJie();
}

// The bus calls this page and not the control, because the callback given in MakeHost has to be
// bound to the object that owns the listener.
void HeroShenQiComponent::CheckShengJie(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::CheckShengJie, this, unused);
  control.CheckShengJie();
}

// Target of the delayed attempt, which the timeline runs once shengJieDelay has passed.
void HeroShenQiComponent::SendWeiJiePkt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiComponent::SendWeiJiePkt, this, unused);
  control.SendWeiJiePkt();
}

bool HeroShenQiComponent::CheckConfirm() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::CheckConfirm, this);
  return control.CheckConfirm();
}

void HeroShenQiComponent::LevelUpMax() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::LevelUpMax, this);
  control.LevelUpMax();
}

void HeroShenQiComponent::Start() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Start, this);
  // The handlers outlive this call, so they hold a Ref and test it each time instead of keeping a
  // bare pointer.
  Engine::Ref<P> self(this);
  const auto tap = [self](Engine::GameObject* clicked) {
    if (P* page = self.Get()) page->BtnClick(clicked);
  };
  for (const Engine::Ref<Engine::GameObject>* button :
       {&btnOpen, &btnZhuanJi, &btnZhuanJi2, &btnYiJianMax, &btnShengJie, &btnTuPo})
    BindClick(button->Get(), tap);
  if (Engine::GameObject* hold = btnShengJi.Get())
    Ui::EventListener::Get(hold)->onPress = [self](Engine::GameObject* pressed, bool on) {
      if (P* page = self.Get()) page->BtnPress(pressed, on);
    };
  // ShowView has to be registered before the reply check. On a reply that raises 5 to 6, ShowView
  // first selects row 6, and CheckShengJie then reads 6 against a stored 5. The other way round it
  // would still read 5 and the hold would not continue.
  SubscribeAll(this, kEvents, true);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject::Make(this, &P::CheckShengJie));
  started_ = true;
}

void HeroShenQiComponent::Update() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::Update, this);
  // Polled each frame because hiding the button under a finger brings no release event.
  control.Watch(btnShengJi.Get());
}

void HeroShenQiComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShenQiComponent::OnDestroy, this);
  // Only a page that ran Start has these subscriptions to drop.
  if (started_) SubscribeAll(this, kEvents, false);
  // Done here as well as in Stop, because Stop removes the listener through the configured host.
  // If Create was never called that host is empty and Listen returns early, which would leave the
  // listener added by Start on the bus.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO,
                                         CallBackFunctionWithObject::Make(this, &P::CheckShengJie));
  // Drops the delayed attempt too, so the timeline does not call into a destroyed page.
  control.Stop();
  started_ = false;
}

}  // namespace Veyrun
