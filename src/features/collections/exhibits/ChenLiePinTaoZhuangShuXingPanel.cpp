/*
 * Fills the popup of one exhibit set and defines the three small prefabs its rows are copied from.
 * Create stores the set and calls ShowView, which writes the name and colour, requests the part
 * labels and ends in ShowShuXing for the star sum, heading and tier lines. Rows are made inside
 * template callbacks, so these capture what they need by value and look the panel up again through
 * a Ref. The heading and the lines come from two separate loads; slots_ and done_ are shared
 * between them so that Stack lays out the column once both have delivered.
 */
#include "features/collections/exhibits/ChenLiePinTaoZhuangShuXingPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// Indexed by part number minus one, so the order is part of the data: inserting a label in the
// middle would rename the parts after it.
constexpr const char* kPartNames[] = {"武器", "头盔", "衣服", "护手", "项链", "戒指", "腰带", "鞋子"};
// Fewer labels than this sit in one centred row; more flow into lines.
constexpr size_t kOneRow = 5;

// Runs from the last child to the first, so the indexes still to visit stay valid even if a child
// leaves the list at once. Hiding comes before Destroy so that an old row is out of view whenever
// the removal takes effect.
void ClearChildren(Ui::Widget* parent) {
  if (!parent) return;
  Engine::Transform* t = parent->gameObject()->transform();
  for (int i = t->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = t->GetChild(i)->gameObject();
    child->SetActive(false);
    Engine::Object::Destroy(child);
  }
}

// Drops empty entries and keeps the order of the rest, so a row that could not be made leaves no
// null for the layout to trip over.
UITool::Widgets Raw(const std::vector<Engine::Ref<Ui::Widget>>& widgets) {
  UITool::Widgets out;
  for (const auto& w : widgets)
    if (w) out.push_back(w.Get());
  return out;
}

// The first bonus of a tier as "全队" and its text.
std::string FirstBonus(const StaticChenLiePinTaoZhuangVo& tier) {
  std::string text = "全队";
  // A tier without bonuses returns the bare prefix, because atts[0] would not exist.
  if (!tier.atts.empty())
    text += AITool::GetAttribute(tier.atts[0].attLogic, static_cast<float>(tier.atts[0].attValue), "+");
  return text;
}

// Prefers the ids of the table row, so a member whose own exhibit row is missing still counts
// towards the total. The size of vos stands in when the set has no table row.
int32_t MemberCount(const ChenLiePinTaoZhuangData& set) {
  return static_cast<int32_t>(set.staticTaozhuangVo ? set.staticTaozhuangVo->ids.size() : set.vos.size());
}

}  // namespace

// ---- ChenLiePinTaoZhuangPart ----

Prefab::Node ChenLiePinTaoZhuangPart::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPart::Describe);
  using namespace Prefab;
  using C = ChenLiePinTaoZhuangPart;
  // Both looks are built as sibling nodes with a label of their own. Create then has to switch one
  // on and the other off, and writes the name to both.
  return std::move(Node("ChenLiePinTaoZhuangPart")
                       .Add(Widget().Size(120, 50), &C::widget)
                       .Add(Script<C>())
                       .Children({
                           Node("objEnable")
                               .Bind(&C::objEnable)
                               .Children({
                                   Node("bg").Add(Sprite("", "TZXG_part_on").Size(120, 50)),
                                   Node("txtPart1").Add(Label().Size(100, 30), &C::txtPart1),
                               }),
                           Node("objDisable")
                               .Bind(&C::objDisable)
                               .Children({
                                   Node("bg").Add(Sprite("", "TZXG_part_off").Size(120, 50)),
                                   Node("txtPart2").Add(Label().Size(100, 30), &C::txtPart2),
                               }),
                       }));
}

std::string ChenLiePinTaoZhuangPart::PartName(int32_t part) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPart::PartName, part);
  // Part 3 reads index 2, 衣服, while 0 and 9 fall outside and give an empty string. The bound 8 has
  // to follow the length of kPartNames when labels are added.
  return part >= 1 && part <= 8 ? kPartNames[part - 1] : "";
}

void ChenLiePinTaoZhuangPart::Create(int32_t part, bool active) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangPart::Create, this, part, active);
  ShowObject(objEnable, active);
  ShowObject(objDisable, !active);
  const std::string name = PartName(part);
  // The enabled or disabled look has already been set by now, so a part without a name still shows
  // whether it is owned.
  if (name.empty()) return;
  ExhibitParts::SetText(txtPart1, name);
  ExhibitParts::SetText(txtPart2, name);
}

// ---- ChenLiePinTaoZhuangShuXingMenuBar ----

Prefab::Node ChenLiePinTaoZhuangShuXingMenuBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingMenuBar::Describe);
  using namespace Prefab;
  using B = ChenLiePinTaoZhuangShuXingMenuBar;
  // txtXing sits inside widgetXing, so hiding the wrapper hides the star count with it, and
  // ShowView passes the wrapper to the layout in place of the label.
  return std::move(Node("ChenLiePinTaoZhuangShuXingMenuBar")
                       .Add(Widget().Size(560, 40), &B::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("txtMenu").Add(Label().Size(120, 30), &B::txtMenu),
                           Node("txtTaoZhuang").Add(Label().Size(80, 30), &B::txtTaoZhuang),
                           Node("widgetXing")
                               .Add(Widget().Size(80, 30), &B::widgetXing)
                               .Children({Node("txtXing").Add(Label().Size(60, 30), &B::txtXing)}),
                       }));
}

void ChenLiePinTaoZhuangShuXingMenuBar::Create(int32_t kind, std::shared_ptr<ChenLiePinTaoZhuangData> set) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingMenuBar::Create, this, kind, set);
  type = kind;
  // Moved from only after the hotfix line has been given the pointer; past this line set is empty
  // and data has to be used.
  data = std::move(set);
  ShowView();
}

void ChenLiePinTaoZhuangShuXingMenuBar::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingMenuBar::ShowView, this);
  // Any other kind, or a missing set, leaves the bar exactly as it was.
  if (!data || (type != 1 && type != 2)) return;
  const bool bySet = type == 1;
  ExhibitParts::SetText(txtMenu, bySet ? "套装效果" : "星级效果");
  if (Ui::Label* t = txtTaoZhuang.Get()) t->gameObject()->SetActive(bySet);
  if (Ui::Widget* w = widgetXing.Get()) w->gameObject()->SetActive(!bySet);
  if (bySet) {
    // Three owned of eight members reads 3/8. The owned number is taken as the set stores it and
    // is not recounted from vos.
    ExhibitParts::SetText(txtTaoZhuang, std::to_string(data->ownNum) + "/" + std::to_string(MemberCount(*data)));
  } else {
    int32_t stars = 0;
    // Members not owned are null entries in vos and add nothing: star levels 2, null and 3 sum to
    // 5.
    for (const auto& vo : data->vos)
      if (vo) stars += vo->starLevel;
    ExhibitParts::SetText(txtXing, std::to_string(stars));
  }
  // The layout gets just the title and the one counter that is visible, title first, so the hidden
  // counter takes up no room in the row.
  UITool::Widgets row;
  if (txtMenu) row.push_back(txtMenu.Get());
  if (bySet && txtTaoZhuang) row.push_back(txtTaoZhuang.Get());
  if (!bySet && widgetXing) row.push_back(widgetXing.Get());
  UITool::SetWidgetLeft(widget.Get(), row, 0);
}

// ---- ChenLiePinTaoZhuangShuXingBar ----

Prefab::Node ChenLiePinTaoZhuangShuXingBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingBar::Describe);
  using namespace Prefab;
  using B = ChenLiePinTaoZhuangShuXingBar;
  return std::move(Node("ChenLiePinTaoZhuangShuXingBar")
                       .Add(Widget().Size(560, 36), &B::widget)
                       .Add(Script<B>())
                       .Children({Node("txtAtt").Add(Label().Size(540, 30), &B::txtAtt)}));
}

void ChenLiePinTaoZhuangShuXingBar::Create(int32_t kind, std::shared_ptr<ChenLiePinTaoZhuangData> set,
                                           std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingBar::Create, this, kind, set, tier);
  type = kind;
  data = std::move(set);
  staticChenLiePinTaoZhuangVo = std::move(tier);
  ShowView();
}

void ChenLiePinTaoZhuangShuXingBar::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingBar::ShowView, this);
  Ui::Label* label = txtAtt.Get();
  if (!data || !staticChenLiePinTaoZhuangVo || !label) return;
  const StaticChenLiePinTaoZhuangVo& tier = *staticChenLiePinTaoZhuangVo;
  std::string text = FirstBonus(tier);
  bool active = false;
  // The owned count has to reach the tier's number. With tier.num 4, a set with 3 owned reads
  // 获得4件激活 in the inactive colour, and with 4 owned it reads 已激活 in the active one.
  if (type == 1) {
    active = data->ownNum >= tier.num;
    text += active ? "   (已激活)" : "   (获得" + std::to_string(tier.num) + "件激活)";
  } else if (type == 2) {
    active = data->starNum >= tier.xingLevel;
    text += active ? "   (已激活)" : "   (套装星级达到" + std::to_string(tier.xing) + "星激活)";
  } else {
    // An unknown kind has no condition to test, so the bonus is shown without a status and the
    // label keeps its colour.
    label->text = text;
    return;
  }
  label->text = text;
  label->color = active ? colorActive : colorInactive;
}

// ---- ChenLiePinTaoZhuangShuXingPanel ----

Prefab::Node ChenLiePinTaoZhuangShuXingPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::Describe);
  using namespace Prefab;
  using P = ChenLiePinTaoZhuangShuXingPanel;
  // widgetPart and widgetShuXing start without children; ShowView and ShowShuXing fill them with
  // copies of the part, heading and line prefabs. A child placed here by hand would be removed by
  // ClearChildren on the next show.
  return std::move(
      Node("ChenLiePinTaoZhuangShuXingPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "ChenLiePinTaoZhuangShuXingPanel";
            panel.intPanelId = PANEL_ID::ChenLiePinTaoZhuangShuXingPanel;
          }))
          .Children({
              Node("BtnCloseBg")
                  .Add(Widget().Size(720, 1280))
                  .Add(BoxCollider({720, 1280, 0}))
                  .Add(Button())
                  .Bind(&BasePanel::btnCloseBgs),
              Node("imgColor").At(0, 300).Add(Sprite().Size(400, 60), &P::imgColor),
              Node("txtTaoZhuangName").At(0, 300).Add(Label().Size(300, 40), &P::txtTaoZhuangName),
              Node("txtXing").At(200, 240).Add(Label().Size(80, 30), &P::txtXing),
              Node("widgetPart").At(0, 180).Add(Widget().Size(500, 50).Pivot(Ui::Pivot::Top), &P::widgetPart),
              Node("widgetShuXing").At(0, 0).Add(Widget().Size(560, 300).Pivot(Ui::Pivot::Top), &P::widgetShuXing),
          }));
}

void ChenLiePinTaoZhuangShuXingPanel::Start() { VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::Start, this); }

void ChenLiePinTaoZhuangShuXingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void ChenLiePinTaoZhuangShuXingPanel::Create(std::shared_ptr<ChenLiePinTaoZhuangData> set) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::Create, this, set);
  // Name, colour and tiers come from the table row, so a set without one is refused before data is
  // touched, and an earlier set stays on screen.
  if (!set || !set->staticTaozhuangVo) {
    Engine::Debug::LogError("ChenLiePinTaoZhuangShuXingPanel: no set to show");
    return;
  }
  data = std::move(set);
  ShowView();
}

void ChenLiePinTaoZhuangShuXingPanel::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::ShowView, this);
  if (!data || !data->staticTaozhuangVo) return;
  const StaticChenLiePinTaoZhuangVo& row = *data->staticTaozhuangVo;
  // Has to come before the first LoadTemplate. ShowShuXing adds its two loads to the same round,
  // which is why it does not call NewShow itself.
  assetHandles.NewShow();
  if (Ui::Label* name = txtTaoZhuangName.Get()) {
    name->text = row.name;
    name->gradientTop = AITool::GetItemRareColorTop(row.color);
  }
  if (Ui::Sprite* color = imgColor.Get()) {
    static constexpr const char* kColorSprites[] = {"TZXG_08", "TZXG_03", "TZXG_04"};
    // Colours 1 to 3 pick a sprite, so colour 2 gives TZXG_03. Any other value leaves the sprite
    // that was there.
    if (row.color >= 1 && row.color <= 3) color->spriteName = kColorSprites[row.color - 1];
  }
  // Members without an exhibit row are left out of the labels, as of the sums.
  std::vector<std::pair<int32_t, bool>> parts;
  for (size_t i = 0; i < data->staticVo.size(); ++i) {
    if (!data->staticVo[i]) {
      Engine::Debug::LogError("ChenLiePinTaoZhuangShuXingPanel: set " + std::to_string(row.taozhuangId) +
                              " names exhibit " + std::to_string(i < row.ids.size() ? row.ids[i] : 0) +
                              " without a row in Config/ChenLiePin; it has no part label");
      continue;
    }
    // staticVo and vos are matched by index. An entry of vos that is null or past the end counts
    // as not owned, so an unowned 项链 becomes the pair 5, false.
    parts.emplace_back(data->staticVo[i]->part, i < data->vos.size() && data->vos[i] != nullptr);
  }
  // The old labels go before the new ones are requested; otherwise showing a second set would add
  // its labels beside those of the first.
  ClearChildren(widgetPart.Get());
  Engine::Ref<ChenLiePinTaoZhuangShuXingPanel> self(this);
  // The callback may run after ShowView has returned, or when the panel is gone. It therefore owns
  // a copy of parts and asks the Ref for the panel before using anything of it.
  assetHandles.LoadTemplate(ChenLiePinTaoZhuangPart::kPrefabPath, [self, parts](const CellAssets::Copier& copy) {
    ChenLiePinTaoZhuangShuXingPanel* panel = self.Get();
    Ui::Widget* container = panel ? panel->widgetPart.Get() : nullptr;
    if (!container) return;
    UITool::Widgets labels;
    for (const auto& [part, owned] : parts) {
      Engine::GameObject* made = copy(container->gameObject()->transform());
      auto* label = made ? made->GetComponent<ChenLiePinTaoZhuangPart>() : nullptr;
      if (!label) continue;
      label->Create(part, owned);
      if (label->widget) labels.push_back(label->widget.Get());
    }
    // Decided by the labels that were made, not by the parts asked for: five parts with one failed
    // copy leave four labels, which still fit the centred row.
    if (labels.size() < kOneRow)
      UITool::SetWidgetCenter(container, labels, true, 0);
    else
      UITool::SortLinePos(container, labels, 0, 0);
  });
  ShowShuXing();
}

void ChenLiePinTaoZhuangShuXingPanel::ShowShuXing() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::ShowShuXing, this);
  if (!data || !data->staticTaozhuangVo) return;
  int32_t stars = 0;
  // Counts a member when it is both owned and backed by an exhibit row, the same condition that
  // gives it an enabled part label in ShowView.
  for (size_t i = 0; i < data->vos.size(); ++i)
    if (data->vos[i] && i < data->staticVo.size() && data->staticVo[i]) stars += data->vos[i]->starLevel;
  ExhibitParts::SetText(txtXing, std::to_string(stars));
  ClearChildren(widgetShuXing.Get());
  const ChenLiePinTiers tiers = ChenLiePinSetTiers(data->staticTaozhuangVo->taozhuangId);
  // Slot 0 belongs to the heading and slot k + 1 to tier k, so three tiers need four slots. The
  // fixed places keep the heading on top whichever template arrives first.
  slots_.assign(tiers.size() + 1, {});
  done_ = 0;
  // Without tiers the heading is left out too. The star sum is already written and the area
  // already emptied, so nothing of an earlier set remains.
  if (tiers.empty()) return;
  Engine::Ref<ChenLiePinTaoZhuangShuXingPanel> self(this);
  // A pointer of its own for the callbacks: the rows are built from the set requested here even if
  // data has been replaced by then.
  auto set = data;
  assetHandles.LoadTemplate(ChenLiePinTaoZhuangShuXingMenuBar::kPrefabPath,
                            [self, set](const CellAssets::Copier& copy) {
                              ChenLiePinTaoZhuangShuXingPanel* panel = self.Get();
                              if (!panel || !panel->widgetShuXing) return;
                              Engine::GameObject* made = copy(panel->widgetShuXing->gameObject()->transform());
                              auto* heading = made ? made->GetComponent<ChenLiePinTaoZhuangShuXingMenuBar>() : nullptr;
                              if (heading) {
                                heading->Create(1, set);
                                panel->slots_[0] = heading->widget;
                              }
                              // Counted even when the copy failed. The slot then stays empty, but
                              // the total can still be reached and the other rows get laid out.
                              ++panel->done_;
                              panel->Stack();
                            });
  assetHandles.LoadTemplate(ChenLiePinTaoZhuangShuXingBar::kPrefabPath,
                            [self, set, tiers](const CellAssets::Copier& copy) {
                              ChenLiePinTaoZhuangShuXingPanel* panel = self.Get();
                              if (!panel || !panel->widgetShuXing) return;
                              for (size_t k = 0; k < tiers.size(); ++k) {
                                Engine::GameObject* made = copy(panel->widgetShuXing->gameObject()->transform());
                                auto* line = made ? made->GetComponent<ChenLiePinTaoZhuangShuXingBar>() : nullptr;
                                if (line) {
                                  // Kind 1 matches the heading above, so both speak of the owned
                                  // count.
                                  line->Create(1, set, tiers[k]);
                                  panel->slots_[k + 1] = line->widget;
                                }
                                ++panel->done_;
                              }
                              panel->Stack();
                            });
}

void ChenLiePinTaoZhuangShuXingPanel::Stack() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangShuXingPanel::Stack, this);
  // Both callbacks end here and the earlier one finds the count short. With three tiers the lines
  // bring done_ to 3 of 4 and return; the heading makes it 4 and the column is stacked once, with
  // the empty slots dropped by Raw.
  if (done_ != slots_.size()) return;
  UITool::SetWidgetTop(widgetShuXing.Get(), Raw(slots_), 0);
}

}  // namespace Veyrun
