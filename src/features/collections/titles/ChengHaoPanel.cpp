/*
 * Builds the title screen and its list rows, and keeps the choice, the worn title and the list in
 * step. The panel turns the table rows of the current tab into payloads, each with a callback that
 * brings a tap on an owned row back to the panel's SetSelect. The chosen id sits in the static
 * nowChoose, which rows read while drawing and the wear button reads when sending. Sending alters
 * no local state: the RESPONSE_CHENGHAO event redraws the worn badge and rebuilds the list.
 */
#include "features/collections/titles/ChengHaoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/titles/TitleLists.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

// Static, so a row made by the list can read the choice without a link to its panel, and a popup
// can set it from outside.
int32_t ChengHaoPanel::nowChoose = 0;

namespace {

// The tabs authored on the screen, one per title group.
constexpr int32_t kTabs = 4;

const StaticChengHaoPool* Titles() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticChengHaoPool.get() : nullptr;
}

// Null covers both a missing model and a title without a record, so callers treat the two alike,
// as not owned.
ChengHaoModel::Title Owned(int32_t id) {
  const ChengHaoModel* model = ModelOf(&ModelSet::chengHaoModel);
  return model ? model->GetChengHaoVo(id) : nullptr;
}

// A missing model gives 0, the same value that ShowNowChengHao takes as no title worn.
int32_t NowUseId() {
  const ChengHaoModel* model = ModelOf(&ModelSet::chengHaoModel);
  return model ? model->nowUseId : 0;
}

// Id 0 is the request to take the worn title off. True means the packet went to Send, not that the
// title has changed.
bool SendTitle(int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ChengHaoPanel: no entry object; title " + std::to_string(id) + " is not sent");
    return false;
  }
  ChengHaoPacket packet;
  packet.id = id;
  main->Send(packet);
  return true;
}

Prefab::Node Mark(const char* name, Engine::Ref<Engine::GameObject> ChengHaoBar::*field, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(80, 40).Depth(4)).Bind(field));
}

Prefab::Node TabButton(int32_t group) {
  using namespace Prefab;
  // The group number doubles as the tab index, which OnSelect later uses as the title group to
  // list. Groups 0 to 3 land at x -240, -80, 80 and 240, evenly spread around the centre.
  return std::move(Node("tab" + std::to_string(group))
                       .At(-240 + 160 * static_cast<float>(group), 0)
                       .Add(Sprite().Size(150, 60))
                       .Add(BoxCollider({150, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([group](SelectBtn& b) { b.index = group; }), &SelectGroup::selects));
}

Prefab::Node ScreenButton(const char* name, float x, Engine::Ref<Engine::GameObject> ChengHaoPanel::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -560)
                       .Add(Sprite().Size(200, 70))
                       .Add(BoxCollider({200, 70, 0}))
                       .Add(Button())
                       .Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ChengHaoBar

Prefab::Node ChengHaoBar::Describe() {
  VEYRUN_HOTFIX(&ChengHaoBar::Describe);
  using namespace Prefab;
  using B = ChengHaoBar;
  return Node("ChengHaoBar")
      .Add(Widget().Size(660, 140), &EndlessScrollBar::widget)
      .Add(BoxCollider({660, 140, 0}))
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 140)),
          Node("objSelect").Add(Sprite().Size(660, 140).Depth(1)).Bind(&B::objSelect),
          Node("tsChengHao").At(-200, 0).Bind(&B::tsChengHao),
          Node("txtDesc").At(100, 0).Add(Label().Size(300, 60).Depth(2), &B::txtDesc),
          Mark("objNew", &B::objNew, -300, 50),
          Mark("objNow", &B::objNow, 280, 50),
          Mark("objWeiHuoDe", &B::objWeiHuoDe, 280, 0),
          Node("btnGoChengJiu")
              .At(280, -40)
              .Add(Sprite().Size(120, 50).Depth(4))
              .Add(BoxCollider({120, 50, 0}))
              .Add(Button())
              .Bind(&B::btnGoChengJiu),
      });
}

std::string ChengHaoBar::DescOf(const StaticChengHaoVo& row, const ChengHaoVo* owned) {
  VEYRUN_HOTFIX(&ChengHaoBar::DescOf, row, owned);
  // A row with no level-up text shows its plain description even when owned. With a text of
  // "Power" and level 2 the result is "Power(2/3)".
  if (!owned || row.descLevelUp.empty()) return row.desc;
  return row.descLevelUp + "(" + std::to_string(owned->level) + "/" + std::to_string(owned->level + 1) + ")";
}

void ChengHaoBar::Start() {
  VEYRUN_HOTFIX(&ChengHaoBar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a Ref and asks it again at each click, so a click that comes after the
  // bar is gone does nothing.
  Engine::Ref<ChengHaoBar> self(this);
  BindClick(btnGoChengJiu.Get(), [self](Engine::GameObject* clicked) {
    if (ChengHaoBar* bar = self.Get()) bar->BtnGoChengJiu(clicked);
  });
}

void ChengHaoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChengHaoBar::Create, this, data);
  // The base Create runs before the type check, so rejected data has still passed through it; just
  // the title fields and the display stay as they were.
  EndlessScrollBar::Create(data);
  const auto* row = data.As<ChengHaoBarData>();
  if (!row || !row->staticChengHaoVo) {
    Engine::Debug::LogError("ChengHaoBar: row data that is no title row; the row is left as it was");
    return;
  }
  staticChengHaoVo = row->staticChengHaoVo;
  cb = row->cb;
  ShowView();
}

void ChengHaoBar::ShowView() {
  VEYRUN_HOTFIX(&ChengHaoBar::ShowView, this);
  if (!staticChengHaoVo) return;
  const StaticChengHaoVo& row = *staticChengHaoVo;
  // The record is looked up again on each draw and kept, because BtnClick later relies on it to
  // tell whether the title is owned.
  chengHaoVo = Owned(row.id);
  TitleLists::LoadBadge(assetHandles, tsChengHao.Get(), row.id, chengHaoVo ? chengHaoVo->level : 0, "ChengHaoBar");
  if (Ui::Label* desc = txtDesc.Get()) desc->text = DescOf(row, chengHaoVo.get());
  const bool owned = chengHaoVo != nullptr;
  // The way to the achievements is offered just for a title that is still missing and has an
  // achievement group; a group id of 0 or less means there is none.
  ShowObject(btnGoChengJiu, !owned && row.chengJiuGroupId > 0);
  ShowObject(objNew, owned && chengHaoVo->newChengHao);
  ShowObject(objNow, owned && row.id == NowUseId());
  ShowObject(objWeiHuoDe, !owned);
  // A rebuilt row starts without knowing the choice, so it takes it from the panel's static and
  // gets its frame back.
  SetSelect(ChengHaoPanel::nowChoose);
}

void ChengHaoBar::SetSelect(int32_t id) {
  VEYRUN_HOTFIX(&ChengHaoBar::SetSelect, this, id);
  ShowObject(objSelect, staticChengHaoVo && staticChengHaoVo->id == id);
}

void ChengHaoBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengHaoBar::BtnClick, this, clicked);
  ShowObject(objNew, false);
  if (!staticChengHaoVo || !chengHaoVo) return;  // a title not owned cannot be chosen
  // Clearing the flag does not move the row at once. The new mark counts in Sort, so the row can
  // change place at the panel's next ShowView.
  chengHaoVo->newChengHao = false;
  // The callback ends in ChengHaoPanel::SetSelect, which stores the id and updates the frame on
  // this row as well as on the others.
  if (cb) cb(staticChengHaoVo->id);
}

void ChengHaoBar::BtnGoChengJiu(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengHaoBar::BtnGoChengJiu, this, clicked);
  if (staticChengHaoVo && staticChengHaoVo->chengJiuGroupId > 0)
    TitleLists::OpenChengJiu(staticChengHaoVo->chengJiuGroupId);
}

// ---------------------------------------------------------------------------------------------
// ChengHaoPanel

Prefab::Node ChengHaoPanel::Describe() {
  VEYRUN_HOTFIX(&ChengHaoPanel::Describe);
  using namespace Prefab;
  using P = ChengHaoPanel;
  std::vector<Node> tabs;
  for (int32_t group = 0; group < kTabs; ++group) tabs.push_back(TabButton(group));
  return Node("ChengHaoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ChengHaoPanel";
        panel.intPanelId = PANEL_ID::ChengHaoPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("tsNowChengHao").At(0, 480).Bind(&P::tsNowChengHao),
          Node("objNoChengHao").At(0, 480).Add(Label().Size(300, 40)).Bind(&P::objNoChengHao),
          Node("selectGroup").At(0, 380).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabs)),
          Node("topPoint").At(0, 330).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -500).Bind(&P::bottomPoint),
          EndlessListNode("scrollView", 680, 800),
          ScreenButton("btnPeiDai", -120, &P::btnPeiDai),
          ScreenButton("btnXieXia", 120, &P::btnXieXia),
      });
}

// Order for std::stable_sort, so it has to stay a strict one: each test returns just when the two
// sides differ. Take 1 not owned, 3 owned, 5 owned and worn, 9 owned and new: the result is 9, 5,
// 3, 1. The model must not change while a sort runs, since the records are looked up at each
// comparison.
bool ChengHaoPanel::Sort(const StaticChengHaoVo& a, const StaticChengHaoVo& b) {
  VEYRUN_HOTFIX(&ChengHaoPanel::Sort, a, b);
  const ChengHaoModel::Title ownedA = Owned(a.id);
  const ChengHaoModel::Title ownedB = Owned(b.id);
  if ((ownedA != nullptr) != (ownedB != nullptr)) return ownedA != nullptr;
  // Ownership is equal on both sides from here on, so a record for a means there is one for b too.
  if (ownedA) {
    if (ownedA->newChengHao != ownedB->newChengHao) return ownedA->newChengHao;
    const int32_t worn = NowUseId();
    if ((a.id == worn) != (b.id == worn)) return a.id == worn;
  }
  return a.id < b.id;
}

void ChengHaoPanel::Awake() {
  VEYRUN_HOTFIX(&ChengHaoPanel::Awake, this);
  BasePanel::Awake();
  // Cleared here and not in Start, which reads the choice as it finds it. A title chosen by a
  // popup after the screen wakes is therefore kept.
  nowChoose = 0;
}

void ChengHaoPanel::Start() {
  VEYRUN_HOTFIX(&ChengHaoPanel::Start, this);
  BasePanel::Start();
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = bottomPoint.Get();
  // The authored clip stays if the list, a marker or the clip panel is missing.
  if (list && top && bottom)
    if (Ui::Panel* clip = list->panel.Get()) {
      // The visible height between the two markers; the width stays.
      Ui::ClipRegion region = clip->baseClipRegion();
      // The absolute value makes the order of the markers irrelevant. With the described positions
      // of 330 and -500 and no scaling by a parent, the height is 830.
      region.height = std::fabs(top->position().y - bottom->position().y);
      clip->SetBaseClipRegion(region);
      // Resize follows the new clip region so that the list works with the new height, and comes
      // before the first fill below.
      list->Resize();
    }
  Engine::Ref<ChengHaoPanel> self(this);
  const auto click = [self](Engine::GameObject* clicked) {
    if (ChengHaoPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnPeiDai.Get(), click);
  BindClick(btnXieXia.Get(), click);
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t index) {
      if (ChengHaoPanel* panel = self.Get()) panel->OnSelect(index);
    };
    tabs->SetIndex(nowType);
  }
  ShowNowChengHao();
  // Called directly, so the first fill does not depend on SetIndex firing the callback. nowType
  // may already hold a group set through OnSelect before Start.
  OnSelect(nowType);
  // The flag keeps the registration single and tells OnDestroy whether there is anything to
  // remove.
  if (!listening_) {
    listening_ = true;
    EventCenter& events = EventCenter::instance();
    events.AddListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject::Make(this, &ChengHaoPanel::ShowNowChengHao));
    events.AddListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject::Make(this, &ChengHaoPanel::ShowView));
  }
  SetSelect(nowChoose);
}

void ChengHaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChengHaoPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    EventCenter& events = EventCenter::instance();
    // The callbacks are built afresh from the same object and method as in Start, so a listener
    // added there needs its matching removal here.
    events.RemoveListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject::Make(this, &ChengHaoPanel::ShowNowChengHao));
    events.RemoveListener(Opcodes::RESPONSE_CHENGHAO, CallBackFunctionWithObject::Make(this, &ChengHaoPanel::ShowView));
  }
  // Leaving the screen clears the new mark of all owned titles, including those in tabs that were
  // not opened. This has to come before the ChengHaoTip event, whose listeners would otherwise
  // still find the marks set.
  if (const ChengHaoModel* model = ModelOf(&ModelSet::chengHaoModel))
    for (const ChengHaoModel::Title& title : model->chengHaoVos)
      if (title) title->newChengHao = false;
  // The title red dots elsewhere read the marks again.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChengHaoTip, Payload());
  BasePanel::OnDestroy();
}

void ChengHaoPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ChengHaoPanel::OnSelect, this, index);
  // Stored before ShowView, which picks the titles by nowType.
  nowType = index;
  ShowView();
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowType);
}

// Also runs as the listener for the title answer, so ownership, order and buttons are worked out
// anew each time. Without a table the list is refilled with no rows, and the choice is still
// applied.
void ChengHaoPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ChengHaoPanel::ShowView, this, unused);
  const StaticChengHaoPool* pool = Titles();
  std::vector<const StaticChengHaoVo*> titles;
  if (pool)
    titles = pool->GetStaticDataVoByType(nowType);
  else
    Engine::Debug::LogError("ChengHaoPanel: no Config/ChengHao table; no titles listed");
  // The rows come from the table: an owned title it does not know has no row to show.
  if (const ChengHaoModel* model = ModelOf(&ModelSet::chengHaoModel); model && pool)
    for (const ChengHaoModel::Title& owned : model->chengHaoVos)
      if (owned && !pool->GetStaticDataVo(owned->id))
        Engine::Debug::LogError("ChengHaoPanel: owned title " + std::to_string(owned->id) +
                                " has no Config/ChengHao row; not listed");
  // Sorts a local vector of pointers; the table rows themselves are not moved.
  std::stable_sort(titles.begin(), titles.end(),
                   [](const StaticChengHaoVo* a, const StaticChengHaoVo* b) { return Sort(*a, *b); });
  Engine::Ref<ChengHaoPanel> self(this);
  std::vector<Payload> rows;
  // Hold turns the raw table pointer into the shared one a row keeps after this call. The callback
  // goes through a Ref, because a row's tap may come when the panel is gone.
  for (const StaticChengHaoVo* title : titles)
    rows.push_back(Payload::Of(ChengHaoBarData{pool->Hold(title), [self](int32_t id) {
                                                 if (ChengHaoPanel* panel = self.Get()) panel->SetSelect(id);
                                               }}));
  TitleLists::Refill(scrollView.Get(), ChengHaoBar::kPrefabPath, std::move(rows));
  // Comes after the refill so that the new rows get their frame. It also refreshes the two
  // buttons, which matters when an answer has changed the worn title but not the choice.
  SetSelect(nowChoose);
}

void ChengHaoPanel::ShowNowChengHao(const Payload& unused) {
  VEYRUN_HOTFIX(&ChengHaoPanel::ShowNowChengHao, this, unused);
  const int32_t worn = NowUseId();
  const StaticChengHaoPool* pool = Titles();
  // An id of 0 is not looked up and not logged, as wearing nothing is a normal state.
  const StaticChengHaoVo* row = pool && worn != 0 ? pool->GetStaticDataVo(worn) : nullptr;
  if (!row && worn != 0)
    Engine::Debug::LogError("ChengHaoPanel: worn title " + std::to_string(worn) +
                            " has no Config/ChengHao row; shown as none");
  ShowObject(objNoChengHao, row == nullptr);
  // LoadBadge is not reached without a row, so the badge of the title worn before has to be
  // removed here.
  if (!row) {
    assetHandles.NewShow();
    if (Engine::Transform* anchor = tsNowChengHao.Get()) Tools::ClearTransFormChild(anchor);
    return;
  }
  const ChengHaoModel::Title owned = Owned(worn);
  // A worn title without an owned record is still drawn, at level 0.
  TitleLists::LoadBadge(assetHandles, tsNowChengHao.Get(), worn, owned ? owned->level : 0, "ChengHaoPanel");
}

void ChengHaoPanel::SetSelect(int32_t index) {
  VEYRUN_HOTFIX(&ChengHaoPanel::SetSelect, this, index);
  nowChoose = index;
  // The argument true takes in inactive bars too, so a hidden row does not come back with an old
  // frame.
  if (EndlessScrollView* list = scrollView.Get())
    for (ChengHaoBar* bar : list->gameObject()->GetComponentsInChildren<ChengHaoBar>(true)) bar->SetSelect(index);
  const int32_t worn = NowUseId();
  // At most one of the two buttons shows, and neither without a choice. With title 7 worn,
  // choosing 7 offers taking it off and choosing 9 offers wearing it.
  ShowObject(btnPeiDai, nowChoose != 0 && nowChoose != worn);
  ShowObject(btnXieXia, nowChoose != 0 && nowChoose == worn);
}

void ChengHaoPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChengHaoPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnPeiDai.Get()) {
    // The test for 0 matters: sending 0 from the wear button would take the worn title off.
    if (nowChoose != 0) SendTitle(nowChoose);
  } else if (clicked == btnXieXia.Get()) {
    SendTitle(0);
  }
}

}  // namespace Veyrun
