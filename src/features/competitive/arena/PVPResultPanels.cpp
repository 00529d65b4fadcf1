/*
 * Builds and fills the arena's outcome screens: the win and fail screens after a battle, the
 * season settlement screen, and the list of tiers with its row cell. Each screen has a static
 * Describe that lays out the nodes and binds them to fields, and a Start that fills those fields
 * from the models. The win and fail screens share their layout and score line through
 * PVPResultPanel, and compare the role's present score with PVPPanel::lastJiFen, which therefore
 * has to be set before the battle changes the score. The season screen takes its old score from
 * PVPModel instead and steps through two pages before it claims. Tier icons, levels and names come
 * from ArenaParts::TierOf, whose result is tested for null before it is read.
 */
#include "features/competitive/arena/PVPResultPanels.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/arena/PVPPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using ArenaParts::SetSprite;
using ArenaParts::SetText;

// Both DropRow and DuanWeiCell build and bind this many cells, named dropItem0 to dropItem3, so
// the count and the names have to stay in step.
constexpr int kRewardCells = 4;
// This and the next value are payloads of the ChangeMainPanel event, sent when the fail screen
// leads to a main tab instead of opening a panel.
constexpr int32_t kHeroListTab = 3;
constexpr int32_t kFormationTab = 4;

// Reads the role's score afresh at each call, so two calls can differ if the role data changed in
// between. Without role data it gives 0, which callers can't tell from a real score of 0.
int32_t Score() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->jjJifen : 0;
}

// Turns the bound references into plain pointers for DropVo::InitDropItemList and drops the
// unresolved ones, so the result can be shorter than the field. The pointers don't own the cells
// and are meant for immediate use, not for keeping.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& refs) {
  std::vector<IDropItem*> cells;
  for (const auto& ref : refs)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  return cells;
}

// Same conversion for widgets: order is kept and unresolved references are left out, so
// SetWidgetCenter gets no null entry.
std::vector<Ui::Widget*> Widgets(const std::vector<Engine::Ref<Ui::Widget>>& refs) {
  std::vector<Ui::Widget*> out;
  for (const auto& ref : refs)
    if (Ui::Widget* w = ref.Get()) out.push_back(w);
  return out;
}

// Reward cells under a widget bound to `field`, and the widget to `row`.
template <class Owner>
Prefab::Node DropRow(const char* name, float y, std::vector<Engine::Ref<DropItem>> Owner::*field,
                     Engine::Ref<Ui::Widget> Owner::*row) {
  using namespace Prefab;
  Node node = std::move(Node(name).At(0, y).Add(Widget().Size(400, 100), row));
  std::vector<Node> cells;
  // Binding goes by child name, so the string given to BindAt must equal the one
  // DropItem::Describe gets. Running i upwards also makes the field's order follow the cell
  // numbers.
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string cell = "dropItem" + std::to_string(i);
    node.BindAt(cell, field);
    cells.push_back(DropItem::Describe(cell));
  }
  node.Children(std::move(cells));
  return node;
}

// Owner is the class whose field receives the label, so one helper serves all the screens here and
// a field of the wrong class fails to compile.
template <class Owner>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

// A clickable sprite: the collider has the same 140 by 60 size as the picture, so the touch area
// matches what is seen. It only binds the object; the click handler is attached later, in Start.
template <class Owner>
Prefab::Node Press(const char* name, float x, float y, Engine::Ref<Engine::GameObject> Owner::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

// The score line and tier parts of both battle-result screens.
std::vector<Prefab::Node> ResultParts() {
  using namespace Prefab;
  using R = PVPResultPanel;
  // The fields belong to PVPResultPanel, so the same nodes serve both derived screens. txtJiFen
  // and txtJiFenAdd each add their widget to jifenList, score first and change second, which is
  // the order ShowScore centres them in. btnOK is bound twice, to its own field and to BasePanel's
  // btnCloseBgs, and neither Start here gives it a handler.
  return {
      Node("groupLoad").Add(Sprite().Size(100, 100)).Bind(&R::groupLoad),
      Node("groupInfo")
          .Bind(&R::groupInfo)
          .Children({
              Node("widgetJiFen")
                  .At(0, 200)
                  .Add(Widget().Size(300, 40), &R::widgetJiFen)
                  .Children({
                      Node("txtJiFen").Add(Label().Size(120, 40).Depth(3), &R::txtJiFen).Add(Widget(), &R::jifenList),
                      Node("txtJiFenAdd")
                          .Add(Label().Size(80, 40).Depth(3), &R::txtJiFenAdd)
                          .Add(Widget(), &R::jifenList),
                  }),
              Node("imgRank").At(0, 320).Add(Sprite().Size(120, 120).Depth(3), &R::imgRank),
              Text<R>("txtRankLevel", 0, 260, &R::txtRankLevel, 60),
              Text<R>("txtDuanWei", 0, 140, &R::txtDuanWei),
          }),
      Press<R>("btnOK", 0, -500, &R::btnOK).Bind(&BasePanel::btnCloseBgs),
  };
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PVPResultPanel

void PVPResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Leaving a result screen also removes the battle screen behind it. Both derived OnDestroy
  // methods must keep calling this one, or BattlePanel would stay. The season screen goes straight
  // to BasePanel and doesn't touch it.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
}

// Fills the score line and the tier while groupInfo is hidden and groupLoad shown. The caller has
// to swap the two afterwards, or the result stays hidden. The change arrives as finished text,
// sign included.
void PVPResultPanel::ShowScore(int32_t shown, const std::string& change) {
  VEYRUN_HOTFIX(&PVPResultPanel::ShowScore, this, shown, change);
  ShowObject(groupInfo, false);
  ShowObject(groupLoad, true);
  SetText(txtJiFen, std::to_string(shown));
  SetText(txtJiFenAdd, change);
  // Comes after both texts are set, so that the centring works on the labels as they will be
  // shown.
  UITool::SetWidgetCenter(widgetJiFen.Get(), Widgets(jifenList), true, 0);
  // The tier follows the present score, not the number in shown. On a win, the old score therefore
  // stands beside the tier reached with the new one. If no tier is found, the icon, level and name
  // keep their earlier content.
  if (const StaticPVPVo* tier = ArenaParts::TierOf(Score())) {
    SetSprite(imgRank, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtRankLevel, std::to_string(tier->sLevel));
    SetText(txtDuanWei, tier->duanwei);
  }
}

// ---------------------------------------------------------------------------------------------
// PVPWinPanel

Prefab::Node PVPWinPanel::Describe() {
  VEYRUN_HOTFIX(&PVPWinPanel::Describe);
  using namespace Prefab;
  using W = PVPWinPanel;
  // The shared nodes come first and the win screen adds its streak label and reward row to the
  // same list, so a change in ResultParts shows up on both result screens.
  std::vector<Node> parts = ResultParts();
  parts.push_back(Text<W>("txtLianSheng", 0, 80, &W::txtLianSheng));
  parts.push_back(DropRow<W>("dropWidget", -100, &W::dropItems, &W::dropWidget));
  return std::move(Node("PVPWinPanel")
                       .Add(Panel(0))
                       .Add(Script<W>([](W& panel) {
                         panel.panelIdString = "PVPWinPanel";
                         panel.intPanelId = PANEL_ID::PVPWinPanel;
                       }))
                       .Children(std::move(parts)));
}

void PVPWinPanel::Awake() {
  VEYRUN_HOTFIX(&PVPWinPanel::Awake, this);
  BasePanel::Awake();
}

void PVPWinPanel::Start() {
  VEYRUN_HOTFIX(&PVPWinPanel::Start, this);
  BasePanel::Start();
  // A win shows the score from before the battle and the gain next to it: with lastJiFen 1200 and
  // a present score of 1225 the line reads 1200 and +25. The subtraction is done in 64 bits, so it
  // can't overflow.
  const int32_t before = PVPPanel::lastJiFen;
  ShowScore(before, "+" + std::to_string(int64_t{Score()} - before));
  const PVPModel* model = ModelOf(&ModelSet::pvpModel);
  SetText(txtLianSheng, std::to_string(model ? model->linkWinTime : 0));
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  // The battle's drop text is parsed into a list and combined before it goes into the cells.
  // InitDropItemList's result is passed straight on to the centring, so filling has to come first.
  const std::vector<DropVo> rewards = DropVo::CombineDropVos(DropVo::GetList(video ? video->A_dropData : ""));
  UITool::SetWidgetCenter(dropWidget.Get(), DropVo::InitDropItemList(rewards, Cells(dropItems)), true, 15);
  // Ends the loading state that ShowScore set, once the streak and the rewards are in place.
  ShowObject(groupInfo, true);
  ShowObject(groupLoad, false);
}

void PVPWinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPWinPanel::OnDestroy, this);
  PVPResultPanel::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// PVPFailPanel

Prefab::Node PVPFailPanel::Describe() {
  VEYRUN_HOTFIX(&PVPFailPanel::Describe);
  using namespace Prefab;
  using F = PVPFailPanel;
  std::vector<Node> parts = ResultParts();
  parts.push_back(Press<F>("btnHeroList", -240, -300, &F::btnHeroList));
  parts.push_back(Press<F>("btnChenLiePin", -120, -300, &F::btnChenLiePin));
  parts.push_back(Press<F>("btnMainSkill", 0, -300, &F::btnMainSkill));
  parts.push_back(Press<F>("btnBuZhen", 120, -300, &F::btnBuZhen));
  parts.push_back(Press<F>("btnZhaoMu", 240, -300, &F::btnZhaoMu));
  return std::move(Node("PVPFailPanel")
                       .Add(Panel(0))
                       .Add(Script<F>([](F& panel) {
                         panel.panelIdString = "PVPFailPanel";
                         panel.intPanelId = PANEL_ID::PVPFailPanel;
                       }))
                       .Children(std::move(parts)));
}

void PVPFailPanel::Start() {
  VEYRUN_HOTFIX(&PVPFailPanel::Start, this);
  BasePanel::Start();
  // The handlers hold a reference object rather than a raw this, and look the panel up at each
  // click. If it no longer resolves, the click does nothing.
  Engine::Ref<PVPFailPanel> self(this);
  // All five buttons share one handler, and BtnClick tells them apart by comparing objects. A new
  // button needs an entry here and a case there.
  for (Engine::GameObject* btn :
       {btnHeroList.Get(), btnChenLiePin.Get(), btnMainSkill.Get(), btnBuZhen.Get(), btnZhaoMu.Get()})
    BindClick(btn, [self](Engine::GameObject* clicked) {
      if (PVPFailPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  const int32_t now = Score();
  // A loss shows the score after the battle, unlike a win: with lastJiFen 1200 and a present score
  // of 1185 the line reads 1185 and -15. The minus sign is added as text, so the difference is
  // taken as old minus new.
  ShowScore(now, "-" + std::to_string(int64_t{PVPPanel::lastJiFen} - now));
  ShowObject(groupInfo, true);
  ShowObject(groupLoad, false);
}

void PVPFailPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPFailPanel::OnDestroy, this);
  PVPResultPanel::OnDestroy();
}

void PVPFailPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&PVPFailPanel::BtnClick, this, clicked);
  if (!clicked) return;
  // The whole choice is worked out into locals before ClosePanel, so that nothing after the close
  // has to read this panel's fields.
  const bool heroList = clicked == btnHeroList.Get();
  const bool buZhen = clicked == btnBuZhen.Get();
  // 0 stands for no panel chosen, which relies on none of the three panel ids being 0.
  int32_t open = 0;
  if (clicked == btnChenLiePin.Get()) open = PANEL_ID::ChenLiePinListPanel;
  if (clicked == btnMainSkill.Get()) open = PANEL_ID::MainSkillPanel2;
  if (clicked == btnZhaoMu.Get()) open = PANEL_ID::ZhaoMuPanel;
  // A click from some other object ends here, before the close, so the screen stays open.
  if (!heroList && !buZhen && open == 0) return;
  // The screen goes first, and with it the battle screen.
  ClosePanel(this);
  // The hero list and the formation are tabs of the main screen, reached through an event with the
  // tab number. The other three are panels of their own, created by id.
  if (heroList || buZhen)
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel,
                                      Payload(heroList ? kHeroListTab : kFormationTab));
  else if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(open);
}

// ---------------------------------------------------------------------------------------------
// PVPSeasonResultPanel

Prefab::Node PVPSeasonResultPanel::Describe() {
  VEYRUN_HOTFIX(&PVPSeasonResultPanel::Describe);
  using namespace Prefab;
  using S = PVPSeasonResultPanel;
  // Builds one page of the season screen. Both pages sit at the same position and use the same
  // child names, so they must not be visible together, and each gets its own set of fields: suffix
  // 0 for the old score, 1 for the present one. The imgRankName fields are text labels in spite of
  // their name.
  auto page = [](const char* name, Engine::Ref<Engine::GameObject> S::*obj, Engine::Ref<Ui::Sprite> S::*rank,
                 Engine::Ref<Ui::Label> S::*level, Engine::Ref<Ui::Label> S::*tier, Engine::Ref<Ui::Label> S::*score) {
    return std::move(Node(name).At(0, 200).Bind(obj).Children({
        Node("imgRank").At(0, 100).Add(Sprite().Size(120, 120).Depth(3), rank),
        Text<S>("txtRankLevel", 0, 40, level, 60),
        Text<S>("imgRankName", 0, 0, tier),
        Text<S>("txtJiFen", 0, -40, score),
    }));
  };
  return Node("PVPSeasonResultPanel")
      .Add(Panel(0))
      .Add(Script<S>([](S& panel) {
        panel.panelIdString = "PVPSeasonResultPanel";
        panel.intPanelId = PANEL_ID::PVPSeasonResultPanel;
      }))
      .Children({
          page("objBefore", &S::objBefore, &S::imgRank0, &S::txtRankLevel0, &S::imgRankName0, &S::txtJiFen0),
          page("objNow", &S::objNow, &S::imgRank1, &S::txtRankLevel1, &S::imgRankName1, &S::txtJiFen1),
          Node("rewardGroup")
              .At(0, -100)
              .Add(Widget().Size(400, 100), &S::rewardGroup)
              .Children({DropRow<S>("dropWidget", 0, &S::dropItems, &S::dropWidget)}),
          Press<S>("btnGet", 0, -400, &S::btnGet),
      });
}

void PVPSeasonResultPanel::Start() {
  VEYRUN_HOTFIX(&PVPSeasonResultPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<PVPSeasonResultPanel> self(this);
  BindClick(btnGet.Get(), [self](Engine::GameObject* clicked) {
    if (PVPSeasonResultPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  // BtnClick uses objBefore's active state as its page marker, so this starting state decides what
  // the first click does. Both pages are filled below at once, and the click only switches between
  // them.
  ShowObject(objBefore, true);
  ShowObject(objNow, false);
  const PVPModel* model = ModelOf(&ModelSet::pvpModel);
  // This is the model's lastJiFen, a different value from the static PVPPanel::lastJiFen that the
  // battle results use.
  const int32_t last = model ? model->lastJiFen : 0;
  if (const StaticPVPVo* tier = ArenaParts::TierOf(last)) {
    SetSprite(imgRank0, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtRankLevel0, std::to_string(tier->sLevel));
    SetText(imgRankName0, tier->duanwei);
  }
  SetText(txtJiFen0, std::to_string(last));
  const int32_t now = Score();
  if (const StaticPVPVo* tier = ArenaParts::TierOf(now)) {
    SetSprite(imgRank1, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtRankLevel1, std::to_string(tier->sLevel));
    SetText(imgRankName1, tier->duanwei);
  }
  SetText(txtJiFen1, std::to_string(now));
  const std::vector<DropVo> rewards = DropVo::CombineDropVos(DropVo::GetList(model ? model->jjcReward : ""));
  UITool::SetWidgetCenter(dropWidget.Get(), DropVo::InitDropItemList(rewards, Cells(dropItems)), true, 15);
  // Collects the cells still active after the fill, so that unused ones don't count when the group
  // is centred. It must run after InitDropItemList, since it reads the state the cells have by
  // then.
  std::vector<Ui::Widget*> active;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get(); cell && cell->gameObject()->activeSelf())
      if (Ui::Widget* w = cell->gameObject()->GetComponent<Ui::Widget>()) active.push_back(w);
  UITool::SetWidgetCenter(rewardGroup.Get(), active, true, 0);
}

void PVPSeasonResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPSeasonResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// One button, two steps: the first click turns from the old page to the present one, the second
// sends the claim and closes. Which object was clicked makes no difference. If objBefore doesn't
// resolve, the first click claims at once.
void PVPSeasonResultPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&PVPSeasonResultPanel::BtnClick, this, clicked);
  Engine::GameObject* before = objBefore.Get();
  if (before && before->activeSelf()) {
    ShowObject(objBefore, false);
    ShowObject(objNow, true);
    return;
  }
  // The claim is sent and the screen closes without waiting for an answer.
  ArenaParts::Send(PVPPacket::JJC_REWARD);
  ClosePanel(this);
}

// ---------------------------------------------------------------------------------------------
// DuanWeiCell

Prefab::Node DuanWeiCell::Describe() {
  VEYRUN_HOTFIX(&DuanWeiCell::Describe);
  using namespace Prefab;
  using D = DuanWeiCell;
  Node drop = CompetitiveParts::TierDrops(kRewardCells);
  // The cells come ready made from TierDrops and are bound here by name. This has to happen before
  // drop is moved into the children below.
  for (int i = 0; i < kRewardCells; ++i) drop.BindAt("dropItem" + std::to_string(i), &D::drops);
  return Node("DuanWeiCell")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<D>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Node("imgRank").At(-280, 0).Add(Sprite().Size(60, 60).Depth(2), &D::imgRank),
          Text<D>("txtRankLevel", -280, -30, &D::txtRankLevel, 40),
          Text<D>("imgRankName", -180, 20, &D::imgRankName, 120),
          Text<D>("txtJiFen", -180, -20, &D::txtJiFen, 160),
          Node("groupYou").At(-40, 0).Add(Sprite().Size(60, 40).Depth(3)).Bind(&D::groupYou),
          std::move(drop),
      });
}

void DuanWeiCell::Start() {
  VEYRUN_HOTFIX(&DuanWeiCell::Start, this);
  EndlessScrollBar::Start();
}

void DuanWeiCell::OnDestroy() {
  VEYRUN_HOTFIX(&DuanWeiCell::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void DuanWeiCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&DuanWeiCell::Create, this, data);
  // TakeRow decides whether the payload is a tier row; if not, ShowRow is skipped. The score is
  // read at each Create, so a cell filled later is drawn against the score of that moment.
  if (TakeRow(data, "DuanWeiCell: row data that is no tier row; the cell is left as it was")) ShowRow(Score());
}

// ---------------------------------------------------------------------------------------------
// PVPDuanWeiInfoPanel

Prefab::Node PVPDuanWeiInfoPanel::Describe() {
  VEYRUN_HOTFIX(&PVPDuanWeiInfoPanel::Describe);
  using namespace Prefab;
  using D = PVPDuanWeiInfoPanel;
  // Only the root node with its script and ids is made here; Layout puts the rest of the screen
  // around it.
  return Layout(std::move(Node("PVPDuanWeiInfoPanel").Add(Panel(0)).Add(Script<D>([](D& panel) {
    panel.panelIdString = "PVPDuanWeiInfoPanel";
    panel.intPanelId = PANEL_ID::PVPDuanWeiInfoPanel;
  }))));
}

void PVPDuanWeiInfoPanel::Start() {
  VEYRUN_HOTFIX(&PVPDuanWeiInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<PVPDuanWeiInfoPanel> self(this);
  // Tabs report a tier number, which goes to OnTab unchanged. As with the buttons, the panel is
  // looked up through the reference at each call.
  WireTabs([self](int32_t tier) {
    if (PVPDuanWeiInfoPanel* panel = self.Get()) panel->OnTab(tier);
  });
  OnTab(6);
  ShowView();
}

void PVPDuanWeiInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPDuanWeiInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void PVPDuanWeiInfoPanel::OnTab(int32_t tier) {
  VEYRUN_HOTFIX(&PVPDuanWeiInfoPanel::OnTab, this, tier);
  // Must be stored before the redraw: ShowView hands ShowTable the score, the tier, the table and
  // the row prefab, but not the chosen tab.
  nowType = tier;
  ShowView();
}

void PVPDuanWeiInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&PVPDuanWeiInfoPanel::ShowView, this);
  const int32_t score = Score();
  const StaticDataPool* tables = StaticDataPool::instance;
  // A score below 1 counts as having no tier, so for 0 TierOf isn't asked and null is passed. The
  // table is null too while the data pool is absent, so ShowTable can receive null for either.
  ShowTable(score, score < 1 ? nullptr : ArenaParts::TierOf(score), tables ? tables->staticPVPPool.get() : nullptr,
            DuanWeiCell::kPrefabPath);
}

}  // namespace Veyrun
