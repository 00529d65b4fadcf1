/*
 * Keeps UI layout in step with the screen and with changing content. The base behaviour calls a
 * virtual re-layout step at creation and on each screen-size change. The scroll behaviour scales
 * its panel's authored clip region by the current UI width, and the align behaviour packs its live
 * widgets against a container from a frame listener and from LateUpdate.
 */
#include "ui/common/widgets/AdaptiveUI.h"

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Keeps the list's order and drops references that give null, so the layout helpers receive usable
// pointers only.
UITool::Widgets Live(const std::vector<Engine::Ref<Ui::Widget>>& items) {
  UITool::Widgets widgets;
  widgets.reserve(items.size());
  for (const auto& ref : items)
    if (Ui::Widget* w = ref.Get()) widgets.push_back(w);
  return widgets;
}

}  // namespace

int AdaptiveUI::width = AdaptiveUI::ManualWidth;
int AdaptiveUI::height = AdaptiveUI::ManualHeight;
float AdaptiveUI::manualHeight = 0;

void AdaptiveUI::AdaptiveResetUI() { VEYRUN_HOTFIX(&AdaptiveUI::AdaptiveResetUI, this); }

void AdaptiveUI::ScreenSizeChanged() {
  VEYRUN_HOTFIX(&AdaptiveUI::ScreenSizeChanged, this);
  AdaptiveResetUI();
}

void AdaptiveUI::Awake() {
  VEYRUN_HOTFIX(&AdaptiveUI::Awake, this);
  // The callback holds a reference instead of `this`, so a resize that arrives after the object is
  // gone does nothing.
  Engine::Ref<AdaptiveUI> self(this);
  resizeId_ = Ui::Root::AddOnScreenResize([self] {
    if (AdaptiveUI* ui = self.Get()) ui->ScreenSizeChanged();
  });
  AdaptiveResetUI();
}

void AdaptiveUI::OnDestroy() {
  VEYRUN_HOTFIX(&AdaptiveUI::OnDestroy, this);
  Ui::Root::RemoveOnScreenResize(resizeId_);
}

void AdaptiveScroll::Awake() {
  VEYRUN_HOTFIX(&AdaptiveScroll::Awake, this);
  if (!uiPanel) uiPanel = gameObject()->GetComponent<Ui::Panel>();
  // Saved before any scaling, so each later layout starts from the authored size and scales do not
  // multiply up.
  if (Ui::Panel* panel = uiPanel.Get()) v4 = panel->baseClipRegion();
}

void AdaptiveScroll::Start() {
  VEYRUN_HOTFIX(&AdaptiveScroll::Start, this);
  AdaptiveResetUI();
}

void AdaptiveScroll::AdaptiveResetUI() {
  VEYRUN_HOTFIX(&AdaptiveScroll::AdaptiveResetUI, this);
  Ui::Panel* panel = uiPanel.Get();
  if (!panel) return;
  // The cast avoids integer division: a width of 1080 over 720 gives 1.5, and a 600 by 800 region
  // becomes 900 by 1200. Height follows the width ratio too, and x and y stay as authored.
  float scale = static_cast<float>(AdaptiveUI::width) / static_cast<float>(AdaptiveUI::ManualWidth);
  panel->SetBaseClipRegion({v4.x, v4.y, v4.width * scale, v4.height * scale});
}

void WidgetAlign::Fit() {
  VEYRUN_HOTFIX(&WidgetAlign::Fit, this);
  Ui::Widget* box = container.Get();
  // Only the Center case uses `horizontal`; None leaves the widgets where they are.
  switch (alignType) {
    case AlignType::Top: UITool::SetWidgetTop(box, Live(items), static_cast<float>(space)); break;
    case AlignType::Center: UITool::SetWidgetCenter(box, Live(items), horizontal, space); break;
    case AlignType::Left: UITool::SetWidgetLeft(box, Live(items), static_cast<float>(space)); break;
    case AlignType::Right: UITool::SetWidgetRight(box, Live(items), static_cast<float>(space)); break;
    case AlignType::None: break;
  }
}

void WidgetAlign::SetCenter(bool centerHorizontal, int centerSpace) {
  VEYRUN_HOTFIX(&WidgetAlign::SetCenter, this, centerHorizontal, centerSpace);
  // The arguments are not stored, so a later Fit lays out by the component's own fields again.
  UITool::SetWidgetCenter(container.Get(), Live(items), centerHorizontal, centerSpace);
}

void WidgetAlign::Start() {
  VEYRUN_HOTFIX(&WidgetAlign::Start, this);
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->AddListener(gameObject(), FrameAction::Make(this, &WidgetAlign::Fit));
}

void WidgetAlign::LateUpdate() {
  // Clearing `fit` asks for one more layout here. Fit called by the dispatcher does not look at
  // the flag.
  if (fit) return;
  Fit();
  fit = true;
}

void WidgetAlign::OnDestroy() {
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->RemoveListener(gameObject(), FrameAction::Make(this, &WidgetAlign::Fit));
}

}  // namespace Veyrun
