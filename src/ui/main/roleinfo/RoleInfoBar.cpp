/*
 * Describes the bar's object tree and keeps it in step with the role, hero and unlock models. The
 * event handlers ignore what an event carried and read the models anew, so Start can call them
 * with an empty payload to draw the first state, and a repeated event does no harm. Awake sets the
 * state before any unlock, Start binds the taps and subscribes, and OnDestroy takes the
 * subscriptions back. Unlocks go one way here: CheckButtonOpen shows the chat button and the
 * expand control and does not hide them again.
 */
#include "ui/main/roleinfo/RoleInfoBar.h"

#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/roleinfo/MainBtnGroup.h"
#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun {
namespace {

// The bar's subscriptions: added on its first frame, removed with it.
using Subscription = EventSubscription<RoleInfoBar>;
// Start and OnDestroy both walk this table, so a handler added here is also removed. Role info
// drives two handlers, the figures and the unlocks; a main-task reply can only change the unlocks.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &RoleInfoBar::OnRoleInfo},
    {Opcodes::RESPONSE_ROLE_INFO, &RoleInfoBar::CheckButtonOpen},
    {Opcodes::RESPONSE_MAINTASK, &RoleInfoBar::CheckButtonOpen},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &RoleInfoBar::OnRoleHeroInfo},
};

// Without an unlock model every feature counts as open, as the model itself answers before its
// first refresh: the server holds the unlocks.
bool Open(PANEL_ID panel) {
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  return !unlocks || unlocks->CheckOpen(panel);
}

// A missing object reads as not shown, so a guard built on this lets the caller go on.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

// Takes the text by value so the temporaries built by callers are moved into the label, not
// copied.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Forward slides the groups in from x 360 to x 0; backward slides them out again.
void Play(const Engine::Ref<Ui::TweenPosition>& tween, bool forward) {
  if (Ui::TweenPosition* t = tween.Get()) t->Play(forward);
}

void OpenScreen(PANEL_ID panel) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panel);
}

}  // namespace

// The member pointers given to Bind and Add name the field of the script that each object or
// component fills. A new field stays empty until a node here names it.
Prefab::Node RoleInfoBar::Describe() {
  VEYRUN_HOTFIX(&RoleInfoBar::Describe);
  using namespace Prefab;
  using B = RoleInfoBar;
  // The name serves as both the object's name and its sprite in the atlas, so renaming a button
  // also means renaming its picture. The deduced return type is a plain Node, so std::move carries
  // the chained temporary out before it dies.
  auto button = [](const char* name, float x, float y, int width, int height) {
    return std::move(Node(name).At(x, y).Add(Sprite(kAtlas, name).Size(width, height)).Add(Button()));
  };
  // The label's object is named after the counter: "jinBi" holds "jinBiNum". Only the x varies;
  // the counters share one height.
  auto counter = [](const char* name, float x, const char* icon, Engine::Ref<Ui::Label> B::*field) {
    return std::move(Node(name)
                         .At(x, 40)
                         .Add(Sprite(kAtlas, "resBg").Size(150, 36))
                         .Children({
                             Node("icon").At(-60, 0).Add(Sprite(kAtlas, icon).Size(36, 36)),
                             Node(name + std::string("Num")).At(10, 0).Add(Label().Size(100, 30), field),
                         }));
  };
  // The tween sits on its own "slide" node between groupButtons and the two groups. It moves that
  // node while the bar sets the x of groupButtons (68 or 0), so neither overwrites the other. The
  // BindAt path has to match the root name of the description MainBtnGroup nests at the end.
  return Node("RoleInfoBar")
      .Add(Widget().Size(720, 160))
      .Add(Script<RoleInfoBar>())
      .BindAt("MainBtnGroup", &B::mainBtnGroup)
      .Children({
          Node("groupHead")
              .At(-270, 20)
              .Bind(&B::groupHead)
              .Children({
                  button("btnHead", 0, 0, 110, 110)
                      .Bind(&B::btnHead)
                      .Children({
                          Node("imgHead").Add(Texture().Size(96, 96), &B::imgHead),
                      }),
                  Node("txtName").At(140, 30).Add(Label().Size(160, 30), &B::txtName),
                  Node("imgWeiJie")
                      .At(80, -10)
                      .Add(Sprite(kAtlas).Size(40, 40), &B::imgWeiJie)
                      .Children({
                          Node("txtWeiJieLevel").At(0, -14).Add(Label().FontSize(16).Size(30, 20), &B::txtWeiJieLevel),
                      }),
                  Node("txtWeiJie").At(150, -10).Add(Label().Size(100, 30), &B::txtWeiJie),
                  Node("expBg")
                      .At(140, -40)
                      .Add(Sprite(kAtlas, "expBg").Size(160, 12))
                      .Children({
                          Node("imgExp").Add(Sprite(kAtlas, "exp").Size(160, 12).Fill(0), &B::imgExp),
                      }),
              }),
          counter("jinBi", 40, "jinbi", &B::txtJinBi),
          counter("zuanShi", 200, "zuanshi", &B::txtZuanShi),
          button("btnZhanLi", -270, -70, 160, 40)
              .Bind(&B::btnZhanLi)
              .Children({
                  Node("txtZhanLi").At(20, 0).Add(Label().Size(110, 30), &B::txtZhanLi),
              }),
          button("btnZhanLiInfo", -200, -120, 300, 80).Bind(&B::btnZhanLiInfo),
          button("btnChat", 310, -70, 64, 64).Bind(&B::btnChat),
          button("btnChat2", 310, -70, 64, 64).Bind(&B::btnChat2),
          // Placed by the bar itself (x 68 until the expand control comes, then 0).
          Node("groupButtons")
              .Bind(&B::groupButtons)
              .Children({
                  Node("slide")
                      .Add(TweenPosition({360, 0, 0}, {0, 0, 0}).Duration(0.25f).Paused(), &B::tpButton)
                      .Children({
                          Node("groupMainButtons").At(0, -140).Bind(&B::groupMainButtons),
                          Node("groupTanSuoButtons").At(0, -140).Bind(&B::groupTanSuoButtons),
                      }),
              }),
          Node("groupButtonsController")
              .At(320, -140)
              .Bind(&B::groupButtonsController)
              .Children({
                  button("btnOpen", 0, 0, 48, 48).Bind(&B::btnOpen),
                  button("btnClose", 0, 0, 48, 48).Bind(&B::btnClose),
              }),
          MainBtnGroup::Describe(),
      });
}

// Runs before Start, whose unlock pass reads what is hidden here; hiding these objects any later
// would undo that pass. Both groups stay on until SetNowPanel picks one.
void RoleInfoBar::Awake() {
  VEYRUN_HOTFIX(&RoleInfoBar::Awake, this);
  ShowObject(groupMainButtons, true);
  ShowObject(groupTanSuoButtons, true);
  if (Engine::GameObject* group = groupButtons.Get())
    group->transform()->SetLocalPosition({kGroupXWithoutControl, 0, 0});
  // Hidden also means "not yet unlocked": CheckButtonOpen tests this very state.
  ShowObject(groupButtonsController, false);
  ShowObject(btnChat, false);
  ShowObject(btnChat2, false);
}

void RoleInfoBar::Start() {
  VEYRUN_HOTFIX(&RoleInfoBar::Start, this);
  CheckButtonOpen({});
  // The callback holds a tracking reference instead of `this`, so a click that arrives after the
  // bar is gone finds nothing and is dropped.
  Engine::Ref<RoleInfoBar> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (RoleInfoBar* bar = self.Get()) bar->BtnClick(clicked);
  };
  // One handler serves all seven; BtnClick tells them apart by object identity.
  for (Engine::GameObject* button : {btnOpen.Get(), btnClose.Get(), btnHead.Get(), btnChat.Get(), btnChat2.Get(),
                                     btnZhanLi.Get(), btnZhanLiInfo.Get()})
    BindClick(button, onClick);
  ShowObject(btnZhanLiInfo, false);
  SubscribeAll(this, kSubscriptions, true);
  // Tells OnDestroy that there is something to remove.
  listening_ = true;
  // Drawn once by hand, because replies that came before the subscription will not be sent again
  // for this bar.
  OnRoleInfo({});
  OnRoleHeroInfo({});
}

// A bar destroyed before its Start never subscribed and leaves at the flag.
void RoleInfoBar::OnDestroy() {
  VEYRUN_HOTFIX(&RoleInfoBar::OnDestroy, this);
  if (!listening_) return;
  listening_ = false;
  SubscribeAll(this, kSubscriptions, false);
}

// The two groups exclude each other, and the head shows with either. For any other panel all three
// are hidden, while the counters, power and chat stay as they are. Only the groups' own flags
// change, so a collapsed slide is still collapsed on return.
void RoleInfoBar::SetNowPanel(int32_t panelId) {
  VEYRUN_HOTFIX(&RoleInfoBar::SetNowPanel, this, panelId);
  const bool homeCity = panelId == PANEL_ID::HomeCityPanel;
  const bool tanSuo = panelId == PANEL_ID::TanSuoPanel;
  ShowObject(groupMainButtons, homeCity);
  ShowObject(groupTanSuoButtons, tanSuo);
  ShowObject(groupHead, homeCity || tanSuo);
}

// Runs on every role and main-task reply, so each step must bear repeating.
void RoleInfoBar::CheckButtonOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&RoleInfoBar::CheckButtonOpen, this, obj);
  if (!Shown(btnChat) && Open(PANEL_ID::ChatPanel)) ShowObject(btnChat2, true);
  // The expand control's own visibility makes this block run once. Without that test, each later
  // reply would slide open a bar the player had collapsed.
  if (!Shown(groupButtonsController) && Open(PANEL_ID::ZhaoMuPanel)) {
    ShowObject(groupButtonsController, true);
    // With the control now in place, the groups give up their 68 offset and move to x 0.
    if (Engine::GameObject* group = groupButtons.Get()) group->transform()->SetLocalPosition({0, 0, 0});
    // The bar starts expanded, so the collapse button is the one offered.
    ShowObject(btnOpen, false);
    ShowObject(btnClose, true);
    Play(tpButton, true);
  }
}

// The rank row can be missing, and each use below has its own fallback: level 0, an empty name
// (the label then reads "()") and an empty experience bar. Otherwise the bar's fill is experience
// over the rank's requirement: 30 of 120 gives 0.25.
void RoleInfoBar::OnRoleInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&RoleInfoBar::OnRoleInfo, this, obj);
  // Before the role arrives the bar shows a fresh record's values; 1001 redraws it.
  const RoleVo* model = ModelOf(&ModelSet::roleVo);
  const RoleVo fresh;
  const RoleVo& role = model ? *model : fresh;
  const StaticZhuJueWeiJieVo* rank = role.weijie.get();

  UITool::SetPlayerText(txtName.Get(), role.roleName == role.roleId ? std::string(kUnnamed) : role.roleName);
  if (Ui::Sprite* emblem = imgWeiJie.Get()) {
    emblem->spriteName = AITool::GetWeiJieIcon(rank ? rank->lLevel : 0);
    // Sizes the emblem to the sprite just named, so it has to follow the assignment.
    Ui::Atlases::MakePixelPerfect(*emblem);
  }
  SetText(txtWeiJieLevel, std::to_string(rank ? rank->sLevel : 0));
  SetText(txtWeiJie, "(" + (rank ? rank->weiJieName : std::string()) + ")");

  // The avatar is loaded only when the template changes, not on every role reply. The id is stored
  // before the lookup, so a template without a hero row logs its error once per change.
  if (role.templateId != lastHeadId) {
    lastHeadId = role.templateId;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(lastHeadId) : nullptr;
    if (hero) {
      // A slower load of an earlier template never replaces this one.
      assetHandles.NewShow();
      assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), imgHead);
    } else {
      Engine::Debug::LogError("RoleInfoBar.OnRoleInfo: template " + std::to_string(lastHeadId) +
                              " has no hero row; the avatar stays");
    }
  }

  SetText(txtJinBi, AITool::ZipNumber(role.jinbi));
  SetText(txtZuanShi, AITool::ZipNumber(role.zuanshi));
  // A rank row without experience (or none yet) leaves the bar empty rather than dividing by 0.
  if (Ui::Sprite* exp = imgExp.Get())
    exp->fillAmount = rank && rank->exp != 0 ? static_cast<float>(role.jingyan) / static_cast<float>(rank->exp) : 0;
}

void RoleInfoBar::OnRoleHeroInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&RoleInfoBar::OnRoleHeroInfo, this, obj);
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  Ui::Label* label = txtZhanLi.Get();
  // The label's object is switched off and on below, so nothing can be done without it.
  if (!label) return;
  label->text = AITool::ZipNumber(heroes ? heroes->totalZhanLi : int64_t{0});
  // Off and on again restarts the label's show effect.
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
}

// The null test matters for the comparisons that follow: an unfilled reference also yields null
// and would match a null button. While HomeCityScene::playing is set, every tap is dropped.
void RoleInfoBar::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&RoleInfoBar::BtnClick, this, btn);
  if (HomeCityScene::playing || !btn) return;
  if (btn == btnHead.Get()) {
    OpenScreen(PANEL_ID::SettingPanel);
  } else if (btn == btnChat.Get() || btn == btnChat2.Get()) {
    OpenScreen(PANEL_ID::ChatPanel);
  } else if (btn == btnOpen.Get()) {
    // Exactly one of the two control buttons is left showing; btnClose does the reverse and plays
    // the slide backward.
    ShowObject(btnOpen, false);
    ShowObject(btnClose, true);
    Play(tpButton, true);
  } else if (btn == btnClose.Get()) {
    ShowObject(btnClose, false);
    ShowObject(btnOpen, true);
    Play(tpButton, false);
  } else if (btn == btnZhanLi.Get()) {
    // The power button opens the info box, and a tap on the box itself closes it.
    ShowObject(btnZhanLiInfo, true);
  } else if (btn == btnZhanLiInfo.Get()) {
    ShowObject(btnZhanLiInfo, false);
  }
}

void RoleInfoBar::TestResult() {
  VEYRUN_HOTFIX(&RoleInfoBar::TestResult, this);
  OpenScreen(PANEL_ID::MainWeiJieUpResultPanel);
}

}  // namespace Veyrun
