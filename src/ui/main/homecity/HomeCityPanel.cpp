/*
 * Builds the home city hub from tables of buildings, unlocks and events, and keeps its buttons and
 * red dots in step with the unlock model and the flags in RedPointManager. Start wires drags and
 * taps, subscribes the event table, sets everything once through Init and, when the panel is 3D,
 * requests the city scene. The dot handlers treat an event as a prompt to read the flags again,
 * not as data. Taps and drags are passed on to the loaded scene and dropped while there is none,
 * and the scene is shown and hidden along with the panel.
 */
#include "ui/main/homecity/HomeCityPanel.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "ui/main/chat/ChatSimpleComponent.h"
#include "ui/main/homecity/HomeCityActiveCompont.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HomeCityPanel;
using Member = Engine::Ref<Engine::GameObject> P::*;

// The nineteen building buttons.
constexpr Member kButtons[] = {
    &P::btnChenLieGuan,   &P::btnDaZaoGuan,    &P::btnTuJianGuan,     &P::btnZhaoMu,  &P::btnWuJin,
    &P::btnWuJinJinJie,   &P::btnPVP,          &P::btnShenYuan,       &P::btnFuBen,   &P::btnShop,
    &P::btnShenGeShiLian, &P::btnQunXingZanGe, &P::btnShenHuaShiLian, &P::btnXueZhan, &P::btnXueZhanDianFeng,
    &P::btnWeiMianZhan,   &P::btnJiTan,        &P::btnShouLingZhan,   &P::btnMuShen,
};

// The buttons by unlock, in the order they are set. The exhibition hall follows the forging
// hall's unlock, so the two come and go together.
struct Gate {
  PANEL_ID panel;
  Member button;
  // Null for a gate with a single button; UpdateBtn then sets `button` alone.
  Member alongside = nullptr;
};
// Eighteen gates cover the nineteen buttons, as one row carries two. Buttons are laid out active,
// so a new building without a row here would show whatever its unlock state.
constexpr Gate kGates[] = {
    {PANEL_ID::ZhaoMuPanel, &P::btnZhaoMu},
    {PANEL_ID::WuJinPanel, &P::btnWuJin},
    {PANEL_ID::WuJinJinJiePanel, &P::btnWuJinJinJie},
    {PANEL_ID::EverydayFuBenListPanel, &P::btnFuBen},
    {PANEL_ID::ShenYuanPanel, &P::btnShenYuan},
    {PANEL_ID::PVPPanel, &P::btnPVP},
    {PANEL_ID::ShenGeShiLianListPanel, &P::btnShenGeShiLian},
    {PANEL_ID::ZanGeMenuPanel, &P::btnQunXingZanGe},
    {PANEL_ID::DaZaoGuanPanel, &P::btnDaZaoGuan, &P::btnChenLieGuan},
    {PANEL_ID::ShenHuaShiLianListPanel, &P::btnShenHuaShiLian},
    {PANEL_ID::XueZhanDianFengPanel, &P::btnXueZhanDianFeng},
    {PANEL_ID::XueZhanChallengePanel, &P::btnXueZhan},
    {PANEL_ID::WeiMianZhanPanel, &P::btnWeiMianZhan},
    {PANEL_ID::ShopPanel, &P::btnShop},
    {PANEL_ID::HuoBanTuJianListPanel, &P::btnTuJianGuan},
    {PANEL_ID::JiTanPanel, &P::btnJiTan},
    {PANEL_ID::MuShenPanel, &P::btnMuShen},
    {PANEL_ID::ShouLingZhanPanel, &P::btnShouLingZhan},
};

// The event table: 26 subscriptions.
using Handler = void (P::*)(const Payload&);
// Server opcodes and local game events share one number space on the event bus, so a single table
// serves both.
struct Subscription {
  int32_t code;
  Handler handler;
};
// A handler may stand under several codes when its dot depends on more than one source:
// UpdateBossRaid has four rows and UpdateWeiMianZhan three. Subscribe walks the same rows to add
// and to remove, so a row added here needs no separate clean-up.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_CHENLIEPIN, &P::UpdateChenLiePin},
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::UpdateHeroTuJian},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::UpdateRoleHeroInfo},
    {Opcodes::RESPONSE_ROLE_INFO, &P::OnRoleInfo},
    {Opcodes::RESPONSE_MAINTASK, &P::OnMainTask},
    {Opcodes::RESPONSE_ShenGeShiLian, &P::UpdateShenGeShiLian},
    {Opcodes::RESPONSE_QunXingZanGe, &P::UpdateQunXingZanGe},
    {Opcodes::RESPONSE_ShenHuaBoss, &P::UpdateShenHuaShiLian},
    {Opcodes::RESPONSE_PACKAGE, &P::OnPackage},
    {Opcodes::RESPONSE_BUZHEN, &P::UpdateXueZhan},
    {Opcodes::RESPONSE_XUEZHAN, &P::UpdateXueZhan},
    {Opcodes::RESPONSE_WUJING2, &P::UpdateWuJinJinJie},
    {Opcodes::RESPONSE_XUEZHAN_BIWU, &P::UpdateXueZhanDianFeng},
    {Opcodes::RESPONSE_XUEZHAN_EMAIL, &P::UpdateXueZhanDianFeng},
    {Opcodes::RESPONSE_SHENYUAN_MEDATA, &P::UpdateShenYuan},
    {Opcodes::RESPONSE_JJC_DATA, &P::UpdatePVP},
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &P::UpdateFuBen},
    {GameEventTypeDefine::OnHomecityHide, &P::OnMainModelHide},
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::UpdateWeiMianZhan},
    {Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, &P::UpdateWeiMianZhan},
    {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, &P::UpdateWeiMianZhan},
    {Opcodes::RESPONSE_YINGLING, &P::UpdateJiTan},
    {Opcodes::RESPONSE_BOSSRAID_EMAIL, &P::UpdateBossRaid},
    {Opcodes::RESPONSE_BOSSRAID_DATA, &P::UpdateBossRaid},
    {Opcodes::RESPONSE_BOSSRAID_MEDATA, &P::UpdateBossRaid},
    {GameEventTypeDefine::ShouLingZhanTip, &P::UpdateBossRaid},
};
// Adding or dropping a row means changing this number too.
static_assert(std::size(kSubscriptions) == 26);

RedPointManager& Dots() { return RedPointManager::Instance(); }

bool Unlocked(PANEL_ID panel) {
  // Without the model (no login yet) every feature counts as open, as the model itself answers
  // before its first refresh.
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  return !unlocks || unlocks->CheckOpen(panel);
}

// Where each building's button stands over the city, and its dot (none for three of them).
struct ButtonPlace {
  // Serves three ends: the button object's name, the name BtnClick hands to the scene, and,
  // without its first three letters, the sprite's name. Renaming a row therefore touches all
  // three.
  const char* name;
  float x;
  float y;
  Member button;
  const char* dotName = nullptr;
  // Decides whether a dot is built at all; `dotName` is read only when this is set, so the two are
  // filled in together.
  Member dot = nullptr;
};
const ButtonPlace kPlaces[] = {
    {"btnChenLieGuan", -250, 380, &P::btnChenLieGuan, "ptChenLieGuan", &P::ptChenLieGuan},
    {"btnDaZaoGuan", -80, 420, &P::btnDaZaoGuan, "ptDaZao", &P::ptDaZao},
    {"btnTuJianGuan", 120, 400, &P::btnTuJianGuan, "ptTuJianGuan", &P::ptTuJianGuan},
    {"btnZhaoMu", 280, 330, &P::btnZhaoMu, "ptZhaoMu", &P::ptZhaoMu},
    {"btnWuJin", -260, 200, &P::btnWuJin},
    {"btnWuJinJinJie", -100, 240, &P::btnWuJinJinJie, "ptWuJinJinJie", &P::ptWuJinJinJie},
    {"btnPVP", 80, 220, &P::btnPVP, "ptPVP", &P::ptPVP},
    {"btnShenYuan", 260, 160, &P::btnShenYuan, "ptShenYuan", &P::ptShenYuan},
    {"btnFuBen", -240, 40, &P::btnFuBen, "ptFuBen", &P::ptFuBen},
    {"btnShop", -60, 60, &P::btnShop},
    {"btnShenGeShiLian", 120, 40, &P::btnShenGeShiLian, "ptShenGeShiLian", &P::ptShenGeShiLian},
    {"btnQunXingZanGe", 280, -20, &P::btnQunXingZanGe, "ptQunXingZanGe", &P::ptQunXingZanGe},
    {"btnShenHuaShiLian", -250, -120, &P::btnShenHuaShiLian, "ptShenHuaShiLian", &P::ptShenHuaShiLian},
    {"btnXueZhan", -70, -100, &P::btnXueZhan, "ptXueZhan", &P::ptXueZhan},
    {"btnXueZhanDianFeng", 110, -140, &P::btnXueZhanDianFeng, "ptXueZhanDianFeng", &P::ptXueZhanDianFeng},
    {"btnWeiMianZhan", 270, -200, &P::btnWeiMianZhan, "ptWeiMianZhan", &P::ptWeiMianZhan},
    {"btnJiTan", -230, -280, &P::btnJiTan, "ptJiTan", &P::ptJiTan},
    {"btnShouLingZhan", -40, -300, &P::btnShouLingZhan, "ptShouLingZhan", &P::ptShouLingZhan},
    {"btnMuShen", 150, -320, &P::btnMuShen},
};
// Stops the build when a building is added to one table and not to the other. It compares counts,
// not members, so a row's button still has to be matched by eye.
static_assert(std::size(kPlaces) == std::size(kButtons));

}  // namespace

Prefab::Node HomeCityPanel::Describe(bool withScene) {
  VEYRUN_HOTFIX(&HomeCityPanel::Describe, withScene);
  using namespace Prefab;
  std::vector<Node> buttons;
  for (const ButtonPlace& place : kPlaces) {
    // The sprite is the building's name plate, named as the building.
    Node button(place.name);
    // Dropping three characters removes the "btn" prefix, so "btnShop" takes the sprite "Shop". A
    // name without that prefix would lose letters of its own.
    button.At(place.x, place.y)
        .Add(Sprite(kAtlas, std::string(place.name).substr(3)).Size(150, 56))
        .Add(Button())
        .Bind(place.button);
    // The dot is a child of the button, placed relative to it, and starts hidden until a handler
    // finds its flag set.
    if (place.dot)
      button.Children({Node(place.dotName)
                           .At(64, 22)
                           .Inactive()
                           .Add(Sprite(kAtlas, "redPoint").Size(26, 26).Depth(2))
                           .Bind(place.dot)});
    buttons.push_back(std::move(button));
  }
  return Node("HomeCityPanel")
      .Add(Panel(0))
      .Add(Script<P>([withScene](P& panel) {
        panel.panelIdString = "HomeCityPanel";
        panel.intPanelId = PANEL_ID::HomeCityPanel;
        panel.useDestroyTween = false;
        // Carries the choice made at registration into the running panel: Start uses it to pick
        // the flat city or the scene, and ShowScene to do nothing in a flat build.
        panel.bl3d = withScene;
      }))
      .Children({
          // Behind the buttons: the flat city for builds without the scene, then the drag areas.
          Node("groupUIButton")
              .Inactive()
              .Bind(&P::groupUIButton)
              .Children({
                  Node("bgCity").Add(Sprite(kAtlas, "bgCity").Size(720, 1280)),
              }),
          Node("dragTop").At(0, 320).Add(Widget().Size(720, 640)).Add(BoxCollider({720, 640, 1}), &P::dragObjs),
          Node("dragBottom").At(0, -320).Add(Widget().Size(720, 640)).Add(BoxCollider({720, 640, 1}), &P::dragObjs),
          Node("groupBuild").Children(std::move(buttons)),
          Node("markers").Add(Script<NormalMapTrackingComponent>(), &P::normalMapTrackingComponent),
          HomeCityActiveCompont::Describe().At(-270, 480),
          // Above the main panel's tab bar.
          ChatSimpleComponent::Describe().At(-100, -470),
      });
}

void HomeCityPanel::Start() {
  VEYRUN_HOTFIX(&HomeCityPanel::Start, this);
  BasePanel::Start();
  // The callbacks below hold this tracked reference in place of a bare `this`, as they can be
  // called after the panel is gone; each checks it before use.
  Engine::Ref<HomeCityPanel> self(this);
  // The two areas share one handler, so a drag acts the same in the upper and lower half of the
  // screen.
  for (const Engine::Ref<Engine::Collider>& area : dragObjs) {
    Engine::Collider* collider = area.Get();
    if (!collider) continue;
    Ui::EventListener::Get(collider->gameObject())->onDrag = [self](Engine::GameObject* go, Engine::Vector2 delta) {
      if (HomeCityPanel* panel = self.Get()) panel->OnBtnDrag(go, delta);
    };
  }
  for (Member button : kButtons)
    BindClick((this->*button).Get(), [self](Engine::GameObject* clicked) {
      if (HomeCityPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  Subscribe(true);
  // Runs the handlers by hand once, so buttons and dots show what is already known without waiting
  // for the first response.
  Init();
  // Sent after Init, so a listener that looks at the panel finds its buttons and dots already set.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  ShowObject(groupUIButton, !bl3d);
  if (!bl3d) return;
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("HomeCityPanel: no 3D scene manager; the city shows without its scene and taps are ignored");
    return;
  }
  // Three outcomes: a living panel gets the root, even a null one, which OnSceneLoaded reports; a
  // closed panel with a root has the scene destroyed; a closed panel without a root leaves nothing
  // to do.
  scenes->CreateAsync(Scenes::HomeCityScene, [self](Engine::GameObject* root) {
    if (HomeCityPanel* panel = self.Get()) {
      panel->OnSceneLoaded(root);
    } else if (root) {
      // Closed while the scene loaded: the scene was this panel's request and nobody else removes it.
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::HomeCityScene);
    }
  });
}

// On failure `homeCityScene` stays empty, and that alone makes BtnClick, OnBtnDrag and ShowScene
// do nothing. The buttons and dots go on updating from events.
void HomeCityPanel::OnSceneLoaded(Engine::GameObject* root) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnSceneLoaded, this, root);
  HomeCityScene* scene = root ? root->GetComponent<HomeCityScene>() : nullptr;
  if (!scene) {
    Debug::LogError(root ? "HomeCityPanel: the scene object \"" + root->name() +
                               "\" has no HomeCityScene; taps are ignored"
                         : std::string("HomeCityPanel: the home city scene did not load; taps are ignored"));
    return;
  }
  homeCityScene = scene;
  // The markers need the scene's overlay camera, which is why they are initialised here and not in
  // Start.
  if (NormalMapTrackingComponent* markers = normalMapTrackingComponent.Get()) markers->Init(scene->overlayCamera.Get());
  // Loaded while the panel was hidden: the scene waits hidden too.
  if (!isActiveAndEnabled()) ShowScene(false);
}

void HomeCityPanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&HomeCityPanel::Subscribe, this, on);
  EventCenter& bus = EventCenter::instance();
  for (const Subscription& s : kSubscriptions) {
    CallBackFunctionWithObject listener = CallBackFunctionWithObject::Make(this, s.handler);
    // Removing before adding keeps a repeated Subscribe(true) from registering a handler twice,
    // which would run it twice per event. It relies on a callback made again from the same object
    // and method matching the one registered earlier.
    bus.RemoveListener(s.code, listener);
    if (on) bus.AddListener(s.code, listener);
  }
}

void HomeCityPanel::RemovePanel() {
  VEYRUN_HOTFIX(&HomeCityPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  Subscribe(false);
}

// Unsubscribes again for a panel destroyed without passing through RemovePanel. After RemovePanel
// the second pass finds nothing left to take off.
void HomeCityPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HomeCityPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Subscribe(false);
}

// Until the scene has loaded the reference is empty and this has no effect; OnSceneLoaded then
// applies the state the panel is in by that time.
void HomeCityPanel::OnEnable() {
  VEYRUN_HOTFIX(&HomeCityPanel::OnEnable, this);
  ShowScene(true);
}

void HomeCityPanel::OnDisable() {
  VEYRUN_HOTFIX(&HomeCityPanel::OnDisable, this);
  ShowScene(false);
}

void HomeCityPanel::ShowScene(bool shown) {
  VEYRUN_HOTFIX(&HomeCityPanel::ShowScene, this, shown);
  if (!bl3d) return;
  if (HomeCityScene* scene = homeCityScene.Get()) scene->gameObject()->SetActive(shown);
}

// OnRoleInfo and OnMainTask are left out because their work is covered: the three dots OnRoleInfo
// sets have their own handlers in this list, and UpdateBtn closes it. A new dot needs a call here
// as well as a row in the event table, or it stays hidden until its first event.
void HomeCityPanel::Init() {
  VEYRUN_HOTFIX(&HomeCityPanel::Init, this);
  const Payload none;
  UpdateChenLiePin(none);
  UpdateHeroTuJian(none);
  UpdateRoleHeroInfo(none);
  UpdateShenGeShiLian(none);
  UpdateQunXingZanGe(none);
  UpdateShenHuaShiLian(none);
  UpdateXueZhan(none);
  UpdateXueZhanDianFeng(none);
  UpdateShenYuan(none);
  UpdatePVP(none);
  UpdateFuBen(none);
  OnPackage(none);
  UpdateWeiMianZhan(none);
  UpdateJiTan(none);
  UpdateBossRaid(none);
  UpdateWuJinJinJie(none);
  UpdateBtn();
}

// Sets both states on each pass, so a building whose feature reads as closed again is hidden
// again. The dots are set without regard to the unlock.
void HomeCityPanel::UpdateBtn() {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateBtn, this);
  for (const Gate& gate : kGates) {
    const bool open = Unlocked(gate.panel);
    ShowObject(this->*gate.button, open);
    if (gate.alongside) ShowObject(this->*gate.alongside, open);
  }
}

void HomeCityPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HomeCityPanel::BtnClick, this, btn);
  // `playing` belongs to the class, not to one scene, so it can be read before a scene exists. A
  // tap made while it is set is dropped, not kept for later.
  if (HomeCityScene::playing || !btn) return;
  // The scene is told the object's name, such as "btnShop", so the names in kPlaces must be ones
  // it recognises.
  if (HomeCityScene* scene = homeCityScene.Get()) scene->OnClick(btn->name());
}

// A toolkit delta of (5, -3) reaches the scene as (-5, 3, 0). Unlike a tap, a drag is not held
// back here by `playing`.
void HomeCityPanel::OnBtnDrag(Engine::GameObject* dragObj, Engine::Vector2 delta) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnBtnDrag, this, dragObj, delta);
  // The scene's own drags are previous minus current: the toolkit's delta is the other way round.
  if (HomeCityScene* scene = homeCityScene.Get()) scene->OnDrag(Engine::Vector3(-delta.x, -delta.y, 0));
}

// As in the other dot handlers, the payload goes unread and the dot copies a RedPointManager flag.
// The flag must therefore be up to date before the event reaches this panel.
void HomeCityPanel::UpdateChenLiePin(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateChenLiePin, this, payload);
  ShowObject(ptChenLieGuan, Dots().blChenLiePin);
}

void HomeCityPanel::UpdateHeroTuJian(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateHeroTuJian, this, payload);
  ShowObject(ptTuJianGuan, Dots().blTuJianHero);
  // UpdateQunXingZanGe sets this dot from the same flag, so the order in which the two responses
  // arrive does not matter.
  ShowObject(ptQunXingZanGe, Dots().blQunXingZanGe);
}

void HomeCityPanel::UpdateRoleHeroInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateRoleHeroInfo, this, payload);
  ShowObject(ptTuJianGuan, Dots().blTuJianHero);
}

void HomeCityPanel::UpdateShenGeShiLian(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateShenGeShiLian, this, payload);
  ShowObject(ptShenGeShiLian, Dots().blShenGeShiLian);
}

void HomeCityPanel::UpdateQunXingZanGe(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateQunXingZanGe, this, payload);
  ShowObject(ptQunXingZanGe, Dots().blQunXingZanGe);
}

void HomeCityPanel::UpdateShenHuaShiLian(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateShenHuaShiLian, this, payload);
  ShowObject(ptShenHuaShiLian, Dots().blShenHuaShiLian);
}

void HomeCityPanel::UpdateXueZhan(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateXueZhan, this, payload);
  // Either flag is enough. The dot goes out when both are clear, so settling one of two open
  // matters leaves it lit.
  ShowObject(ptXueZhan, Dots().blXueZhanBuZhen || Dots().blXueZhan);
}

void HomeCityPanel::UpdateXueZhanDianFeng(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateXueZhanDianFeng, this, payload);
  // The two flags are joined here because the two responses subscribed to this handler share one
  // dot.
  ShowObject(ptXueZhanDianFeng, Dots().blXueZhanBiWu || Dots().blXueZhanEmail);
}

void HomeCityPanel::UpdateShenYuan(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateShenYuan, this, payload);
  ShowObject(ptShenYuan, Dots().blShenYuanCanZhan || Dots().blShenYuanEveryday);
}

void HomeCityPanel::UpdatePVP(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdatePVP, this, payload);
  ShowObject(ptPVP, Dots().blPVP);
}

void HomeCityPanel::UpdateFuBen(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateFuBen, this, payload);
  ShowObject(ptFuBen, Dots().blEveryDayFuBen);
}

// One package response refreshes three dots at once. The third is also set by UpdateChenLiePin,
// from the same flag.
void HomeCityPanel::OnPackage(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnPackage, this, payload);
  ShowObject(ptZhaoMu, Dots().blZhaoMu);
  ShowObject(ptDaZao, Dots().blDaZao);
  ShowObject(ptChenLieGuan, Dots().blChenLiePin);
}

void HomeCityPanel::UpdateWeiMianZhan(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateWeiMianZhan, this, payload);
  const RedPointManager& d = Dots();
  // Any of the five flags lights the dot. A further reason to light it has to join this
  // expression; a separate ShowObject call would overwrite the result.
  ShowObject(ptWeiMianZhan, d.blWeiMianZhanEmail || d.blWeiMianZhanBiWu || d.blWeiMianZhanBaoMing ||
                                d.blWeiMianZhanDailyReward || d.blWeiMianZhanDuanWeiReward);
}

void HomeCityPanel::UpdateJiTan(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateJiTan, this, payload);
  ShowObject(ptJiTan, Dots().blJiTan);
}

// All four subscribed events lead to the same full reading of three flags, so it makes no
// difference which one arrived.
void HomeCityPanel::UpdateBossRaid(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateBossRaid, this, payload);
  const RedPointManager& d = Dots();
  ShowObject(ptShouLingZhan, d.blShouLingZhan || d.blShouLingZhanBoss || d.blShouLingZhanEmail);
}

void HomeCityPanel::UpdateWuJinJinJie(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::UpdateWuJinJinJie, this, payload);
  ShowObject(ptWuJinJinJie, Dots().blWuJinJinJie);
}

void HomeCityPanel::OnRoleInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnRoleInfo, this, payload);
  // A role update can change what is unlocked, so the buttons are gone over before the three dots.
  UpdateBtn();
  ShowObject(ptPVP, Dots().blPVP);
  ShowObject(ptChenLieGuan, Dots().blChenLiePin);
  ShowObject(ptJiTan, Dots().blJiTan);
}

void HomeCityPanel::OnMainTask(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnMainTask, this, payload);
  // Rechecks the unlocks alone; the dots wait for their own events.
  UpdateBtn();
}

void HomeCityPanel::OnMainModelHide(const Payload& payload) {
  VEYRUN_HOTFIX(&HomeCityPanel::OnMainModelHide, this, payload);
  // Acts on a payload that is a bool and false. An empty payload, another type or true is ignored,
  // and the type is tested first so that AsBool is not asked of something else.
  if (payload.IsBool() && !payload.AsBool()) GuideSeam::Get().ForceStart();
}

}  // namespace Veyrun
