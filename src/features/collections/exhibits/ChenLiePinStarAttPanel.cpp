/*
 * Builds a panel that lists the tiers of one exhibit set and fills its rows. The panel's Create
 * stores the set and calls ShowView, which fetches the tiers, picks a template for each by
 * comparing its star level with the weakest owned member, and adds the rows to the scroll view.
 * All rows get the same payload, the set plus the whole tier list, and each finds its own tier
 * through its index, so rows must be added in tier order.
 */
#include "features/collections/exhibits/ChenLiePinStarAttPanel.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

// Start value of the minimum search, and the lowest star reported when no member is owned. Star
// levels have to stay below it, or a real level would be cut to it.
constexpr int32_t kNoneOwned = 9999;

// The owned members and the lowest star among them.
std::pair<int32_t, int32_t> OwnedAndMin(const ChenLiePinTaoZhuangData& set) {
  int32_t owned = 0, min = kNoneOwned;
  // A null entry counts as not owned and has no say in the minimum: levels 3, null and 2 give {2,
  // 2}.
  for (const auto& vo : set.vos)
    if (vo) {
      ++owned;
      min = std::min(min, vo->starLevel);
    }
  return {owned, min};
}

// The table row's id list decides the size when there is a row; otherwise the entries of vos
// count, null ones included.
int32_t MemberCount(const ChenLiePinTaoZhuangData& set) {
  return static_cast<int32_t>(set.staticTaozhuangVo ? set.staticTaozhuangVo->ids.size() : set.vos.size());
}

}  // namespace

ChenLiePinTiers ChenLiePinSetTiers(int32_t taozhuangId) {
  VEYRUN_HOTFIX_AS(&ChenLiePinSetTiers, "ChenLiePinSetTiers", taozhuangId);
  ChenLiePinTiers out;
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* pool = t ? t->staticChenLiePinTaoZhuangPool.get() : nullptr;
  if (!pool) return out;
  for (const StaticChenLiePinTaoZhuangVo* row : pool->GetAttrAddTypeTaoZhuangList(taozhuangId))
    out.push_back(pool->Hold(row));
  return out;
}

// ---- ChenLiePinStarAttBar ----

Prefab::Node ChenLiePinStarAttBar::Describe(const std::string& name, const std::string& backdrop, int stars) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar::Describe, name, backdrop, stars);
  using namespace Prefab;
  using B = ChenLiePinStarAttBar;
  // groupJiHuo and groupXing share one position because ShowView shows one and hides the other.
  // The repeat count of star sets how many sprites imgStar holds.
  return std::move(Node(name)
                       .Add(Widget().Size(620, 90), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("bg").Add(Sprite("", backdrop).Size(620, 90)),
                           Node("groupJiHuo")
                               .At(-200, 20)
                               .Bind(&B::groupJiHuo)
                               .Children({
                                   Node("txtTitle").Add(Label("集齐").Size(80, 30)),
                                   Node("txtOwnNum").At(80, 0).Add(Label().Size(80, 30), &B::txtOwnNum),
                               }),
                           Node("groupXing")
                               .At(-200, 20)
                               .Bind(&B::groupXing)
                               .Children({Node("star").Repeat(stars).Add(Sprite().Size(30, 30), &B::imgStar)}),
                           Node("txtAtt").At(0, -20).Add(Label().Size(580, 30), &B::txtAtt),
                       }));
}

void ChenLiePinStarAttBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<ChenLiePinStarAttRow>();
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. The
  // null test comes last because it reads the entry the range test has just allowed: with 4 tiers,
  // index 3 passes and index 4 is logged.
  if (!row || !row->set || index < 0 || static_cast<size_t>(index) >= row->tiers.size() || !row->tiers[index]) {
    Engine::Debug::LogError("ChenLiePinStarAttBar: row " + std::to_string(index) +
                            " has no set or no tier of its own; the row is left as it was");
    return;
  }
  taozhuangData = row->set;
  list = row->tiers;
  // This is the same pointer as the entry in list, which ShowView relies on to find where its sum
  // ends.
  staticChenLiePinTaoZhuangVo = list[static_cast<size_t>(index)];
  ShowView();
}

void ChenLiePinStarAttBar::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar::ShowView, this);
  if (!taozhuangData || !staticChenLiePinTaoZhuangVo) return;
  const StaticChenLiePinTaoZhuangVo& tier = *staticChenLiePinTaoZhuangVo;
  // A level below 1 marks a tier that asks for owned members instead of stars; it shows a count
  // such as 3/5.
  if (tier.xingLevel < 1) {
    ShowObject(groupXing, false);
    ShowObject(groupJiHuo, true);
    ExhibitParts::SetText(txtOwnNum,
                          std::to_string(taozhuangData->ownNum) + "/" + std::to_string(MemberCount(*taozhuangData)));
  } else {
    ShowObject(groupJiHuo, false);
    ShowObject(groupXing, true);
    // The tier's level is a key into the star table, and the number of stars to draw is the lLevel
    // of the row found. The first member stands for the whole set; an empty id list looks up
    // exhibit 0.
    const int32_t first = tier.ids.empty() ? 0 : tier.ids[0];
    const StaticChenLiePinStarVo* star = ExhibitParts::StarRow(first, tier.xingLevel);
    if (!star)
      Engine::Debug::LogError("ChenLiePinStarAttBar: exhibit " + std::to_string(first) + " has no star row of level " +
                              std::to_string(tier.xingLevel) + "; the tier shows no stars");
    // Stars beyond the row's sprites are not drawn.
    ExhibitParts::ShowStars(imgStar, star ? star->lLevel : 0);
  }
  // Bonuses add up along the list, so the row at index 2 joins the attributes of tiers 0, 1 and 2.
  // The loop tests for its end after the insert, which keeps the row's own tier in the sum.
  std::vector<AttributeVo> upTo;
  for (const auto& t : list) {
    if (t) upTo.insert(upTo.end(), t->atts.begin(), t->atts.end());
    if (t == staticChenLiePinTaoZhuangVo) break;
  }
  std::string text;
  for (const AttributeVo& att : HeroShuXingTool::CombineAtts(upTo)) {
    if (!text.empty()) text += "，";
    text += AITool::GetAttribute(att.attLogic, static_cast<float>(att.attValue), "+");
  }
  ExhibitParts::SetText(txtAtt, text);
}

// ---- ChenLiePinStarAttPanel ----

Prefab::Node ChenLiePinStarAttPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::Describe);
  using namespace Prefab;
  using P = ChenLiePinStarAttPanel;
  return std::move(Node("ChenLiePinStarAttPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "ChenLiePinStarAttPanel";
                         panel.intPanelId = PANEL_ID::ChenLiePinStarAttPanel;
                       }))
                       .BindAt("scrollView", &P::scrollView)
                       .Children({
                           Node("BtnCloseBg")
                               .Add(Widget().Size(720, 1280))
                               .Add(BoxCollider({720, 1280, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           EndlessListNode("scrollView", 640, 800),
                       }));
}

void ChenLiePinStarAttPanel::Start() { VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::Start, this); }

void ChenLiePinStarAttPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void ChenLiePinStarAttPanel::Create(std::shared_ptr<ChenLiePinTaoZhuangData> data) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::Create, this, data);
  if (!data) {
    Engine::Debug::LogError("ChenLiePinStarAttPanel: no set to show");
    return;
  }
  chenLiePinTaoZhuangData = std::move(data);
  ShowView();
}

// Stars count only once the whole set is owned; until then each tier gets the inactive template,
// even one of level 0. With all owned and a lowest star of 2, levels 0 and 1 are active, 2 is the
// current one and 3 is inactive.
const char* ChenLiePinStarAttPanel::TemplateOf(const ChenLiePinTaoZhuangData& set,
                                               const StaticChenLiePinTaoZhuangVo& tier) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::TemplateOf, set, tier);
  const auto [owned, min] = OwnedAndMin(set);
  const bool all = owned == MemberCount(set);
  if (all && tier.xingLevel == min) return ChenLiePinStarAttBar::kNowPath;
  if (all && tier.xingLevel < min) return ChenLiePinStarAttBar::kActivePath;
  return ChenLiePinStarAttBar::kInactivePath;
}

void ChenLiePinStarAttPanel::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttPanel::ShowView, this);
  EndlessScrollView* view = scrollView.Get();
  if (!chenLiePinTaoZhuangData || !view) return;
  const ChenLiePinTaoZhuangData& set = *chenLiePinTaoZhuangData;
  ChenLiePinStarAttRow row{chenLiePinTaoZhuangData,
                           ChenLiePinSetTiers(set.staticTaozhuangVo ? set.staticTaozhuangVo->taozhuangId : 0)};
  view->Remove();
  // Row k shows tier k of the list every row is given.
  for (const auto& tier : row.tiers) view->AddChild(TemplateOf(set, *tier), Payload::Of(row));
  // Init follows the last AddChild, so it runs with all rows added, or with none when the set has
  // no tiers.
  view->Init();
}

}  // namespace Veyrun
