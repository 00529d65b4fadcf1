/*
 * Builds the attribute rows of a result screen, each with an icon, the current value and the rise
 * behind it. ShowRises clears the container, selects the rises worth showing and loads one row
 * prefab for each. Every arriving row is filled through Create, and the last arrival triggers the
 * layout of the whole block. Rows arrive in any order, so their list position is fixed when the
 * load is requested.
 */
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun {
namespace {

// Codes whose values are shown with a percent sign. All of them also appear in ShownCode's list,
// so a new percent code has to be added in both places to be shown with its sign.
bool PercentCode(int32_t code) {
  switch (code) {
    case 20: case 21: case 22: case 27: case 28: case 29: case 30: return true;
    default: return false;
  }
}

}  // namespace

// The outer container gives the row its stacking height of 48, while the inner fitWidget is what
// gets centred and shifted sideways. LayRows relies on the two being separate.
Prefab::Node HeroJinJieResultShuXingBar::Describe() {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::Describe);
  using namespace Prefab;
  using B = HeroJinJieResultShuXingBar;
  return Node("HeroJinJieResultShuXingBar")
      .Add(Prefab::Widget().Size(500, 48), &B::container)
      .Add(Script<B>())
      .Children({
          Node("fitWidget")
              .Add(Prefab::Widget().Size(300, 40), &B::fitWidget)
              .Children({
                  Node("imgIcon").Add(Sprite().Size(36, 36), &B::imgIcon),
                  Node("txtAtt").Add(Prefab::Label().Size(240, 30), &B::txtAtt),
              }),
      });
}

std::string HeroJinJieResultShuXingBar::GetAttIcon(int32_t type) {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::GetAttIcon, type);
  switch (type) {
    case 10: return "SXXQ_H3";
    case 12: return "SXXQ_H9";
    case 14: return "SXXQ_H2";
    case 18: return "SXXQ_H5";
    default: return "";
  }
}

// Copies both attributes, so the row doesn't depend on the lists they came from.
void HeroJinJieResultShuXingBar::Create(const AttributeVo& now, const AttributeVo& delta) {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::Create, this, now, delta);
  nowVo = now;
  deltaVo = delta;
  ShowView();
}

void HeroJinJieResultShuXingBar::ShowView() {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::ShowView, this);
  const int32_t code = nowVo.attLogic;
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = AITool::GetAttributeIcon(code);
  const std::string suffix = PercentCode(code) ? "%" : "";
  // The value and the rise are narrowed to float and formatted with the same two-place limit and
  // suffix. The bracketed colour code opens before "(+" and "[-]" closes it, so only the rise is
  // highlighted.
  if (Ui::Label* label = txtAtt.Get())
    label->text = AITool::GetAttributeDesc(code) + ": " +
                  AITool::KeepDecimalPlaces(static_cast<float>(nowVo.attValue), 2) + suffix + "[6aff9b](+" +
                  AITool::KeepDecimalPlaces(static_cast<float>(deltaVo.attValue), 2) + suffix + ")[-]";
  // Comes after the sprite and text are set, so the centring works with the row's final content.
  UITool::SetWidgetCenter(fitWidget.Get(), {imgIcon.Get(), txtAtt.Get()}, true, fitSpace);
}

bool HeroJinJieResultShuXingBar::ShownCode(int32_t code) {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::ShownCode, code);
  static constexpr int32_t kShown[] = {12, 16, 18, 14, 10, 20, 21, 22, 27, 28, 29, 30};
  return std::find(std::begin(kShown), std::end(kShown), code) != std::end(kShown);
}

namespace {

using Bar = HeroJinJieResultShuXingBar;

// Stacks rows downwards by container height and aligns their left edges. Three rows 48 high land
// at y 0, -48 and -96. A row without its component is passed over and takes no space.
void LayRows(const std::vector<Engine::Ref<Bar>>& rows) {
  float y = 0;
  int widest = 0;
  for (const auto& row : rows) {
    Bar* bar = row.Get();
    if (!bar) continue;
    bar->transform()->SetLocalPosition({0, -y, 0});
    if (Ui::Widget* box = bar->container.Get()) y += static_cast<float>(box->height);
    if (Ui::Widget* fit = bar->fitWidget.Get()) widest = std::max(widest, fit->width);
  }
  // A second pass is needed because the widest row is known only after the first. With widths 200
  // and 300 the narrower one moves to (200 - 300) / 2 = -50 and the wider stays at 0; for centred
  // widgets both left edges are then at -150.
  for (const auto& row : rows) {
    Bar* bar = row.Get();
    Ui::Widget* fit = bar ? bar->fitWidget.Get() : nullptr;
    if (!fit) continue;
    Engine::Vector3 at = fit->transform()->localPosition();
    at.x = static_cast<float>(fit->width - widest) / 2;
    fit->transform()->SetLocalPosition(at);
  }
}

}  // namespace

void HeroJinJieResultShuXingBar::ShowRises(const Engine::Ref<Engine::Behaviour>& owner, CellAssets& loads,
                                           Engine::Transform* container, const std::vector<AttributeVo>& before,
                                           const std::vector<AttributeVo>& now) {
  VEYRUN_HOTFIX(&HeroJinJieResultShuXingBar::ShowRises, owner, loads, container, before, now);
  loads.NewShow();
  if (container)
    for (int i = container->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(container->GetChild(i)->gameObject());
  std::vector<std::pair<AttributeVo, AttributeVo>> shown;  // current value, rise
  for (const AttributeVo& rise : HeroShuXingTool::GetDeltaAtts(before, now)) {
    if (!ShownCode(rise.attLogic)) continue;
    // The rise holds only the difference, so the current value is taken from the first entry of
    // now with the same code. A rise with no such entry gets no row.
    const auto first = std::find_if(now.begin(), now.end(), [&](const AttributeVo& a) { return a.attLogic == rise.attLogic; });
    if (first != now.end()) shown.emplace_back(*first, rise);
  }
  // The old rows are already gone at this point, so a result without rises leaves the container
  // empty.
  if (shown.empty()) return;
  // The slots and the counter are shared because the load callbacks can run after this function
  // has returned. The vector has its full size from the start, so each callback writes its own
  // slot without moving the others.
  auto rows = std::make_shared<std::vector<Engine::Ref<Bar>>>(shown.size());
  auto arrived = std::make_shared<size_t>(0);
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto entry = shown[i];
    loads.Instantiate(kPrefabPath, container, [owner, rows, arrived, i, entry](Engine::GameObject* row) {
      if (!owner || !row) return;
      Bar* bar = row->GetComponent<Bar>();
      // The row is filled before it is counted, so every width is final when LayRows measures it.
      if (bar) bar->Create(entry.first, entry.second);
      (*rows)[i] = Engine::Ref<Bar>(bar);
      // Only the last arrival lays out the rows: if three arrive in the order 2, 0, 1, it is the
      // load of row 1 that places them all.
      if (++*arrived == rows->size()) LayRows(*rows);
    });
  }
}

}  // namespace Veyrun
