/*
 * Shows the hymns as a scrolling list with two cards per row, and below it the total hero level
 * and the attributes the hymns give together. ShowView collects the hymns from the model, Rows
 * pairs them up, and each pair travels as a Payload to a ZanGeMenuBar, which hands one hymn to
 * each of its two cards. A click on a card opens that hymn. The panel draws once in Start and
 * again on each hymn response, and it tells the home city to hide while it is open.
 */
#include "features/collections/hymns/ZanGeMenuPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/hymns/ZanGeRows.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/QunXingZanGeModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun {

// ---------------------------------------------------------------------------------------------
// ZanGeMenuCell

Prefab::Node ZanGeMenuCell::Describe(const std::string& name) {
  // The name is a parameter because ZanGeMenuBar places two of these cards and binds them by the
  // paths "cell0" and "cell1".
  VEYRUN_HOTFIX(&ZanGeMenuCell::Describe, name);
  using namespace Prefab;
  using C = ZanGeMenuCell;
  return std::move(Node(name)
                       .Add(Widget().Size(320, 220))
                       .Add(BoxCollider({320, 220, 0}))
                       .Add(Script<C>())
                       .Children({
                           Node("imgBg").Add(Texture().Size(320, 220).Depth(2), &C::imgBg),
                           Node("imgName").At(0, 70).Add(Texture().Size(200, 50).Depth(3), &C::imgName),
                           Node("txtName").At(0, 20).Add(Label().Size(200, 30).Depth(4), &C::txtName),
                           Node("imgProgress").At(0, -70).Add(Sprite().Size(260, 20).Depth(3).Fill(0), &C::imgProgress),
                           Node("txtProgress").At(0, -70).Add(Label().Size(200, 24).Depth(4), &C::txtProgress),
                           Node("objTip").At(140, 90).Add(Sprite().Size(24, 24).Depth(6)).Bind(&C::objTip),
                       }));
}

void ZanGeMenuCell::Start() {
  VEYRUN_HOTFIX(&ZanGeMenuCell::Start, this);
  Engine::Ref<ZanGeMenuCell> self(this);
  // The whole card is the button, so the handler sits on its own object. The Ref is checked before
  // use, since the callback does not keep the card alive.
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (ZanGeMenuCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// May run again on the same card with another hymn, so it sets the active state both ways: a card
// hidden for null comes back when it is given a hymn.
void ZanGeMenuCell::Create(QunXingZanGeVo* hymn) {
  VEYRUN_HOTFIX(&ZanGeMenuCell::Create, this, hymn);
  qunXingZanGeVo = hymn;
  // The second card of an odd last row has no hymn.
  gameObject()->SetActive(hymn != nullptr);
  if (hymn) ShowView();
}

// Draws from the stored hymn and its table row. Without the row nothing is touched, as the name
// and both pictures come from it.
void ZanGeMenuCell::ShowView() {
  VEYRUN_HOTFIX(&ZanGeMenuCell::ShowView, this);
  if (!qunXingZanGeVo || !qunXingZanGeVo->staticQunXingZanGeVo) return;
  const StaticQunXingZanGeVo& row = *qunXingZanGeVo->staticQunXingZanGeVo;
  if (Ui::Label* name = txtName.Get()) name->text = row.desc;
  if (Ui::Label* progress = txtProgress.Get())
    progress->text = std::to_string(qunXingZanGeVo->heroLevel) + "/" + std::to_string(qunXingZanGeVo->totalLevel);
  if (Ui::Sprite* fill = imgProgress.Get())
    fill->fillAmount = ZanGeRows::Fill(qunXingZanGeVo->heroLevel, qunXingZanGeVo->totalLevel);
  // A new show is started before the two requests, so that they belong to the hymn now on the card
  // and not to the one before it.
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes("QunXingZanGe/" + row.icon), imgBg);
  // The name picture uses the icon's name with "a" appended: an icon "x" loads QunXingZanGe/x as
  // the background and QunXingZanGe/xa as the name.
  assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes("QunXingZanGe/" + row.icon + "a"), imgName);
  // One mark stands for both hints: it is on if either the skills or the heroes have one, and is
  // switched off otherwise.
  ShowObject(objTip, qunXingZanGeVo->skillTip || qunXingZanGeVo->heroTip);
}

void ZanGeMenuCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZanGeMenuCell::BtnClick, this, clicked);
  // Clicks on any other object are ignored, and so is a card that has no hymn.
  if (clicked != gameObject() || !qunXingZanGeVo) return;
  ZanGeRows::OpenHymn(qunXingZanGeVo);
}

// ---------------------------------------------------------------------------------------------
// ZanGeMenuBar

Prefab::Node ZanGeMenuBar::Describe() {
  VEYRUN_HOTFIX(&ZanGeMenuBar::Describe);
  using namespace Prefab;
  using B = ZanGeMenuBar;
  return Node("ZanGeMenuBar")
      .Add(Widget().Size(660, 240), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("cell0", &B::cell0)
      .BindAt("cell1", &B::cell1)
      .Children({
          std::move(ZanGeMenuCell::Describe("cell0").At(-165, 0)),
          std::move(ZanGeMenuCell::Describe("cell1").At(165, 0)),
      });
}

void ZanGeMenuBar::Start() {
  VEYRUN_HOTFIX(&ZanGeMenuBar::Start, this);
  EndlessScrollBar::Start();
}

void ZanGeMenuBar::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGeMenuBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

// The payload must hold exactly a ZanGeMenuRow, the type ShowView wraps with Payload::Of. The base
// Create runs first, even for data that is then rejected.
void ZanGeMenuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZanGeMenuBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<ZanGeMenuRow>();
  if (!row) {
    Engine::Debug::LogError("ZanGeMenuBar: row data that is no pair of hymns; the row is left as it was");
    return;
  }
  if (ZanGeMenuCell* c = cell0.Get()) c->Create(row->first);
  // Passed on even when second is null, because the cell hides itself on null; skipping the call
  // would leave an earlier hymn on the card.
  if (ZanGeMenuCell* c = cell1.Get()) c->Create(row->second);
}

// ---------------------------------------------------------------------------------------------
// ZanGeMenuPanel

Prefab::Node ZanGeMenuPanel::Describe() {
  VEYRUN_HOTFIX(&ZanGeMenuPanel::Describe);
  using namespace Prefab;
  using P = ZanGeMenuPanel;
  // Built before the main tree because the loop both binds each display by path and collects its
  // node; the collected nodes are attached afterwards.
  Node atts = std::move(Node("shuxing").At(0, -480));
  std::vector<Node> displays;
  for (int i = 0; i < kAttDisplays; ++i) {
    const std::string name = "shuxing" + std::to_string(i);
    atts.BindAt(name + "/CommonShuXingComponent", &P::shuxingComponents);
    // Lays the displays out in two columns. i / 2 is integer division, so indexes 2 and 3 share a
    // line at y -40, at x -160 and 160, and index 4 starts the next line at y -80.
    displays.push_back(std::move(
        Node(name).At(i % 2 == 0 ? -160 : 160, -40.0f * (i / 2)).Children({CommonShuXingComponent::Describe()})));
  }
  atts.Children(std::move(displays));
  return Node("ZanGeMenuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZanGeMenuPanel";
        panel.intPanelId = PANEL_ID::ZanGeMenuPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("topPoint").At(0, 560).Bind(&P::topPoint),
          Node("bottomPoint").At(0, -380).Bind(&P::bottomPoint),
          std::move(EndlessListNode("scrollView", 680, 900).At(0, 90)),
          Node("attScrollView").At(0, -480).Bind(&P::attScrollView),
          Node("txtTotalLevel").At(0, -420).Add(Label().Size(200, 30).Depth(3), &P::txtTotalLevel),
          std::move(atts),
      });
}

// Groups the hymns two by two in their given order. Three hymns A, B, C give the rows (A, B) and
// (C, null); an empty list gives no rows.
std::vector<ZanGeMenuRow> ZanGeMenuPanel::Rows(const std::vector<QunXingZanGeVo*>& hymns) {
  VEYRUN_HOTFIX(&ZanGeMenuPanel::Rows, hymns);
  std::vector<ZanGeMenuRow> rows;
  for (size_t i = 0; i < hymns.size(); ++i) {
    // An even index opens a new row, so rows.back() below is always valid: even indexes fill
    // first, odd ones fill second of the same row.
    if (i % 2 == 0) rows.emplace_back();
    (i % 2 == 0 ? rows.back().first : rows.back().second) = hymns[i];
  }
  return rows;
}

// Both the first draw and the handler of the hymn response, which is why it takes a payload it
// does not use. It rebuilds everything from the model; without a model the list is empty, the
// total is 0 and only the base attributes remain.
void ZanGeMenuPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZanGeMenuPanel::ShowView, this, unused);
  QunXingZanGeModel* model = ModelOf(&ModelSet::qunXingZanGeModel);
  std::vector<QunXingZanGeVo*> hymns;
  if (model)
    for (const auto& vo : model->vos)
      if (vo) hymns.push_back(vo.get());
  std::vector<Payload> rows;
  for (const ZanGeMenuRow& row : Rows(hymns)) rows.push_back(Payload::Of(row));
  ZanGeRows::Refill(scrollView.Get(), ZanGeMenuBar::kPrefabPath, std::move(rows));

  int32_t total = 0;
  std::vector<AttributeVo> atts = ZanGeRows::BaseAtts();
  for (QunXingZanGeVo* hymn : hymns) {
    total += hymn->heroLevel;
    // Levels are summed over all hymns, but only those with a hero level of at least 1 add
    // attributes. Levels 3, 0 and 2 give a total of 5 with attributes from the first and third
    // hymn.
    if (hymn->heroLevel >= 1) ZanGeRows::AddHeroAtts(*hymn, atts, "ZanGeMenuPanel");
  }
  if (Ui::Label* label = txtTotalLevel.Get()) label->text = std::to_string(total) + "阶";
  // The base attributes and those of the hymns are gathered in one list first, so that Merge sees
  // them all before they are spread over the displays.
  ZanGeRows::ShowAtts(shuxingComponents, ZanGeRows::Merge(std::move(atts)), "ZanGeMenuPanel");
}

void ZanGeMenuPanel::Start() {
  VEYRUN_HOTFIX(&ZanGeMenuPanel::Start, this);
  BasePanel::Start();
  // The list is fitted between the two marker points, allowing for the notch height, before
  // ShowView fills it.
  ZanGeRows::FitList(scrollView.Get(), topPoint.Get(), bottomPoint.Get(), static_cast<float>(NotichFit::GetHeight()));
  // Guards against adding the listener twice, and later tells OnDestroy that there is something to
  // undo.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_QunXingZanGe,
                                        CallBackFunctionWithObject::Make(this, &ZanGeMenuPanel::ShowView));
  }
  ShowView();
  // Paired with the same event carrying false in OnDestroy, so the home city is hidden just while
  // this screen exists.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void ZanGeMenuPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZanGeMenuPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A panel destroyed before Start ran has neither a listener to remove nor a hidden home city to
  // bring back, so both steps depend on listening_.
  if (listening_) {
    listening_ = false;
    // The callback is made anew from the same object and method as in Start, because that pair is
    // what identifies the listener to remove.
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_QunXingZanGe,
                                           CallBackFunctionWithObject::Make(this, &ZanGeMenuPanel::ShowView));
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  }
}

}  // namespace Veyrun
