/*
 * Builds and fills the screens that present a set of four exhibits: the details, the forge result,
 * the full-star preview and a failure layout. The details and result panels share
 * XianShiDaZaoSetView: they store the set row and its member rows, then call ShowSetView, which
 * draws the exhibits, sums their attributes and stacks the bars and tier rows. The check box
 * switches nowShowStar between 0 and the top star and repaints through the same method. The result
 * panel picks its view by the number of drops and serves two screen ids. The preview fills its
 * exhibits directly, without attributes or tiers.
 */
#include "features/collections/forging/limited/XianShiDaZaoResultPanels.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "features/collections/forging/limited/XianShiDaZaoShared.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using I = XianShiDaZaoCLPShowItem;
using V = XianShiDaZaoSetView;
using SetRowPtr = std::shared_ptr<const StaticChenLiePinTaoZhuangVo>;

constexpr int32_t kStars = 5;
// Distance between exhibit centres. Indexes 0 to 3 less their middle, 1.5, give x positions of
// -225, -75, 75 and 225, and cells 140 wide leave a gap of 10. The 1.5 holds for four members
// only.
constexpr float kItemPitch = 150;

// Collects the tier rows of a set, turning the pool's raw pointers into shared ones with Hold. If
// the tables are not loaded the list is empty, and ShowSetView then hides its tier rows.
std::vector<SetRowPtr> Tiers(int32_t taozhuangId) {
  std::vector<SetRowPtr> out;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* pool = t ? t->staticChenLiePinTaoZhuangPool.get() : nullptr;
  if (!pool) return out;
  for (const StaticChenLiePinTaoZhuangVo* row : pool->GetAttrAddTypeTaoZhuangList(taozhuangId))
    out.push_back(pool->Hold(row));
  return out;
}

// A tap area of 1280 by 720 behind the content of the screens here. It is bound to the base
// panel's background buttons, which is why the result panel can hold it back through closeable.
Prefab::Node CloseBg() {
  using namespace Prefab;
  return std::move(Node("BtnCloseBg")
                       .Add(Widget().Size(1280, 720))
                       .Add(BoxCollider({1280, 720, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

// Sets the name and colours just the top of the label's gradient by the set's rarity; the bottom
// colour stays as the label has it.
void ShowSetName(const Engine::Ref<Ui::Label>& label, const StaticChenLiePinTaoZhuangVo& set) {
  LimitedForging::SetText(label, set.name);
  if (Ui::Label* l = label.Get()) l->gradientTop = AITool::GetItemRareColorTop(set.color);
}

}  // namespace

// ---- One exhibit at a star level.

Prefab::Node XianShiDaZaoCLPShowItem::Describe(const std::string& name) {
  // Returns the cell without its script, so that the caller can add it with a binding to its own
  // item list. The name is a parameter because several cells stand side by side as item0 to item3.
  // The depths put the icon, at 2, beneath the name and stars, at 3.
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowItem::Describe, name);
  using namespace Prefab;
  return std::move(Node(name).Add(Widget().Size(140, 200)).Children({
      Node("imgColor").Add(Sprite().Size(140, 200), &I::imgColor),
      Node("imgIcon").At(0, 20).Add(Texture().Size(120, 120).Depth(2), &I::imgIcon),
      Node("txtName").At(0, -70).Add(Label().Size(140, 30).Depth(3), &I::txtName),
      Node("stars").At(0, -40).Children({Node("star").Repeat(kStars).Add(Sprite().Size(24, 24).Depth(3), &I::imgStars)}),
  }));
}

void XianShiDaZaoCLPShowItem::Create(std::shared_ptr<const StaticChenLiePinVo> row, int32_t star) {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowItem::Create, this, row, star);
  // Cut at the top only: a star above kTopStar becomes kTopStar, while 0 passes through and leads
  // to grey stars in ShowView.
  showStar = std::min(star, kTopStar);
  staticChenLiePinVo = std::move(row);
  ShowView();
}

void XianShiDaZaoCLPShowItem::ShowView() {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowItem::ShowView, this);
  // A cell without a row is hidden, and one that gets a row later is switched on again here.
  gameObject()->SetActive(staticChenLiePinVo != nullptr);
  assetHandles.NewShow();
  if (!staticChenLiePinVo) return;
  const StaticChenLiePinVo& row = *staticChenLiePinVo;
  assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePin(row.icon), {imgIcon});
  // Below star 1 no star row is looked up, so an exhibit at star 0 shows grey stars without an
  // error in the log.
  if (showStar < 1) {
    ExhibitParts::GreyStars(imgStars);
  } else {
    const StaticChenLiePinStarVo* starRow = ExhibitParts::StarRow(row.id, showStar);
    if (!starRow)
      Debug::LogError("XianShiDaZaoCLPShowItem: exhibit " + std::to_string(row.id) + " has no star row at " +
                      std::to_string(showStar) + " in Config/ChenLiePinStar; its stars show grey");
    // The stars follow the row's lLevel and not showStar itself; a missing row counts as level 0.
    ExhibitParts::ShowStars(imgStars, starRow ? starRow->lLevel : 0);
  }
  // White leaves the picture untinted, so a tint from an earlier use of the cell does not carry
  // over.
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = Engine::Color{1, 1, 1, 1};
  if (Ui::Sprite* frame = imgColor.Get()) {
    frame->color = Engine::Color{1, 1, 1, 1};
    frame->spriteName = ExhibitParts::CellFrame(row.color);
  }
  LimitedForging::SetText(txtName, row.name);
}

// ---- The set view.

std::vector<Prefab::Node> XianShiDaZaoSetView::SetViewNodes() {
  // Returns three sibling nodes for a panel to place among its own children. They bind to members
  // of this class, so the panel that takes them has to derive from it.
  VEYRUN_HOTFIX(&XianShiDaZaoSetView::SetViewNodes);
  using namespace Prefab;
  std::vector<Node> items, bars;
  for (int k = 0; k < kMembers; ++k)
    items.push_back(std::move(I::Describe("item" + std::to_string(k))
                                  .At(kItemPitch * (static_cast<float>(k) - 1.5f), 0)
                                  .Add(Script<I>(), &V::itemList)));
  for (int j = 0; j < kAttBars; ++j)
    bars.push_back(std::move(Node("att" + std::to_string(j))
                                 .BindAt("HeroCommonAttsBar", &V::attBars)
                                 .Children({CommonShuXingBar::Describe()})));
  std::vector<Node> nodes;
  nodes.push_back(std::move(Node("checkBoxSel")
                                .At(260, 140)
                                .Add(Sprite().Size(60, 40))
                                .Add(BoxCollider({60, 40, 0}))
                                .Add(Script<SelfCheckBox>(), &V::checkBoxSel)
                                .Children({
                                    Node("select").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::select),
                                    Node("noSelect").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::noSelect),
                                })));
  nodes.push_back(std::move(Node("itemList").At(0, 280).Children(std::move(items))));
  // Holds the attribute bars and tier rows that ShowSetView stacks. The nodes are created without
  // positions of their own, and the pivot is at the top, where the stacking starts.
  nodes.push_back(std::move(Node("containerBottom")
                                .At(0, 100)
                                .Add(Widget().Size(600, 400).Pivot(Ui::Pivot::Top), &V::containerBottom)
                                .Children({
                                    Node("attBars").Children(std::move(bars)),
                                    Node("starBars").Children({ChenLiePinStarAttBar2::Describe("starBar")
                                                                   .Repeat(kTierRows)
                                                                   .Add(Script<ChenLiePinStarAttBar2>(), &V::starBars)}),
                                })));
  return nodes;
}

// Has to be called from the Start of each panel built on this view, or tapping the check box
// changes nothing in the view. The callback tests a tracked reference, as the box could report a
// click after the view is gone.
void XianShiDaZaoSetView::BindCheckBox() {
  VEYRUN_HOTFIX(&XianShiDaZaoSetView::BindCheckBox, this);
  Engine::Ref<V> self(this);
  if (SelfCheckBox* box = checkBoxSel.Get())
    box->callback = [self](SelfCheckBox* clicked) {
      if (V* view = self.Get()) view->OnCheck(clicked);
    };
}

void XianShiDaZaoSetView::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&XianShiDaZaoSetView::OnCheck, this, box);
  if (!box) return;
  // A selected box means star 0 and a cleared one the top star. Code that sets the box elsewhere
  // has to keep nowShowStar in line with this.
  nowShowStar = box->Selected() ? 0 : XianShiDaZaoCLPShowItem::kTopStar;
  ShowSetView();
}

void XianShiDaZaoSetView::ShowSetView() {
  VEYRUN_HOTFIX(&XianShiDaZaoSetView::ShowSetView, this);
  // Checked before anything is touched, so the view never mixes exhibits of one set with
  // attributes or tiers of another. The rest of the method relies on the set row being present.
  if (staticCLPVoList.size() != static_cast<size_t>(kMembers) || !staticTaozhuangVo) {
    Debug::LogError(panelIdString + ": set " + std::to_string(staticTaozhuangVo ? staticTaozhuangVo->taozhuangId : 0) +
                    " has " + std::to_string(staticCLPVoList.size()) +
                    " member rows, not 4; its exhibits, attributes and tier rows stay as they were");
    return;
  }
  std::vector<AttributeVo> all;
  for (size_t k = 0; k < staticCLPVoList.size(); ++k) {
    if (k < itemList.size())
      if (I* item = itemList[k].Get()) item->Create(staticCLPVoList[k], nowShowStar);
    // Gathers the attributes of the four members at the star level shown. A member without a star
    // row at that level adds nothing.
    if (const StaticChenLiePinStarVo* row = ExhibitParts::StarRow(staticCLPVoList[k]->id, nowShowStar))
      all.insert(all.end(), row->atts.begin(), row->atts.end());
  }
  // Combined before display, so an attribute that several members give takes one place with its
  // total.
  const std::vector<AttributeVo> sum = HeroShuXingTool::CombineAtts(all);
  UITool::Widgets stack;
  for (size_t j = 0; j < attBars.size(); ++j) {
    CommonShuXingBar* bar = attBars[j].Get();
    if (!bar) continue;
    // A bar takes two attributes. With five sums, bars 0 and 1 are full, bar 2 shows the fifth
    // alone, and bar 3 is switched off because 6 is not below 5.
    const bool used = 2 * j < sum.size();
    bar->gameObject()->SetActive(used);
    if (!used) continue;
    ShuXingPair pair{sum[2 * j], std::nullopt};
    if (2 * j + 1 < sum.size()) pair[1] = sum[2 * j + 1];
    bar->Create(Payload::Of(pair));
    // Hidden bars are passed over above and never reach the stack, so they leave no gap in it.
    if (bar->widget) stack.push_back(bar->widget.Get());
  }
  // Rounds up to whole bars. With four bars, eight sums need 4 and fit; nine need 5, and the
  // warning says the first 8 are shown.
  if ((sum.size() + 1) / 2 > attBars.size())
    Debug::LogWarning(panelIdString + ": " + std::to_string(sum.size()) + " summed attributes; the first " +
                      std::to_string(2 * attBars.size()) + " are shown");
  const std::vector<SetRowPtr> tiers = Tiers(staticTaozhuangVo->taozhuangId);
  // Built for the star level being shown and not taken from the player's own progress. The tier
  // rows share this one object.
  auto preview = std::make_shared<ChenLiePinTaoZhuangData>(staticTaozhuangVo, nowShowStar);
  for (size_t k = 0; k < starBars.size(); ++k) {
    ChenLiePinStarAttBar2* row = starBars[k].Get();
    if (!row) continue;
    const bool used = k < tiers.size();
    row->gameObject()->SetActive(used);
    if (!used) continue;
    row->HandZhiKong();
    // The last argument is false for the first tier. For the later tiers it is true while a star
    // other than the top one is shown, and false at the top star.
    row->Create(preview, tiers[k], k != 0 && nowShowStar != XianShiDaZaoCLPShowItem::kTopStar);
    if (row->widget) stack.push_back(row->widget.Get());
  }
  // Runs after the rows are filled and switched on or off. The attribute bars were pushed before
  // the tier rows, and that order carries over to the stack.
  UITool::SetWidgetTop(containerBottom.Get(), stack, 0);
}

// ---- The details (448).

Prefab::Node XianShiDaZaoCLPShowSXPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowSXPanel::Describe);
  using namespace Prefab;
  using S = XianShiDaZaoCLPShowSXPanel;
  std::vector<Node> children{CloseBg(),
                             std::move(Node("txtTaoZhuangName").At(0, 520).Add(Label().Size(300, 40), &S::txtTaoZhuangName)),
                             std::move(Node("txtShotDesc").At(0, 480).Add(Label().Size(500, 30), &S::txtShotDesc))};
  // The returned vector lives until the loop ends, so its nodes can be moved out without copying
  // them.
  for (Node& node : SetViewNodes()) children.push_back(std::move(node));
  return std::move(Node("XianShiDaZaoCLPShowSXPanel")
                       .Add(Panel(0))
                       .Add(Script<S>([](S& panel) {
                         panel.panelIdString = "XianShiDaZaoCLPShowSXPanel";
                         panel.intPanelId = PANEL_ID::XianShiDaZaoCLPShowSXPanel;
                       }))
                       .Children(std::move(children)));
}

void XianShiDaZaoCLPShowSXPanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowSXPanel::Start, this);
  BasePanel::Start();
  BindCheckBox();
}

// Fills the screen for one set id. An unknown id returns before any label or exhibit is written.
void XianShiDaZaoCLPShowSXPanel::Create(int32_t taoZhuangId) {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPShowSXPanel::Create, this, taoZhuangId);
  staticTaozhuangVo = LimitedForging::SetRow(taoZhuangId);
  if (!staticTaozhuangVo) {
    Debug::LogError("XianShiDaZaoCLPShowSXPanel: set " + std::to_string(taoZhuangId) +
                    " has no row in Config/ChenLiePinTaoZhuang; the details stay empty");
    return;
  }
  staticCLPVoList = LimitedForging::Members(*staticTaozhuangVo, "XianShiDaZaoCLPShowSXPanel");
  // Star 0 and the selected box belong together, as in OnCheck. Both are set before ShowSetView,
  // so the first paint matches the box even if the screen was left at the top star.
  nowShowStar = 0;
  if (SelfCheckBox* box = checkBoxSel.Get()) box->SetSelected(true);
  ShowSetName(txtTaoZhuangName, *staticTaozhuangVo);
  LimitedForging::SetText(txtShotDesc, staticTaozhuangVo->shotDesc);
  ShowSetView();
}

// ---- The result (446 and 449).

Prefab::Node XianShiDaZaoResultPanel::DescribeAs(const char* name, int32_t panelId) {
  VEYRUN_HOTFIX(&XianShiDaZaoResultPanel::DescribeAs, name, panelId);
  using namespace Prefab;
  using R = XianShiDaZaoResultPanel;
  std::vector<Node> success{Node("txtName").At(0, 520).Add(Label().Size(300, 40), &R::txtName)};
  // The set view goes under the success group, so switching that group off hides the exhibits, the
  // bars and the check box together.
  for (Node& node : SetViewNodes()) success.push_back(std::move(node));
  // The script function below captures this copy, so it does not depend on the caller's pointer
  // when it runs.
  const std::string id = name;
  return std::move(Node(name)
                       .Add(Panel(0))
                       .Add(Script<R>([id, panelId](R& panel) {
                         panel.panelIdString = id;
                         panel.intPanelId = panelId;
                         panel.closeable = false;  // a won set is closed by its close button
                       }))
                       .Children({
                           CloseBg(),
                           Node("BtnClose")
                               .At(320, 600)
                               .Add(Sprite().Size(60, 60))
                               .Add(BoxCollider({60, 60, 0}))
                               .Add(Button())
                               .Bind(&R::btnClose),
                           Node("groupSucess").Bind(&R::groupSucess).Children(std::move(success)),
                           Node("groupFail")
                               .Bind(&R::groupFail)
                               .Children({
                                   Node("tsEft").Bind(&R::tsEft),
                                   Node("imgIcon").Add(Sprite().Size(120, 120).Depth(2)),
                                   Node("txtFailName").At(0, -80).Add(Label().Size(200, 30).Depth(3)),
                                   Node("txtNum").At(0, -120).Add(Label().Size(120, 30).Depth(3), &R::txtNum),
                               }),
                       }));
}

Prefab::Node XianShiDaZaoResultPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoResultPanel::Describe);
  return DescribeAs("XianShiDaZaoResultPanel", PANEL_ID::XianShiDaZaoResultPanel);
}

// The same class and node tree under a second name and id. Nothing else differs, so a change in
// DescribeAs reaches both screens.
Prefab::Node XianShiDaZaoResultPanel::DescribeTaskReward() {
  VEYRUN_HOTFIX(&XianShiDaZaoResultPanel::DescribeTaskReward);
  return DescribeAs("XianShiDaZaoTaskRewardPanel", PANEL_ID::XianShiDaZaoTaskRewardPanel);
}

void XianShiDaZaoResultPanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoResultPanel::Start, this);
  BasePanel::Start();
  BindCheckBox();
  if (SelfCheckBox* box = checkBoxSel.Get()) box->SetSelected(true);
  // The close button closes every view; the background only a closeable one.
  const int32_t id = intPanelId;
  // Captures the id and not the panel, because the handler destroys that very panel. The id also
  // makes the button close the right one of the two screens this class serves.
  BindClick(btnClose.Get(), [id](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->DestroyInt(id);
  });
}

// The number of drops selects the view: none is an error, one is a failure and more than one is a
// won set. Four drops show the exhibits of staticCLPTZVo; a single drop with itemNum 3 shows the
// failure view with "x3". The sound plays in all three cases.
void XianShiDaZaoResultPanel::Create(const std::vector<DropVo>& tempVos, SetRowPtr staticCLPTZVo) {
  VEYRUN_HOTFIX(&XianShiDaZaoResultPanel::Create, this, tempVos, staticCLPTZVo);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, 1);
  nowUseTaoZhuang = std::move(staticCLPTZVo);
  if (tempVos.empty()) {
    // Not expected from the server: show neither view and let the player close the screen.
    Debug::LogError(panelIdString + ": a result without drops; nothing is shown");
    ShowObject(groupSucess, false);
    ShowObject(groupFail, false);
    closeable = true;
    return;
  }
  if (tempVos.size() > 1) {
    ShowObject(groupFail, false);
    ShowObject(groupSucess, true);
    if (!nowUseTaoZhuang) {
      Debug::LogError(panelIdString + ": a won set without its set row; its exhibits are not shown");
      // The screen starts as not closeable, so this error path opens it up to let the background
      // close it too.
      closeable = true;
      return;
    }
    staticTaozhuangVo = nowUseTaoZhuang;
    staticCLPVoList = LimitedForging::Members(*nowUseTaoZhuang, panelIdString.c_str());
    if (ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel))
      taoZhuangData = exhibits->GetChenLiePinTaoZhuangData(nowUseTaoZhuang->taozhuangId);
    // Prefers the name from the exhibit model's set data and falls back to the row passed in when
    // the model, its data or its row is absent.
    LimitedForging::SetText(txtName, taoZhuangData && taoZhuangData->staticTaozhuangVo
                                         ? taoZhuangData->staticTaozhuangVo->name
                                         : nowUseTaoZhuang->name);
    ShowSetView();
    return;
  }
  firstDropVo = tempVos.front();
  ShowObject(groupFail, true);
  ShowObject(groupSucess, false);
  effectHandles.NewShow();
  // The callback may receive no effect, hence the test. The instance is moved to the UI layer to
  // be drawn with the rest of the screen.
  effectHandles.Instantiate(kFailEffect, tsEft.Get(), [](Engine::GameObject* effect) {
    if (effect) Tools::ChangeMaskLayer(effect->transform(), Engine::LayerMask::NameToLayer("UI"));
  });
  LimitedForging::SetText(txtNum, "x" + std::to_string(firstDropVo.itemNum));
  closeable = true;
}

// ---- The full-star preview and the failure screen.

Prefab::Node XianShiDaZaoCLPZJPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPZJPanel::Describe);
  using namespace Prefab;
  using Z = XianShiDaZaoCLPZJPanel;
  // Uses the cell layout and spacing of the set view but binds the cells to this panel's own list,
  // since it shows no attributes, tiers or check box.
  std::vector<Node> items;
  for (int k = 0; k < XianShiDaZaoSetView::kMembers; ++k)
    items.push_back(std::move(I::Describe("item" + std::to_string(k))
                                  .At(kItemPitch * (static_cast<float>(k) - 1.5f), 0)
                                  .Add(Script<I>(), &Z::itemList)));
  return std::move(Node("XianShiDaZaoCLPZJPanel")
                       .Add(Panel(0))
                       .Add(Script<Z>([](Z& panel) { panel.panelIdString = "XianShiDaZaoCLPZJPanel"; }))
                       .Children({
                           CloseBg(),
                           Node("txtTaoZhuangName").At(0, 520).Add(Label().Size(300, 40), &Z::txtTaoZhuangName),
                           Node("txtShotDesc").At(0, 480).Add(Label().Size(500, 30), &Z::txtShotDesc),
                           Node("txtDesc").At(0, 440).Add(Label().Size(600, 30), &Z::txtDesc),
                           Node("itemList").At(0, 280).Children(std::move(items)),
                       }));
}

// Shows a set with its exhibits at the top star, whatever the player owns. A null row returns
// early and leaves the labels as they were.
void XianShiDaZaoCLPZJPanel::Create(SetRowPtr data) {
  VEYRUN_HOTFIX(&XianShiDaZaoCLPZJPanel::Create, this, data);
  taozhuangVo = std::move(data);
  if (!taozhuangVo) return;
  ShowSetName(txtTaoZhuangName, *taozhuangVo);
  if (Ui::Label* l = txtTaoZhuangName.Get()) {
    // Off and on again so the label redraws with its new colour.
    l->gameObject()->SetActive(false);
    l->gameObject()->SetActive(true);
  }
  LimitedForging::SetText(txtShotDesc, taozhuangVo->shotDesc);
  LimitedForging::SetText(txtDesc, taozhuangVo->desc);
  // The texts are already written at this point; a set without exactly four ids just gets no
  // exhibits filled in.
  if (taozhuangVo->ids.size() != static_cast<size_t>(XianShiDaZaoSetView::kMembers)) return;
  // Works from the ids in the set row, so a place whose exhibit row is not found is skipped and
  // its neighbours are still filled.
  for (size_t k = 0; k < taozhuangVo->ids.size() && k < itemList.size(); ++k)
    if (auto row = LimitedForging::ExhibitRow(taozhuangVo->ids[k]))
      if (I* item = itemList[k].Get()) item->Create(std::move(row), XianShiDaZaoCLPShowItem::kTopStar);
}

// Lays out the frame, two icons, a name and a count. Depth 3 puts imgIcon2 and the texts in front
// of the main icon at 2.
Prefab::Node XianShiDaZaoFailPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoFailPanel::Describe);
  using namespace Prefab;
  using F = XianShiDaZaoFailPanel;
  return std::move(Node("XianShiDaZaoFailPanel")
                       .Add(Panel(0))
                       .Add(Script<F>([](F& panel) { panel.panelIdString = "XianShiDaZaoFailPanel"; }))
                       .Children({
                           CloseBg(),
                           Node("imgColor").Add(Sprite().Size(140, 140), &F::imgColor),
                           Node("imgIcon").Add(Texture().Size(120, 120).Depth(2), &F::imgIcon),
                           Node("imgIcon2").At(0, -60).Add(Texture().Size(40, 40).Depth(3), &F::imgIcon2),
                           Node("txtName").At(0, -90).Add(Label().Size(200, 30).Depth(3), &F::txtName),
                           Node("txtNum").At(0, -120).Add(Label().Size(120, 30).Depth(3), &F::txtNum),
                       }));
}

}  // namespace Veyrun
