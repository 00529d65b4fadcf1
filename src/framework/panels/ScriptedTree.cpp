/*
 * Builds live game objects from a JSON description, all of it or nothing. Build parses the text
 * and hands the top node to a TreeReader, whose Node calls itself for each child and then attaches
 * the node's own components. The top object stays inactive meanwhile, so no component wakes half
 * configured. The first broken rule is kept as text, each level above returns null, and Build logs
 * the reason and destroys what was made.
 */
#include "framework/panels/ScriptedTree.h"

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/OutsideJson.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/panels/LuaScreens.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using Engine::GameObject;

constexpr size_t kMaxName = 128;

// Reads a described tree; the first rule it breaks ends the build.
class TreeReader {
 public:
  std::string error;
  // Set as soon as the top object exists: after a failure Node returns null, and Build needs this
  // pointer to destroy the partial tree.
  GameObject* made = nullptr;  // the top object, once made
  bool rootActive = true;

  // `root` is null only for the top node, which makes its own object the root and passes it down
  // for the injection paths. A null result means `error` is set.
  GameObject* Node(const Json& node, Engine::Transform* parent, int depth, GameObject* root) {
    if (!node.is_object()) return Fail("a node is not an object");
    // The top node has depth 1, so a chain of 16 nested nodes passes and a 17th is refused. This
    // also bounds the recursion.
    if (depth > ScriptedTree::kMaxDepth) return Fail("deeper than " + std::to_string(ScriptedTree::kMaxDepth));
    // Counted over the whole tree and before the object is created: node 2000 passes, node 2001
    // ends the build.
    if (++nodes_ > ScriptedTree::kMaxNodes)
      return Fail("more than " + std::to_string(ScriptedTree::kMaxNodes) + " nodes");
    const std::optional<std::string> name = Text(node, "name");
    if (!name || name->empty() || name->size() > kMaxName || name->find('/') != std::string::npos)
      return Fail("a node has no name of 1 to 128 characters without \"/\"");
    GameObject* go = GameObject::Create(*name, parent);
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) return Fail(*name + ": \"active\" is not a boolean");
      active = it->get<bool>();
    }
    if (!root) {
      root = made = go;
      rootActive = active;
      go->SetActive(false);  // the components wake once every value is set
    } else {
      // A child can take its state at once, because the inactive top object still keeps it from
      // waking.
      go->SetActive(active);
    }
    if (auto it = node.find("position"); it != node.end()) {
      if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
        return Fail(*name + ": \"position\" is not three numbers");
      go->transform()->SetLocalPosition({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()});
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) return Fail(*name + ": \"children\" is not a list");
      for (const Json& child : *it)
        if (!Node(child, go->transform(), depth + 1, root)) return nullptr;
    }
    // Components last, so injections can name any object of the tree.
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) return Fail(*name + ": \"components\" is not a list");
      for (const Json& component : *it)
        if (!Component(component, *go, *root)) return nullptr;
    }
    return go;
  }

 private:
  // Keeps the first reason only. Node returns the null directly; the bool methods write
  // `Fail(...), false`, where the comma operator drops the pointer and yields false.
  GameObject* Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return nullptr;
  }
  // Missing and wrongly typed values give the same empty answer. The caller decides whether that
  // refuses the tree, as for "type", or means a default, as for a label's text.
  static std::optional<std::string> Text(const Json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  }
  // Accepts integer literals only: 3 is read, while 3.0 and "3" count as absent.
  static std::optional<int64_t> Int(const Json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
  }

  bool Component(const Json& c, GameObject& go, GameObject& root) {
    const std::optional<std::string> type = c.is_object() ? Text(c, "type") : std::nullopt;
    if (!type) return Fail(go.name() + ": a component without a \"type\""), false;
    if (*type == "Panel") {
      go.AddComponent<Ui::Panel>()->SetAuthoredDepth(static_cast<int>(Int(c, "depth").value_or(0)));
    } else if (*type == "Label") {
      go.AddComponent<Ui::Label>()->text = Text(c, "text").value_or("");
    } else if (*type == "Sprite") {
      go.AddComponent<Ui::Sprite>()->spriteName = Text(c, "sprite").value_or("");
    } else if (*type == "Button") {
      go.AddComponent<Ui::Button>();
    } else if (*type == "Toggle") {
      auto it = c.find("on");
      // Only a literal true starts it on; a missing value, 1 or "true" starts it off.
      go.AddComponent<Ui::Toggle>()->SetStartValue(it != c.end() && it->is_boolean() && it->get<bool>());
    } else if (*type == "LuaBasePanel") {
      auto* panel = go.AddComponent<LuaBasePanel>();
      panel->panelIdString = Text(c, "panelIdString").value_or("");
      panel->intPanelId = static_cast<int32_t>(Int(c, "intPanelId").value_or(0));
      return Script(c, *panel, go, root);
    } else if (*type == "LuaBase3DScene") {
      auto* scene = go.AddComponent<LuaBase3DScene>();
      scene->sceneIdString = Text(c, "sceneIdString").value_or("");
      return Script(c, *scene, go, root);
    } else {
      return Fail(go.name() + ": unknown component \"" + *type + "\""), false;
    }
    return true;
  }

  // Fills the part both Lua components share. It stores text and objects but runs nothing: the
  // component must find both in place when it wakes.
  bool Script(const Json& c, LuaScreenScript& script, GameObject& go, GameObject& root) {
    const std::optional<std::string> path = Text(c, "script");
    YooAssetManager* loader = YooAssetManager::Instance.Get();
    if (!path || !loader) return Fail(go.name() + ": no \"script\" or no asset loader"), false;
    // Only text of the verified default package runs.
    std::optional<std::string> text = loader->LoadText(*path);
    if (!text) return Fail(go.name() + ": the script " + *path + " is not in the package"), false;
    script.luaText = std::move(*text);
    if (auto it = c.find("injections"); it != c.end()) {
      if (!it->is_array()) return Fail(go.name() + ": \"injections\" is not a list"), false;
      for (const Json& injection : *it) {
        const std::optional<std::string> name = injection.is_object() ? Text(injection, "name") : std::nullopt;
        const std::optional<std::string> at = injection.is_object() ? Text(injection, "path") : std::nullopt;
        if (!name || !at) return Fail(go.name() + ": an injection without \"name\" and \"path\""), false;
        // Paths start at the top object, not at the component's own object; an empty path means
        // the top object itself.
        Engine::Transform* target = at->empty() ? root.transform() : root.transform()->Find(*at);
        if (!target) return Fail(go.name() + ": injection " + *name + " names no object at " + *at), false;
        script.injections.push_back({*name, Engine::Ref<GameObject>(target->gameObject())});
      }
    }
    return true;
  }

  int nodes_ = 0;
};

}  // namespace

void ScriptedTree::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&ScriptedTree::Install, scope);
  // The builder installed before is kept and put back at the scope's end, so nested scopes must
  // end in reverse order.
  auto before = Assets::PrefabRegistry::SetTreeBuilder(&ScriptedTree::Build);
  scope.OnEnd([before = std::move(before)] { Assets::PrefabRegistry::SetTreeBuilder(before); });
}

GameObject* ScriptedTree::Build(std::string_view tree, Engine::Transform* parent) {
  VEYRUN_HOTFIX(&ScriptedTree::Build, tree, parent);
  std::string refusal;
  const Json root = ParseOutsideJson(tree, &refusal);
  TreeReader reader;
  GameObject* go = root.is_discarded() ? nullptr : reader.Node(root, parent, 1, nullptr);
  if (go) {
    // Reached only when the whole tree was built. A top node described as inactive stays asleep
    // until other code activates it.
    go->SetActive(reader.rootActive);
    return go;
  }
  Engine::Debug::LogError("ScriptedTree: a described tree was refused: " +
                          (root.is_discarded() ? RefusalOr(refusal, "not JSON") : reader.error));
  // Nothing of a refused tree is left.
  if (reader.made) Engine::Object::DestroyImmediate(reader.made);
  return nullptr;
}

}  // namespace Veyrun
