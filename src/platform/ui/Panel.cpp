#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/detail/World.h"

namespace Veyrun::Ui {
namespace {

// Widgets whose nearest panel is the one on `object`'s side of the tree: a child with its own
// panel starts another batch.
void CollectWidgets(Engine::GameObject* object, bool isPanelRoot, std::vector<Widget*>& found) {
  if (!object->activeInHierarchy()) return;
  if (!isPanelRoot && object->GetComponent<Panel>()) return;
  for (Widget* w : object->GetComponentsInChildren<Widget>())
    if (w->gameObject() == object && w->enabled()) found.push_back(w);
  for (const auto& child : object->children()) CollectWidgets(child.get(), false, found);
}

}  // namespace

std::vector<Panel*> Panel::SortedList() {
  std::vector<Panel*> panels;
  // Objects kept across scene loads belong to a loaded scene too.
  Engine::World& world = Engine::World::Get();
  for (Engine::Scene* scene : {world.ActiveScene(), world.KeptScene()})
    for (Engine::GameObject* root : scene->GetRootGameObjects())
      for (Panel* p : root->GetComponentsInChildren<Panel>())
        if (p->enabled()) panels.push_back(p);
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
    if (widgets.empty()) {
      panel->drawCalls.clear();
      continue;
    }
    std::shared_ptr<DrawCall> call = panel->drawCalls.empty() ? std::make_shared<DrawCall>() : panel->drawCalls.front();
    panel->drawCalls.assign(1, call);
    switch (panel->renderQueue) {
      case RenderQueue::Automatic:
        panel->startingRenderQueue = queue;
        call->renderQueue = queue;
        queue += 1;
        break;
      case RenderQueue::StartAt:
      case RenderQueue::Explicit:
        call->renderQueue = panel->startingRenderQueue;
        queue = std::max(queue, panel->startingRenderQueue + 1);
        break;
    }
    for (Widget* w : widgets) w->drawCall = call;
  }
}

}  // namespace Veyrun::Ui
