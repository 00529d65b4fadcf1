/*
 * Runs a banner carousel with one page and one dot per active banner, turning pages on a timer.
 * Start hooks into the list's clip and spring-end notifications, then calls Show, which rebuilds
 * the pages and requests the dots. Update starts an automatic turn and sets isAuto, which stops
 * the timer until SpringOnFinished clears it, so the next turn depends on that callback.
 * SpringOnFinished also works out which page is in view and brings currIndex and the dots in line
 * with it.
 */
#include "ui/main/homecity/AdComponent.h"

#include <functional>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/homecity/AdCell.h"

namespace Veyrun {
namespace {

using Engine::Debug;

constexpr float kSpringSeconds = 0.3f;
// Starting value of the nearest-page search; a page at this distance or farther is not picked.
constexpr float kFarAway = 999999;
// The dots stand this far below the pages' centre.
constexpr float kDotsBelow = AdCell::kHeight / 2 + 16;

// The carousel's handler on the list panel's clip notification, run after the one that was
// there (the list's own). Named, so that the carousel can take its own link out again.
struct ClipMoveLink {
  std::function<void(Ui::Panel*)> previous;
  // Reads as empty once the carousel is destroyed; the link then just forwards to `previous`.
  Engine::Ref<AdComponent> carousel;
  void operator()(Ui::Panel* moved) const {
    if (previous) previous(moved);
    if (AdComponent* ad = carousel.Get()) ad->OnClipMove(moved);
  }
};

Ui::Panel* ClipPanel(EndlessScrollView* list) { return list ? list->panel.Get() : nullptr; }

}  // namespace

// Banners are bound to btnList in the order given, which becomes the page order. The dots stand at
// y = -71, from 110 / 2 + 16, and a drag of 220 / 10 = 22 units turns a page.
Prefab::Node AdComponent::Describe(std::vector<Prefab::Node> banners) {
  VEYRUN_HOTFIX(&AdComponent::Describe, banners);
  using namespace Prefab;
  Node container = Node("objContainer").Bind(&AdComponent::objContainer);
  for (Node& banner : banners) container.Children({banner.Bind(&AdComponent::btnList)});
  return Node("AdComponent")
      .Add(Script<AdComponent>())
      .Children({
          Node("scroller")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, AdCell::kWidth, AdCell::kHeight});
              }))
              // No glide: a released drag snaps to whole pages, a tenth of a page turning one.
              .Add(Script<Ui::ScrollView>([](Ui::ScrollView& view) {
                view.movement = Ui::ScrollView::Movement::Horizontal;
                view.momentumAmount = 0;
              }))
              .Add(Script<EndlessScrollView>([](EndlessScrollView& list) {
                     list.pageCurl = true;
                     list.pageDis = AdCell::kWidth;
                     list.sensitive = AdCell::kWidth / 10;
                   }),
                   &AdComponent::scroller)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
          Node("BarsGroup")
              .At(0, -kDotsBelow)
              .Add(Widget().Size(0, 16), &AdComponent::BarsGroup)
              .Add(Script<SelectGroup>(), &AdComponent::selectGroup),
          container,
      });
}

void AdComponent::Start() {
  VEYRUN_HOTFIX(&AdComponent::Start, this);
  // Switching off the container hides parked banners without touching their own active flag, which
  // Show reads to decide which banners get a page.
  if (Engine::GameObject* container = objContainer.Get())
    container->SetActive(false);
  else
    Debug::LogError("AdComponent: " + gameObject()->name() + " has no banner container; banners stay where they are");
  EndlessScrollView* list = scroller.Get();
  if (!list) Debug::LogError("AdComponent: " + gameObject()->name() + " has no list; no pages are shown");
  if (Ui::Panel* panel = ClipPanel(list))
    panel->onClipMove = ClipMoveLink{std::move(panel->onClipMove), Engine::Ref<AdComponent>(this)};
  if (list) {
    Engine::Ref<AdComponent> self(this);
    list->SetSpringOnFinished([self](const Payload& topIndex) {
      if (AdComponent* ad = self.Get()) ad->SpringOnFinished(topIndex);
    });
    uiScrollView = list->scrollView;
  }
  Show();
}

// Rebuilds the pages from the banners' current active flags and returns how many are active, so it
// can be called again after a banner is switched on or off.
int32_t AdComponent::Show() {
  VEYRUN_HOTFIX(&AdComponent::Show, this);
  if (Ui::ScrollView* view = uiScrollView.Get()) view->SetEnabled(true);
  activeList.clear();
  Engine::GameObject* container = objContainer.Get();
  Engine::Transform* park = container ? container->transform() : nullptr;
  int32_t count = 0;
  for (const Engine::Ref<Engine::GameObject>& ref : btnList) {
    Engine::GameObject* banner = ref.Get();
    if (!banner) continue;
    // Banners are parked before list->Remove(), so that none still sits under a row when the rows
    // are cleared. Inactive ones stay parked and get no page.
    PlaceAtZero(banner, park);
    if (!banner->activeSelf()) continue;
    activeList.push_back(ref);
    ++count;
  }
  if (EndlessScrollView* list = scroller.Get()) {
    const Ui::Panel* panel = ClipPanel(list);
    // The scroll offset is read before the rows go and set again after the new ones are added, so
    // a rebuild does not throw the view back to the start.
    const Engine::Vector2 offset = panel ? panel->clipOffset() : Engine::Vector2();
    list->Remove();
    for (const Engine::Ref<Engine::GameObject>& banner : activeList)
      list->AddChild(cellPath, Payload::Of(std::vector<Payload>{Payload::Of(banner),
                                                                Payload::Of(Engine::Ref<Engine::Transform>(park))}));
    list->MoveToOffset(offset);
  }
  ShowSelectView(activeList);
  return count;
}

// Only the number of banners matters here: the same count keeps the present dots, even if the
// banners themselves changed.
void AdComponent::ShowSelectView(const std::vector<Engine::Ref<Engine::GameObject>>& banners) {
  VEYRUN_HOTFIX(&AdComponent::ShowSelectView, this, banners);
  const int32_t count = static_cast<int32_t>(banners.size());
  if (count == lastBarNum) return;
  lastBarNum = count;
  // Marks this request so that a late answer can be told from the current one. If the count goes
  // from 3 to 4 while request 1 is loading, request 2 is made, and the answer to 1 builds nothing.
  const int32_t build = ++dotBuild_;
  Ui::Widget* group = BarsGroup.Get();
  if (!group) {
    Debug::LogError("AdComponent: " + gameObject()->name() + " has no dot group; no dots are shown");
    return;
  }
  Engine::Transform* groupTrans = group->transform();
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the group at
  // once.
  for (int i = groupTrans->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(groupTrans->GetChild(i)->gameObject());
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("AdComponent: no asset manager to load " + selectPath);
    return;
  }
  Engine::Ref<AdComponent> self(this);
  auto arrived = [self, build, count](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
    AdComponent* ad = self.Get();
    // With no carousel left to own the handle, it has to be released here or the asset would stay
    // loaded.
    if (!ad) {
      if (handle) handle->Release();
      return;
    }
    // The handle is stored before the build check, so that a superseded load is also released in
    // OnDestroy.
    if (handle) ad->assetHandles.push_back(std::move(handle));
    // A later rebuild asked for other dots meanwhile: those are the ones to build.
    if (build != ad->dotBuild_) return;
    Ui::Widget* dots = ad->BarsGroup.Get();
    if (!dots) return;
    if (!asset || !asset->As<Assets::PrefabAsset>()) {
      Debug::LogError("AdComponent: no dot template at " + ad->selectPath + "; no dots are shown");
      return;
    }
    std::vector<Ui::Widget*> widgets;
    std::vector<SelectBtn*> sels;
    for (int32_t i = 0; i < count; ++i) {
      Engine::GameObject* dot = Tools::CreateGameObjectByObject(asset, dots->transform(), {}, Engine::Vector3::one());
      if (!dot) continue;
      if (auto* w = dot->GetComponent<Ui::Widget>()) widgets.push_back(w);
      if (auto* sel = dot->GetComponent<SelectBtn>()) {
        // The dot's index is its page number, the same numbering that SpringOnFinished passes to
        // SetIndex.
        sel->index = i;
        sels.push_back(sel);
      } else {
        Debug::LogError("AdComponent: the dot template " + ad->selectPath + " has no SelectBtn; dot " +
                        std::to_string(i) + " cannot be selected");
      }
    }
    UITool::SetWidgetCenter(dots, widgets, true, ad->space);
    if (SelectGroup* sg = ad->selectGroup.Get()) {
      // The group receives the new dots first, so that SetIndex selects among them and not among
      // the destroyed ones.
      sg->ExtraStart(sels);
      sg->SetIndex(ad->nowSelectIndex);
    }
  };
  loader->LoadAsync(selectPath, Assets::AssetKind::Prefab, YooAssetManager::OnAssetHandle(std::move(arrived)), false);
}

// The timer stands still while isHand or isAuto is set. It is reset even when there is nothing to
// turn, so the next try comes a full interval later.
void AdComponent::Update() {
  VEYRUN_HOTFIX(&AdComponent::Update, this);
  if (isHand || isAuto) return;
  totalTime += Engine::Time::deltaTime();
  if (totalTime < time) return;
  totalTime = 0;
  EndlessScrollView* list = scroller.Get();
  // Nothing to spring to: rest, rather than wait for a spring's end that never comes.
  if (!list || activeList.empty()) return;
  // Wraps at the end: three banners run 0, 1, 2, 0.
  ++currIndex;
  if (currIndex >= static_cast<int32_t>(activeList.size())) currIndex = 0;
  list->SpringToIndex(currIndex, kSpringSeconds);
  // Dragging is off during an automatic turn, so that a finger cannot pull against the spring;
  // SpringOnFinished turns it on again.
  if (Ui::ScrollView* view = uiScrollView.Get()) view->SetEnabled(false);
  isAuto = true;
}

// Movement outside an automatic turn restarts the wait, so after a drag the page stays for a full
// interval.
void AdComponent::OnClipMove(Ui::Panel* panel) {
  VEYRUN_HOTFIX(&AdComponent::OnClipMove, this, panel);
  if (!isAuto) totalTime = 0;
}

// Ignores the index in the payload and takes the page nearest to the dot group. In the layout from
// Describe, a centred page is 71 away from the dots and its neighbour, 220 to the side, about 231,
// so the page in view wins.
void AdComponent::SpringOnFinished(const Payload& obj) {
  VEYRUN_HOTFIX(&AdComponent::SpringOnFinished, this, obj);
  totalTime = 0;
  EndlessScrollView* list = scroller.Get();
  Ui::Widget* dots = BarsGroup.Get();
  if (list && dots) {
    const Engine::Vector3 at = dots->transform()->position();
    float best = kFarAway;
    EndlessScrollBar* nearest = nullptr;
    for (const Engine::Ref<EndlessScrollBar>& ref : list->bars) {
      EndlessScrollBar* bar = ref.Get();
      if (!bar) continue;
      const float distance = (bar->transform()->position() - at).magnitude();
      if (distance < best) {
        best = distance;
        nearest = bar;
      }
    }
    if (nearest) {
      // Taking over the page found lets the next automatic turn continue from where a drag ended.
      currIndex = nearest->index;
      if (SelectGroup* sg = selectGroup.Get()) sg->SetIndex(currIndex);
    }
  }
  isHand = false;
  if (isAuto) {
    if (Ui::ScrollView* view = uiScrollView.Get()) view->SetEnabled(true);
    isAuto = false;
  }
}

void AdComponent::OnDestroy() {
  VEYRUN_HOTFIX(&AdComponent::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
  EndlessScrollView* list = scroller.Get();
  if (!list) return;
  list->SetSpringOnFinished(nullptr);
  // Our link comes out when it is the last one; under a later one it only stops calling us.
  if (Ui::Panel* panel = ClipPanel(list))
    if (auto* link = panel->onClipMove.target<ClipMoveLink>(); link && (!link->carousel || link->carousel.Get() == this)) {
      // The earlier handler is moved into a local first, because assigning to onClipMove destroys
      // the link that holds it.
      std::function<void(Ui::Panel*)> previous = std::move(link->previous);
      panel->onClipMove = std::move(previous);
    }
}

}  // namespace Veyrun
