/*
 * Lets the player look at a race type's stage, level and reward, either in the tabbed list with
 * its single detail cell or in the dialog for one type. The list keeps the chosen type in
 * nowShowType, and its ShowView pushes that type into the cell through Create and refreshes the
 * tabs. Cell and dialog both look up a record and a stage row in Create, then draw from them in
 * ShowView. All three classes listen for RESPONSE_ShenGeShiLian from Start until OnDestroy.
 * Countdowns for closed types are rewritten in Update.
 */
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/TrialTypeTabs.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using C = ShenGeShiLianListCell;
using P = ShenGeShiLianListPanel;
using E = ShenGeShiLianEnterPanel;
using R = ShenGeShiLianRules;

ShenGeShiLianModel* Model() { return ModelOf(&ModelSet::shenGeShiLianModel); }

// With a model this is the model's own answer for the type. Without one the caller gets a new
// record that carries only the type, so code such as the tab check in ShowView can read a field
// without testing for a model first.
std::shared_ptr<ShenGeShiLianVo> Record(int32_t type) {
  ShenGeShiLianModel* model = Model();
  if (model) return model->GetShenGeShiLianVo(type);
  auto empty = std::make_shared<ShenGeShiLianVo>();
  empty->type = type;
  return empty;
}

// A label that is unbound or already destroyed is skipped silently.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Title and restriction keep their text for a type outside 1 to 4.
void SetTypeText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (!text.empty()) SetText(label, std::move(text));
}

// Picks the table row to display for a record, counting a null record as progress 0. The result
// can be null, which is logged with the caller's name from who; callers then show an empty reward
// list. The logged level is the next one to clear: progress 7 is reported as level 8. It is
// widened to 64 bits before adding 1, so the largest 32-bit progress cannot overflow.
const StaticShenGeShiLianVo* Stage(int32_t type, const ShenGeShiLianVo* vo, const char* who) {
  const StaticShenGeShiLianVo* row = R::StageToShow(type, vo ? vo->progress : 0);
  if (!row)
    Engine::Debug::LogError(std::string(who) + ": race type " + std::to_string(type) + " has no stage row at level " +
                            std::to_string(vo ? int64_t{vo->progress} + 1 : 1) + " nor below; no stage is shown");
  return row;
}

// The fields come in as member pointers of the list cell, so this helper serves that class only
// and the enter dialog builds its own row. The slots get no position of their own here.
Prefab::Node RewardRow(std::vector<Engine::Ref<DropItem>> C::*cellsField, Engine::Ref<Ui::Widget> C::*fitField,
                       int count) {
  using namespace Prefab;
  Node row = Node("fitWidget").At(0, -120).Add(Widget().Size(300, 110), fitField);
  std::vector<Node> slots;
  for (int i = 0; i < count; ++i) {
    slots.push_back(DropItem::Describe("dropItem" + std::to_string(i)));
    // The bound name has to equal the name given to DropItem::Describe just above, and the binding
    // order becomes the index in the cell list.
    row.BindAt("dropItem" + std::to_string(i), cellsField);
  }
  row.Children(std::move(slots));
  return row;
}

Prefab::Node ButtonNode(const char* name, float x, float y, const char* text) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(3))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Children({Node("Label").Add(Label(text).Depth(4))}));
}

}  // namespace

// The cell.

void ShenGeShiLianListCell::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianListCell::Start, this);
  // The click callback tracks the cell instead of holding this, so it does nothing once the cell
  // is destroyed.
  Engine::Ref<C> self(this);
  BindClick(btnEnter.Get(), [self](Engine::GameObject* clicked) {
    if (C* c = self.Get()) c->BtnClick(clicked);
  });
  // Nothing is drawn in Start; the cell stays as built until Create gives it a type.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &C::ShowView));
  listening_ = true;
}

void ShenGeShiLianListCell::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianListCell::OnDestroy, this);
  // Skipped when Start never ran, because then no listener was added.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenGeShiLian,
                                           CallBackFunctionWithObject::Make(this, &C::ShowView));
  listening_ = false;
}

// Points the cell at a type. The list calls this again on every selection and every response, so
// the one cell is reused for all types and its record and stage row are looked up anew each time.
void ShenGeShiLianListCell::Create(int32_t t) {
  VEYRUN_HOTFIX(&ShenGeShiLianListCell::Create, this, t);
  // Has to come first, since the lines below read the member type and not the argument.
  TrialListCells::ShowType(*this, t);
  shenGeShiLianVo = Record(type);
  staticShenGeShiLianVo = Stage(type, shenGeShiLianVo.get(), "ShenGeShiLianListCell");
  ShowView();
}

// Redraws from the record and stage row that Create stored. It does not choose a stage again, so a
// changed stage appears only after another Create.
void ShenGeShiLianListCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianListCell::ShowView, this, unused);
  // The model entry is updated in place before the response is raised.
  SetTypeText(txtTitle, R::Title(type));
  SetTypeText(txtLimit, R::LimitText(type));
  // Shows the next level to clear: progress 0 gives 1 and progress 12 gives 13. A missing record
  // counts as progress 0.
  SetText(txtMaxLevel, std::to_string(int64_t{shenGeShiLianVo ? shenGeShiLianVo->progress : 0} + 1));
  // Without a stage row an empty list goes through the same call, so there is no separate path for
  // the empty case.
  TrialListCells::ShowRewards(
      *this, staticShenGeShiLianVo ? ChenLiePinAttTool::GetDrops(staticShenGeShiLianVo->boxReward, R::kBoxRewardUp)
                                   : std::vector<DropVo>{});
}

void ShenGeShiLianListCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenGeShiLianListCell::BtnClick, this, button);
  // The null test is needed as well: a null button would otherwise equal an unbound btnEnter.
  if (!button || button != btnEnter.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel is created asynchronously. The local shared pointer keeps this record alive until
  // then, and the challenge opens for the type that was clicked even if the cell has been switched
  // or destroyed meanwhile.
  std::shared_ptr<ShenGeShiLianVo> record = shenGeShiLianVo;
  ui->CreateAsync(PANEL_ID::ShenGeShiLianChallengePanel, [record](Engine::GameObject* go) {
    if (auto* challenge = go ? go->GetComponent<ShenGeShiLianChallengePanel>() : nullptr) challenge->Create(record);
  });
}

// The list.

Prefab::Node ShenGeShiLianListPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs = TrialTypeTabs::TabNodes();
  Node cellNode = Node("cell").At(300, 0).Add(Script<C>(), &P::cell);
  std::vector<Node> cellChildren;
  // Backgrounds are bound in type order, so objBgs[t - 1] belongs to type t.
  for (int t = 1; t <= kTypes; ++t) {
    cellChildren.push_back(Node("objBg" + std::to_string(t)).Add(Sprite().Size(460, 600).Depth(1)));
    cellNode.BindAt("objBg" + std::to_string(t), &C::objBgs);
  }
  cellChildren.push_back(Node("txtTitle").At(0, 250).Add(Label().Size(300, 40).FontSize(30).Depth(3), &C::txtTitle));
  cellChildren.push_back(Node("txtLimit").At(0, 200).Add(Label().Size(360, 30).FontSize(22).Depth(3), &C::txtLimit));
  cellChildren.push_back(
      Node("txtMaxLevel").At(0, 80).Add(Label().Size(200, 40).FontSize(30).Depth(3), &C::txtMaxLevel));
  cellChildren.push_back(RewardRow(&C::dropItems, &C::fitWidget, C::kRewardCells));
  cellChildren.push_back(ButtonNode("btnEnter", 0, -250, "进入").Bind(&C::btnEnter));
  cellNode.Children(std::move(cellChildren));
  return TrialTypeTabs::BindFields<P>(Node("ShenGeShiLianListPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
           panel.panelIdString = "ShenGeShiLianListPanel";
           panel.intPanelId = PANEL_ID::ShenGeShiLianListPanel;
           panel.useDestroyTween = false;
         })))
      .Children({
          Node("BtnClose").At(580, 320).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 280).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          std::move(cellNode),
          ButtonNode("btnRanking", -560, -300, "排行").Bind(&P::btnRanking),
          ButtonNode("btnBox", -380, -300, "每日奖励").Bind(&P::btnBox),
          ButtonNode("btnMap", -200, -300, "试炼地图").Bind(&P::btnMap),
      });
}

void ShenGeShiLianListPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::Start, this);
  BasePanel::Start();
  TrialTypeTabs::Hook(*this);
  // This handler and the two after it capture nothing, so they need no tracked reference to the
  // panel.
  BindClick(btnRanking.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::RankingShenGePanel);
  });
  BindClick(btnBox.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ShenGeShiLianDailyBoxPanel);
  });
  // The route into the walkable map: its hub, whose entrances lead on to each type's stages.
  BindClick(btnMap.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ShenGeShiLianPanel);
  });
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  ShenGeShiLianModel* model = Model();
  // Without a model no tab is chosen here and nowShowType stays at its initial 1.
  if (model) TrialTypeTabs::SelectFirstOpen(*this, model->vos);
  bus.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // Paired with the false sent in OnDestroy. An exit path that skipped OnDestroy would leave the
  // hide request standing.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(true));
  if (model) model->SetClickTip();
}

void ShenGeShiLianListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  if (listening_)
    bus.RemoveListener(Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = false;
  // Sent whether or not the listener was added, unlike the removal above.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload::Of(false));
  BasePanel::OnDestroy();
}

// The tab index is used directly as the race type, so tabs have to be numbered from 1. It is
// stored first because ShowView reads nowShowType.
void ShenGeShiLianListPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::OnSelect, this, index);
  nowShowType = index;
  ShowView();
}

void ShenGeShiLianListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::ShowView, this, unused);
  // The detail cell follows the selected type only, while the call below covers the tabs of all
  // types.
  if (ShenGeShiLianListCell* detail = cell.Get()) detail->Create(nowShowType);
  ShenGeShiLianModel* model = Model();
  // The two lambdas answer per type: whether it is open, and when its countdown ends. With no
  // model the target time is 0.
  TrialTypeTabs::Show(
      TrialTypeTabs::FieldsOf(*this), [](int32_t n) { return Record(n)->open; },
      [model](int32_t n) { return model ? model->GetTargetTime(n) : 0; });
}

void ShenGeShiLianListPanel::Update() {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::Update, this);
  // Only the countdown texts are renewed per frame; open states and target times change in
  // ShowView.
  TrialTypeTabs::ShowCountdowns(TrialTypeTabs::FieldsOf(*this), &P::GetTargetTimeString);
}

// A click on a closed tab only produces a tip with its countdown. nowShowType stays as it is, so
// the detail cell keeps its type.
void ShenGeShiLianListPanel::OnDisableClick(int32_t index) {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::OnDisableClick, this, index);
  TrialTypeTabs::TipCountdown(TrialTypeTabs::FieldsOf(*this), index);
}

// Static, so that Update can pass its address as a plain function.
std::string ShenGeShiLianListPanel::GetTargetTimeString(int32_t targetTime) {
  VEYRUN_HOTFIX(&ShenGeShiLianListPanel::GetTargetTimeString, targetTime);
  return R::GetTargetTimeString(targetTime);
}

// The enter dialog.

Prefab::Node ShenGeShiLianEnterPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::Describe);
  using namespace Prefab;
  Node rewards = Node("fitWidget").At(0, -60).Add(Widget().Size(300, 110), &E::fitWidget);
  std::vector<Node> slots;
  // The names tie each slot to its binding, and dropItems is filled in slot order.
  for (int i = 0; i < kRewardCells; ++i) {
    slots.push_back(DropItem::Describe("dropItem" + std::to_string(i)));
    rewards.BindAt("dropItem" + std::to_string(i), &E::dropItems);
  }
  rewards.Children(std::move(slots));
  return Node("ShenGeShiLianEnterPanel")
      .Add(Panel(0))
      .Add(Script<E>([](E& panel) {
        panel.panelIdString = "ShenGeShiLianEnterPanel";
        panel.intPanelId = PANEL_ID::ShenGeShiLianEnterPanel;
      }))
      .Children({
          Node("BtnClose").At(280, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(600, 680)),
          Node("txtTitle").At(0, 250).Add(Label().Size(300, 40).FontSize(30).Depth(2), &E::txtTitle),
          Node("txtMaxLevel").At(0, 120).Add(Label().Size(200, 40).FontSize(30).Depth(2), &E::txtMaxLevel),
          std::move(rewards),
          Node("objCountDown")
              .At(0, -240)
              .Bind(&E::objCountDown)
              .Children({Node("txtCountDown").Add(Label().Size(300, 30).Depth(3), &E::txtCountDown)}),
          ButtonNode("btnEnter", 0, -240, "进入").Bind(&E::btnEnter),
      });
}

void ShenGeShiLianEnterPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::Start, this);
  BasePanel::Start();
  // Tracked for the same reason as in the cell: the click may come after the dialog is gone.
  Engine::Ref<E> self(this);
  BindClick(btnEnter.Get(), [self](Engine::GameObject* clicked) {
    if (E* panel = self.Get()) panel->BtnClick(clicked);
  });
  // From here on a response can reach ShowView before Create has run; the record check there
  // covers that case.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &E::ShowView));
  listening_ = true;
}

void ShenGeShiLianEnterPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::OnDestroy, this);
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenGeShiLian,
                                           CallBackFunctionWithObject::Make(this, &E::ShowView));
  listening_ = false;
  // guideBtns is shared by the whole UI, so only the entry this dialog added is taken out, found
  // by comparing objects. An open type's dialog never added one and skips this.
  if (Engine::GameObject* allowed = allowedClose_.Get()) {
    auto& allow = Ui::EventListener::guideBtns;
    std::erase_if(allow, [allowed](const Engine::Ref<Engine::GameObject>& ref) { return ref.Get() == allowed; });
  }
  BasePanel::OnDestroy();
}

// Binds the dialog to a type and handles the tutorial before drawing: an open type moves the guide
// on, a closed one makes sure the player can leave.
void ShenGeShiLianEnterPanel::Create(int32_t t) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::Create, this, t);
  type = t;
  shenGeShiLianVo = Record(type);
  staticShenGeShiLianVo = Stage(type, shenGeShiLianVo.get(), "ShenGeShiLianEnterPanel");
  if (shenGeShiLianVo->open) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::GuideContinue, Payload(R::kGuideStep));
  } else if (!btnCloseBgs.empty() && btnCloseBgs.front().Get() && !allowedClose_.Get()) {
    // A closed type's dialog can still be closed while the tutorial blocks other clicks.
    allowedClose_ = btnCloseBgs.front();
    // Remembering the button serves twice: a second Create finds allowedClose_ set and adds no
    // duplicate, and OnDestroy knows which entry to remove.
    Ui::EventListener::guideBtns.push_back(allowedClose_);
  }
  ShowView();
}

void ShenGeShiLianEnterPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::ShowView, this, unused);
  // A null record means Create has not run yet, so there is no type to draw.
  if (!shenGeShiLianVo) return;
  shenGeShiLianVo = Record(type);  // an entry the model lacked at Create may have come since
  SetTypeText(txtTitle, R::Title(type));
  SetText(txtMaxLevel, std::to_string(shenGeShiLianVo->progress + 1));
  // The stage's own reward here, without the exhibit bonus.
  TrialListCells::ShowRewards(staticShenGeShiLianVo ? staticShenGeShiLianVo->boxReward : std::vector<DropVo>{},
                              dropItems, fitWidget);
  const bool open = shenGeShiLianVo->open;
  // Button and countdown share one position, so they are shown in turn: the button for an open
  // type, the countdown for a closed one.
  ShowObject(btnEnter, open);
  ShowObject(objCountDown, !open);
  if (!open)
    if (ShenGeShiLianModel* model = Model()) targetTime = model->GetTargetTime(type);
}

void ShenGeShiLianEnterPanel::Update() {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::Update, this);
  Engine::GameObject* countdown = objCountDown.Get();
  // Checks the whole hierarchy, so no text is formatted while the countdown or any parent is
  // hidden. That also means targetTime is read only for a closed type, the case in which ShowView
  // sets it.
  if (countdown && countdown->activeInHierarchy()) SetText(txtCountDown, R::GetTargetTimeString(targetTime));
}

void ShenGeShiLianEnterPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenGeShiLianEnterPanel::BtnClick, this, button);
  if (!button || button != btnEnter.Get()) return;
  // Copied before closing, so that nothing after ClosePanel reads a member of the panel. The map
  // change is announced last, once the dialog has been told to close.
  const int32_t t = type;
  ClosePanel(this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShenGeShiLianMapChange, Payload(t));
}

}  // namespace Veyrun
