/*
 * Groups widgets into draw calls per panel and hands out render queues so that widgets and effects
 * overlap in depth order. DrawAll goes through the panels from SortedList, collects and sorts
 * their widgets, fills the draw calls, then has AssignQueues number these together with the
 * registered sorters. The clip setters and ancestor lookups stand apart from that path. Sorters
 * are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/detail/World.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Ui {
namespace {

// Widgets whose nearest panel is the one on `object`'s side of the tree: a child with its own
// panel starts another batch.
void CollectWidgets(Engine::GameObject* object, bool isPanelRoot, std::vector<Widget*>& found) {
  if (!object->activeInHierarchy()) return;
  // The root is exempt, or the walk would stop at the very panel it collects for.
  if (!isPanelRoot && object->GetComponent<Panel>()) return;
  // This search also returns widgets of descendants; keeping only the object's own stops the
  // recursion below from adding those twice.
  for (Widget* w : object->GetComponentsInChildren<Widget>())
    if (w->gameObject() == object && w->enabled()) found.push_back(w);
  for (const auto& child : object->children()) CollectWidgets(child.get(), false, found);
}

// What a widget is drawn with; neighbours in depth order with the same one share a draw call.
std::string MaterialOf(const Widget* w) {
  // The prefixes keep an atlas and a texture of the same name from sharing a draw call.
  if (auto* sprite = dynamic_cast<const Sprite*>(w)) return "atlas:" + sprite->atlas;
  if (auto* texture = dynamic_cast<const Texture*>(w)) {
    if (texture->renderTexture) return "rt:" + std::to_string(reinterpret_cast<uintptr_t>(texture->renderTexture));
    return "texture:" + texture->mainTexture;
  }
  if (dynamic_cast<const Label*>(w)) return "text";
  return {};
}

}  // namespace

// Adding a sorter again does not duplicate it but still re-sorts the list, which picks up a
// changed depth.
void Panel::AddRenderQueue(RenderQueueSorter* sorter) {
  if (!sorter) return;
  if (std::find(selfRenderQueueList.begin(), selfRenderQueueList.end(), sorter) == selfRenderQueueList.end())
    selfRenderQueueList.push_back(sorter);
  SortRenderQueue();
}

void Panel::SortRenderQueue() {
  std::sort(
      selfRenderQueueList.begin(), selfRenderQueueList.end(),
      [](const RenderQueueSorter* l, const RenderQueueSorter* r) { return SortSelfNGUIRenderQueueSorter(l, r) < 0; });
}

void Panel::RemoveRenderQueue(RenderQueueSorter* sorter) { std::erase(selfRenderQueueList, sorter); }

int Panel::SortSelfNGUIRenderQueueSorter(const RenderQueueSorter* l, const RenderQueueSorter* r) {
  int a = l->SorterDepth();
  int b = r->SorterDepth();
  return a < b ? -1 : (a > b ? 1 : 0);
}

void Panel::SetBaseClipRegion(ClipRegion region) {
  if (region == baseClipRegion_) return;
  baseClipRegion_ = region;
  // The region is stored before the call, so the callback reads the new one. Calling a copy lets
  // the callback replace or clear onClipMove while it runs.
  if (auto callback = onClipMove) callback(this);
}

void Panel::SetClipOffset(Engine::Vector2 offset) {
  if (offset == clipOffset_) return;
  clipOffset_ = offset;
  if (auto callback = onClipMove) callback(this);
}

Engine::Vector4 Panel::drawCallClipRange() const {
  // Region {0, 0, 200, 100} with offset {10, -20} gives {10, -20, 100, 50}.
  return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.width / 2,
          baseClipRegion_.height / 2};
}

// The search starts at `t` itself, which is why parentPanel passes in the parent transform.
Panel* Panel::Find(const Engine::Transform* t) {
  for (; t; t = t->parent())
    if (auto* panel = t->gameObject()->GetComponent<Panel>()) return panel;
  return nullptr;
}

Panel* Panel::parentPanel() const {
  const Engine::Transform* parent = transform()->parent();
  return parent ? Find(parent) : nullptr;
}

float Panel::finalAlpha() const {
  float a = alpha;
  for (const Panel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
  return a;
}

int Panel::AssignQueues(int start) {
  // A sorter's queue re-lays its effect, which must not see the list change under it.
  const std::vector<RenderQueueSorter*> sorters = selfRenderQueueList;
  selfRenderQueueCount = 0;
  // Everything shares one queue here, so the sorters reserve none and selfRenderQueueCount stays
  // 0.
  if (renderQueue == RenderQueue::Explicit) {
    for (RenderQueueSorter* sorter : sorters) sorter->SetRenderQueue(start);
    for (const auto& call : drawCalls) call->renderQueue = start;
    return 1;
  }
  int next = start;
  size_t i = 0;
  auto place = [&](RenderQueueSorter* sorter) {
    sorter->SetRenderQueue(next);
    // The span is read after the queue is set: setting it may have changed it.
    const int block = 1 + std::max(0, sorter->MaxRenderQueue());
    next += block;
    selfRenderQueueCount += block;
  };
  // Merges two lists that are both ascending in depth; a sorter at the same depth as a draw call
  // comes after it. From 3000, with calls at depths 1 and 5 and a sorter at depth 3 whose
  // MaxRenderQueue is 2, the first call gets 3000, the sorter 3001 to 3003 and the second call
  // 3004; 5 queues are used.
  for (const auto& call : drawCalls) {
    while (i < sorters.size() && sorters[i]->SorterDepth() < call->depth) place(sorters[i++]);
    call->renderQueue = next++;
  }
  // Deeper than every draw call: after the last one.
  while (i < sorters.size()) place(sorters[i++]);
  return next - start;
}

std::vector<Panel*> Panel::SortedList() {
  std::vector<Panel*> panels;
  // Objects kept across scene loads belong to a loaded scene too.
  Engine::World& world = Engine::World::Get();
  for (Engine::Scene* scene : {world.ActiveScene(), world.KeptScene()})
    for (Engine::GameObject* root : scene->GetRootGameObjects())
      for (Panel* p : root->GetComponentsInChildren<Panel>())
        if (p->enabled()) panels.push_back(p);
  // Equal depths fall back to the instance id, so the order does not change between calls.
  std::stable_sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return panels;
}

void Panel::DrawAll() {
  int queue = 3000;
  for (Panel* panel : SortedList()) {
    std::vector<Widget*> widgets;
    CollectWidgets(panel->gameObject(), true, widgets);
    // Stable, so widgets of equal depth keep the order in which the tree walk found them.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b) { return a->depth < b->depth; });
    // Draw-call objects are reused in order, so holders of one keep seeing its queue.
    std::vector<std::shared_ptr<DrawCall>> calls;
    std::string material;
    for (Widget* w : widgets) {
      std::string m = MaterialOf(w);
      // The empty test opens the first call even when the first widget's material is the empty
      // string, which `material` starts as.
      if (calls.empty() || m != material) {
        size_t at = calls.size();
        calls.push_back(at < panel->drawCalls.size() ? panel->drawCalls[at] : std::make_shared<DrawCall>());
        material = std::move(m);
      }
      // Overwritten by each widget in turn, so the call ends with the depth of its deepest one;
      // AssignQueues compares sorters with that.
      calls.back()->depth = w->depth;
      w->drawCall = calls.back();
    }
    panel->drawCalls = std::move(calls);
    // A panel with nothing to show takes no queue, but its old count must still be cleared.
    if (panel->drawCalls.empty() && panel->selfRenderQueueList.empty()) {
      panel->selfRenderQueueCount = 0;
      continue;
    }
    int start = panel->renderQueue == RenderQueue::Automatic ? queue : panel->startingRenderQueue;
    if (panel->renderQueue == RenderQueue::Automatic) panel->startingRenderQueue = start;
    int used = panel->AssignQueues(start);
    // A panel with its own start can only push the counter up: at 3005, a panel starting at 3100
    // that uses 2 moves it to 3102, while one starting at 2000 leaves it at 3005.
    queue = panel->renderQueue == RenderQueue::Automatic ? queue + used : std::max(queue, start + used);
  }
}

}  // namespace Veyrun::Ui
