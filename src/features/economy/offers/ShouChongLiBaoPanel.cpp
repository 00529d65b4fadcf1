/*
 * Draws the current newbie pack and keeps its countdown and buttons in step with the pay model.
 * Start binds the buttons, draws once, begins listening for recharge answers and closing panels,
 * then asks for the hero scene; OnDestroy undoes the listening and the scene. A recharge answer
 * runs the same redraw, which sets nowStaticChongZhiVo for the buy button and targetTime for the
 * label that Update writes. A closing reward panel finishes the shown pack's entrance tween, and
 * closes the screen once listenClose is set.
 */
#include "features/economy/offers/ShouChongLiBaoPanel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "exploration/ui/ShouChongLiBaoButton.h"
#include "features/economy/offers/ShouChongLiBaoScene.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using P = ShouChongLiBaoPanel;
using Engine::Debug;

// The order must follow the pack ids, because OnChongZhi indexes this array by a pack's distance
// from the first id.
constexpr std::array<Engine::Ref<Engine::GameObject> P::*, 4> kPackObjects = {&P::obj1, &P::obj2, &P::obj3, &P::obj4};

// Server time in milliseconds, or 0 while there is no data pool.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Null when the tables, the hero pool or the row is missing; the callers log it and go without the
// hero.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

const StaticChongZhiVo* PackRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* pool = tables ? tables->staticChongZhiPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// The field bound here is what BtnClick later compares the clicked object with, so a button bound
// to the wrong field runs the wrong action.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(200, 80)).Add(BoxCollider({200, 80, 0})).Add(Prefab::Button()).Bind(field));
}

}  // namespace

Prefab::Node ShouChongLiBaoPanel::Describe() {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::Describe);
  using namespace Prefab;
  Node items = Node("itemWidget").At(0, -200);
  items.Add(Widget().Size(600, 120), &P::itemWidget);
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // The same name goes to the cell and to BindAt, which finds the cell by it; the two must stay
    // equal for dropItems to be filled.
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));
  std::vector<Node> children;
  children.push_back(
      std::move(Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs)));
  // The first pack's art stands still; the later ones come in with a tween.
  children.push_back(std::move(Node("obj1").Add(Sprite().Size(680, 400)).Bind(&P::obj1)));
  const std::array<Engine::Ref<Engine::GameObject> P::*, 3> later = {&P::obj2, &P::obj3, &P::obj4};
  // Node names start at obj2: i = 0 gives "obj2" and binds P::obj2, i = 2 gives "obj4". The tween
  // sits on the child "art", which is why OnPnClose searches the children for it.
  for (size_t i = 0; i < later.size(); ++i)
    children.push_back(
        std::move(Node("obj" + std::to_string(i + 2))
                      .Add(Sprite().Size(680, 400))
                      .Bind(later[i])
                      .Children({Node("art").Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.5f))})));
  children.push_back(std::move(items));
  children.push_back(std::move(Node("txtCountDown").At(0, -80).Add(Label().Size(300, 40), &P::txtCountDown)));
  children.push_back(std::move(Node("txtPrice").At(0, -330).Add(Label().Size(160, 40), &P::txtPrice)));
  children.push_back(ButtonNode("btnChongZhi", 0, -400, &P::btnChongZhi));
  children.push_back(ButtonNode("btnTuJian", -260, 300, &P::btnTuJian));
  children.push_back(ButtonNode("btnTuJian2", 260, 300, &P::btnTuJian2));
  return std::move(Node("ShouChongLiBaoPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "ShouChongLiBaoPanel";
                         panel.intPanelId = P::kPanelId;
                         panel.useDestroyTween = false;
                       }))
                       .Children(std::move(children)));
}

// Adds or removes both listeners together. A repeated call with the same value does nothing, so
// OnDestroy may call it even if Start never ran.
void ShouChongLiBaoPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  // Removal gets freshly made callbacks, not the ones that were added, so it relies on the event
  // center matching them by object and method.
  auto recharge = CallBackFunctionWithObject::Make(this, &P::OnChongZhi);
  auto closed = CallBackFunctionWithObject::Make(this, &P::OnPnClose);
  EventCenter& events = EventCenter::instance();
  if (on) {
    events.AddListener(Opcodes::RESPONSE_CHONGZHI, recharge);
    events.AddListener(GameEventTypeDefine::PnClose, closed);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_CHONGZHI, recharge);
    events.RemoveListener(GameEventTypeDefine::PnClose, closed);
  }
}

void ShouChongLiBaoPanel::Start() {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::Start, this);
  BasePanel::Start();
  // The callbacks hold a tracked reference instead of this, and check it when they run, since a
  // click or a loaded scene can arrive after the panel is gone.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnChongZhi.Get(), btnTuJian.Get(), btnTuJian2.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // The first draw is a direct call, as no recharge answer need come while the screen is open.
  OnChongZhi();
  Listen(true);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) return;
  scenes->CreateAsync(Scenes::ShouChongLiBaoScene, [self](Engine::GameObject* go) {
    P* panel = self.Get();
    auto* shown = go ? go->GetComponent<ShouChongLiBaoScene>() : nullptr;
    if (!panel || !shown) return;
    panel->scene = Engine::Ref<ShouChongLiBaoScene>(shown);
    // heroId is read when the scene arrives, not when it was asked for, so a value set after Start
    // but before that moment still counts.
    const StaticHeroVo* hero = HeroRow(panel->heroId);
    if (!hero) {
      Debug::LogError("ShouChongLiBaoPanel: hero " + std::to_string(panel->heroId) + " has no row; no hero is shown");
      return;
    }
    shown->Create(*hero);
  });
}

void ShouChongLiBaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ShouChongLiBaoScene);
}

void ShouChongLiBaoPanel::Update() {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::Update, this);
  // The text is worked out from targetTime on each call, so a redraw that moves targetTime
  // corrects the label without further steps.
  if (Ui::Label* countDown = txtCountDown.Get()) countDown->text = AITool::GetCountDownString5(targetTime);
}

// The payload is ignored and the pay model is read instead, so the model must already hold the new
// purchase when the event is raised. All pack objects are hidden first; the early returns below
// therefore leave no pack on screen.
void ShouChongLiBaoPanel::OnChongZhi(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::OnChongZhi, this, unused);
  for (auto field : kPackObjects) ShowObject(this->*field, false);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) {
    Debug::LogError("ShouChongLiBaoPanel: no recharge model; no pack is shown");
    return;
  }
  const std::optional<int32_t> current = NewbiePacks::Current(*pay);
  if (!current) {
    listenClose = true;
    return;
  }
  const StaticChongZhiVo* row = PackRow(*current);
  if (!row) {
    // This runs again on each recharge answer, so a missing row is logged once per pack id.
    if (std::find(loggedMissing_.begin(), loggedMissing_.end(), *current) == loggedMissing_.end()) {
      loggedMissing_.push_back(*current);
      Debug::LogError("ShouChongLiBaoPanel: pack " + std::to_string(*current) +
                      " has no row in Config/ChongZhi; it is not shown");
    }
    // With no pack held, a tap on the buy button does nothing.
    nowStaticChongZhiVo = nullptr;
    return;
  }
  // The id becomes an index by its distance from the first one: with ids 17 to 20, pack 19 gives
  // 19 - 17 = 2, which is obj3.
  ShowObject(this->*kPackObjects[static_cast<size_t>(*current - NewbiePacks::kIds[0])], true);
  // A copy of the row, shared so that a confirm still loading keeps its pack when a later redraw
  // replaces this pointer.
  nowStaticChongZhiVo = std::make_shared<const StaticChongZhiVo>(*row);
  std::vector<IDropItem*> cells;
  for (const Engine::Ref<DropItem>& cell : dropItems)
    if (DropItem* item = cell.Get()) cells.push_back(item);
  // Returns the widgets to lay out, and the row is centred on those, so a pack with few rewards
  // does not sit to one side.
  const UITool::Widgets shown = DropVo::InitDropItemList(nowStaticChongZhiVo->extraReward, cells);
  UITool::SetWidgetCenter(itemWidget.Get(), shown, true, 0);
  if (Ui::Label* price = txtPrice.Get()) price->text = std::to_string(nowStaticChongZhiVo->rmb);
  if (const std::optional<int64_t> opened = NewbiePacks::OpenedAt(*pay, *current)) {
    // An offer opened at 1,000,000 ends at 1,000,000 + 86,400,000 = 87,400,000 ms. Returning here
    // keeps an already open offer from being requested again.
    targetTime = *opened + NewbiePacks::kOfferMs;
    return;
  }
  // Shown before its offer opened: the full 24 hours, and the server is asked to open it.
  targetTime = Now() + NewbiePacks::kOfferMs;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("ShouChongLiBaoPanel: no entry object; the offer of pack " + std::to_string(*current) +
                    " is not opened");
    return;
  }
  ShouChongPacket packet;
  // The first-charge claim travels in the same packet type; oprate tells the two requests apart,
  // and id names the pack whose offer is to open.
  packet.oprate = ShouChongPacket::SHOUCHONGLIBAO;
  packet.id = *current;
  main->Send(packet);
}

// The event reports closing panels of many kinds. A payload of another type, an empty reference or
// a panel that is not a GetRewardPanel ends here, since the cast of a null pointer is null too.
void ShouChongLiBaoPanel::OnPnClose(const Payload& closed) {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::OnPnClose, this, closed);
  const auto* ref = closed.As<Engine::Ref<BasePanel>>();
  BasePanel* panel = ref ? ref->Get() : nullptr;
  if (!dynamic_cast<GetRewardPanel*>(panel)) return;
  if (listenClose) ClosePanel(this);
  // The later pack object wins when several are shown.
  Engine::GameObject* shown = nullptr;
  // obj1 is left out because its node carries no tween.
  for (auto field : {&P::obj2, &P::obj3, &P::obj4})
    if (Engine::GameObject* object = (this->*field).Get(); object && object->activeSelf()) shown = object;
  if (!shown) return;
  for (Ui::Tweener* tween : shown->GetComponentsInChildren<Ui::Tweener>(true)) tween->Finish();
}

// Buttons are told apart by object identity, and an unknown object is ignored. Both codex buttons
// lead to the same page.
void ShouChongLiBaoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShouChongLiBaoPanel::BtnClick, this, btn);
  if (!btn) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (btn == btnTuJian.Get() || btn == btnTuJian2.Get()) {
    const StaticHeroVo* hero = HeroRow(heroId);
    if (!hero) {
      Debug::LogError("ShouChongLiBaoPanel: hero " + std::to_string(heroId) + " has no row; no codex page");
      return;
    }
    // The row pointer is kept until the page has loaded, so the table entry must stay valid that
    // long. The page is reached through an interface, and nothing is filled in if the load gives
    // no object.
    ui->CreateAsync(
        PANEL_ID::HuoBanTuJianPanel,
        [hero](Engine::GameObject* go) {
          if (auto* page = go ? go->GetComponent<IHeroAlbumTarget>() : nullptr) page->Create(hero, nullptr, false);
        },
        false, nowLayer);
  } else if (btn == btnChongZhi.Get()) {
    // An offer whose time ran out still goes to the confirm: only the server decides.
    std::shared_ptr<const StaticChongZhiVo> pack = nowStaticChongZhiVo;
    if (!pack) return;
    // The callback owns a share of the tapped pack, so the confirm shows that one even if a
    // recharge answer moves the panel to the next pack meanwhile.
    ui->CreateAsync(PANEL_ID::ShouChongLiBaoConfirmPanel, [pack](Engine::GameObject* go) {
      if (auto* confirm = go ? go->GetComponent<ShouChongLiBaoConfirmPanel>() : nullptr) confirm->Create(*pack);
    });
  }
}

}  // namespace Veyrun
