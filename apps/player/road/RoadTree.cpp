/*
 * Answers a road's questions about the UI by searching the live object tree and the UI manager on
 * each call, with nothing cached. Path lookups run down from the scene roots, while the screen,
 * guide and dialog lookups start from a panel id. A null or false result means "not now", which
 * lets the caller ask again on a later frame. The returned pointers belong to the scene and may be
 * gone by the next frame.
 */
#include "player/road/RoadTree.h"

#if VEYRUN_DEV_TOOLS

#include <vector>

#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/UiDump.h"
#include "platform/ui/Widget.h"

namespace Veyrun::PlayerHost::RoadTree {
namespace {

// The active scene's roots come before the kept scene's, so on equal paths with equal activity the
// active scene's object wins.
std::vector<Engine::GameObject*> Roots() {
  std::vector<Engine::GameObject*> roots;
  for (const Engine::Scene* scene : {Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetKeptScene()})
    if (scene)
      for (Engine::GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
  return roots;
}

// The objects below `object` along `rest`, active ones first: the first found goes into `active`
// (when active in the hierarchy) or `any`.
void Walk(Engine::GameObject* object, std::string_view rest, Engine::GameObject*& active, Engine::GameObject*& any) {
  // Once an active match is known, the rest of the depth-first search unwinds without looking
  // further.
  if (active) return;
  // An empty rest means the whole path is used up, so this object is a match. An inactive one is
  // only noted, and the first such stays, because a later sibling of the same name may be active.
  if (rest.empty()) {
    if (object->activeInHierarchy())
      active = object;
    else if (!any)
      any = object;
    return;
  }
  // Splits off one level: "list/item" gives the name "list" and the rest "item"; a last part
  // without a slash leaves an empty rest. All children of that name are followed, not just the
  // first.
  const size_t slash = rest.find('/');
  const std::string_view name = rest.substr(0, slash);
  const std::string_view next = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  for (const auto& child : object->children())
    if (child->name() == name) Walk(child.get(), next, active, any);
}

// The path of `object`'s parent, with a closing "/"; "" for a root.
std::string ParentPath(const Engine::GameObject& object) {
  // Builds from the inside out: for C below B below A, the path grows from "B/" to "A/B/".
  std::string path;
  for (const Engine::GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

// The dump of `object`'s tree, each line's path from its scene's root, as a road names it.
std::string RootedTree(const Engine::GameObject& object) {
  const std::string prefix = ParentPath(object);
  const std::string tree = Ui::UiDump::Tree(&object);
  if (prefix.empty()) return tree;
  std::string out;
  // Takes one line a turn, its newline included, and puts the prefix before it. A last line
  // without a newline is copied to the end of the text, and setting `from` to the size then ends
  // the loop.
  for (size_t from = 0; from < tree.size();) {
    const size_t end = tree.find('\n', from);
    out += prefix + tree.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
    from = end == std::string::npos ? tree.size() : end + 1;
  }
  return out;
}

}  // namespace

Engine::GameObject* Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Engine::GameObject* active = nullptr;
  Engine::GameObject* any = nullptr;
  for (Engine::GameObject* root : Roots())
    if (root->name() == name) Walk(root, rest, active, any);
  // An inactive match is still returned, so callers must check for themselves whether it is
  // active.
  return active ? active : any;
}

Engine::GameObject* OpenScreen(int32_t panelId) {
  UIManager* ui = UIManager::Instance();
  Engine::GameObject* object = ui ? ui->GetPanelByIntId(panelId) : nullptr;
  if (!object || !object->activeInHierarchy()) return nullptr;
  const BasePanel* panel = object->GetComponent<BasePanel>();
  // Being open is not enough: a panel that is there but has not started gives null, so a road does
  // not move on to a screen still being set up.
  return panel && panel->ifSart ? object : nullptr;
}

bool ScreenOpen(int32_t panelId) {
  UIManager* ui = UIManager::Instance();
  // Without a UI manager no screen counts as open, so a `closed` step passes then.
  return ui && ui->HadOpenPanel(panelId);
}

Engine::GameObject* GuideTarget() {
  UIManager* ui = UIManager::Instance();
  const Engine::GameObject* mask = ui ? ui->GetPanelByIntId(PANEL_ID::GuideMaskPanel) : nullptr;
  if (!mask) return nullptr;
  for (const auto& entry : Ui::EventListener::guideBtns) {
    Engine::GameObject* object = entry.Get();
    // The list may hold entries whose object is gone, or buttons not lifted at present. Being a
    // direct child of the mask's panel is what marks the current target.
    if (object && object->parent() == mask && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

const std::string* LabelText(const Engine::GameObject& object) {
  // The object's own label wins; otherwise only direct children are searched, not deeper ones. The
  // pointer refers to the label's own text, so read it before the label can change or go.
  if (const auto* label = object.GetComponent<Ui::Label>()) return &label->text;
  for (const auto& child : object.children())
    if (const auto* label = child->GetComponent<Ui::Label>()) return &label->text;
  return nullptr;
}

Engine::GameObject* DialogButton(std::string_view label) {
  UIManager* ui = UIManager::Instance();
  Engine::GameObject* dialog = ui ? ui->GetPanelByIntId(PANEL_ID::ConfirmPanel) : nullptr;
  if (!dialog || !dialog->activeInHierarchy()) return nullptr;
  for (Ui::Button* button : dialog->GetComponentsInChildren<Ui::Button>()) {
    Engine::GameObject* object = button->gameObject();
    const std::string* text = LabelText(*object);
    // The whole text must match, case and spaces included; of several equal labels the first
    // active button is taken.
    if (text && *text == label) return object;
  }
  return nullptr;
}

std::string TopScreen() {
  if (UIManager* ui = UIManager::Instance()) {
    // Both loops run backwards, so the last entry of the last layer that still has a panel is the
    // one described; entries without one are skipped.
    for (auto layer = ui->layerObjs.rbegin(); layer != ui->layerObjs.rend(); ++layer) {
      for (auto it = layer->rbegin(); it != layer->rend(); ++it) {
        const BasePanel* panel = it->Get();
        if (!panel) continue;
        return panel->panelIdString + " (panel " + std::to_string(panel->intPanelId) + "):\n" +
               RootedTree(*panel->gameObject());
      }
    }
  }
  return "no screen is open; every scene:\n" + Ui::UiDump::Scenes();
}

}  // namespace Veyrun::PlayerHost::RoadTree

#endif
