/*
 * Turns prefab descriptions into live objects. Register checks a Node tree and puts a builder in
 * Assets::PrefabRegistry; the builder runs Build::Tree, which makes objects depth first and binds
 * fields on the way back up. The Describer form puts the check off until the first build. A Build
 * lasts for one tree or row: path_ holds the components made from the top down to the current
 * node, and the first error text in error_ stops the walk, so Finish can destroy what was made.
 */
#include "framework/prefab/Prefab.h"

#include "base/InstallScope.h"

#include <cxxabi.h>

#include <cstdlib>
#include <list>
#include <set>
#include <string_view>
#include <utility>

#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Prefab {

namespace detail {

// The demangler allocates its result with malloc, so it is freed here; when it fails, the mangled
// name stands in. Only a leading "Veyrun::" (8 characters) goes: Veyrun::Ui::Panel reads as
// Ui::Panel.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : type.name();
  std::free(readable);
  if (name.starts_with("Veyrun::")) name.erase(0, 8);
  return name;
}

}  // namespace detail

namespace {

// Check and Build::Make both take row names from here, so the names checked are the names built.
std::string RowName(const std::string& name, int row) { return name + std::to_string(row); }

// "root/child/…" of a built object, from the top of the build.
std::string PathOf(const Engine::GameObject* object, const Engine::GameObject* top) {
  std::string path = object->name();
  for (const Engine::GameObject* go = object; go != top && go->parent(); go = go->parent())
    path = go->parent()->name() + "/" + path;
  return path;
}

std::string ChildNames(const Engine::GameObject& object) {
  std::string names;
  for (const auto& child : object.children()) names += (names.empty() ? "" : ", ") + child->name();
  return names.empty() ? "none" : names;
}

}  // namespace

std::string Check(const Node& root) {
  // Every registration checks its whole description: one path buffer for the walk, and the
  // children's names looked at in place, so a sound description costs no text.
  std::string path = root.name_;
  std::function<std::string(const Node&)> check = [&](const Node& node) -> std::string {
    if (node.name_.empty()) return path + ": a node without a name";
    if (node.repeated_ && node.rows_ < 0) return path + ": a negative row count (" + std::to_string(node.rows_) + ")";
    for (const detail::Step& step : node.steps_)
      if (std::string why = step.maker->Check(); !why.empty()) return path + ": " + why;
    std::set<std::string_view> names;
    std::list<std::string> rowNames;  // a row's name stays put while the set views it
    for (const Node& child : node.children_) {
      if (child.repeated_) {
        // Rows share one set with plain siblings: "row" repeated 11 times makes "row10", which
        // collides with the first row of a repeated sibling "row1". A negative count adds no names
        // here and is reported by the recursion below.
        for (int row = 0; row < child.rows_; ++row)
          if (!names.insert(rowNames.emplace_back(RowName(child.name_, row))).second)
            return path + ": two children named \"" + RowName(child.name_, row) + "\"";
      } else if (!names.insert(child.name_).second) {
        return path + ": two children named \"" + child.name_ + "\"";
      }
      const size_t parent = path.size();
      path += '/';
      path += child.name_;
      // A repeated child is checked once, whatever its row count, 0 included. On an error the path
      // is not cut back, because the text has already been made from it.
      if (std::string why = check(child); !why.empty()) return why;
      path.resize(parent);
    }
    return {};
  };
  return check(root);
}

bool Register(std::string path, Node root) {
  if (std::string why = Check(root); !why.empty()) {
    Engine::Debug::LogError("prefab " + path + ": " + why + "; not registered");
    return false;
  }
  // Shared, because a std::function must be copyable: copies of the builder then hold one tree
  // instead of copying it.
  auto tree = std::make_shared<const Node>(std::move(root));
  std::string name = path;
  Assets::PrefabRegistry::Register(std::move(path), [name = std::move(name), tree](Engine::Transform* parent) {
    return Build::Tree(name, *tree, parent);
  });
  return true;
}

namespace {

// When `scope` ends, `path` gets back the builder it had before, or none.
void RestoreOnEnd(InstallScope& scope, std::string path, Assets::PrefabRegistry::Builder before) {
  scope.OnEnd([path = std::move(path), before = std::move(before)] {
    if (before)
      Assets::PrefabRegistry::Register(path, before);
    else
      Assets::PrefabRegistry::Unregister(path);
  });
}

// A description made at its template's first build; the function is dropped once it has run.
struct LateTree {
  Describer describe;
  std::shared_ptr<const Node> tree;  // null before the first build, or when the description is bad

  // The function is emptied before it is called, so it runs at most once, even if it leads back
  // here. After a bad description tree stays null, and later builds return null without logging
  // again.
  const Node* Get(const std::string& prefab) {
    if (describe) {
      Node root = std::exchange(describe, nullptr)();
      if (std::string why = Check(root); !why.empty())
        Engine::Debug::LogError("prefab " + prefab + ": " + why + "; not built");
      else
        tree = std::make_shared<const Node>(std::move(root));
    }
    return tree.get();
  }
};

}  // namespace

bool Register(InstallScope& scope, std::string path, Node root) {
  // Read before registering, which replaces the entry; a refused description leaves the old
  // builder in place and nothing to undo.
  Assets::PrefabRegistry::Builder before = Assets::PrefabRegistry::Find(path);
  if (!Register(path, std::move(root))) return false;
  RestoreOnEnd(scope, std::move(path), std::move(before));
  return true;
}

void Register(InstallScope& scope, std::string path, Describer describe) {
  if (!describe) {
    Engine::Debug::LogError("prefab " + path + ": no description; not registered");
    return;
  }
  Assets::PrefabRegistry::Builder before = Assets::PrefabRegistry::Find(path);
  auto late = std::make_shared<LateTree>(LateTree{std::move(describe), nullptr});
  Assets::PrefabRegistry::Register(path, [name = path, late](Engine::Transform* parent) -> Engine::GameObject* {
    const Node* tree = late->Get(name);
    return tree ? Build::Tree(name, *tree, parent) : nullptr;
  });
  RestoreOnEnd(scope, std::move(path), std::move(before));
}

Engine::GameObject* Build::Tree(std::string_view prefab, const Node& root, Engine::Transform* parent) {
  Build build(prefab, true);
  Engine::GameObject* top = build.Make(root, parent, root.name_, true);
  return build.Finish(top, root.active_) ? top : nullptr;
}

Engine::GameObject* Build::Row(std::string_view prefab, const Node& row, Engine::Transform* parent, std::string name) {
  Build build(prefab, false);
  Engine::GameObject* top = build.Make(row, parent, std::move(name), true);
  return build.Finish(top, row.active_) ? top : nullptr;
}

// The top gets its authored active flag last, when the fields are bound. After an error the
// objects made so far are destroyed at once, so the parent keeps none of them.
bool Build::Finish(Engine::GameObject* top, bool active) {
  if (!error_.empty()) {
    Engine::Debug::LogError("prefab " + std::string(prefab_) + ": " + error_ + "; not built");
    Engine::Object::DestroyImmediate(top);
    return false;
  }
  top->SetActive(active);
  return true;
}

Engine::GameObject* Build::Make(const Node& node, Engine::Transform* parent, std::string name, bool top) {
  Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
  // The top is switched off before any component is added, so active children below it do not wake
  // while the tree is half built.
  if (top || !node.active_) object->SetActive(false);
  if (top) top_ = object;
  object->transform()->SetLocalPosition(node.position_);
  object->transform()->SetLocalRotation(node.rotation_);
  if (!node.tag_.empty()) object->SetTag(node.tag_);

  // Most nodes carry a few components: no allocation for them.
  constexpr size_t kInline = 8;
  Engine::Component* inlineMade[kInline];
  std::vector<Engine::Component*> moreMade;
  Engine::Component** made = inlineMade;
  if (node.steps_.size() > kInline) {
    moreMade.resize(node.steps_.size());
    made = moreMade.data();
  }
  // made[i] belongs to steps_[i]: binders cast it to that step's Target unchecked, so the two must
  // keep the same order.
  for (size_t i = 0; i < node.steps_.size(); ++i) made[i] = node.steps_[i].maker->Create(*object);
  // The frame points into this call's own storage, so it must be popped before the call returns;
  // Leave does that on early returns too.
  path_.push_back({object, made, node.steps_.size()});
  struct Leave {
    std::vector<detail::Made>& path;
    ~Leave() { path.pop_back(); }
  } leave{path_};

  for (const Node& child : node.children_) {
    if (!child.repeated_) {
      Make(child, object->transform(), child.name_, false);
    } else {
      for (int row = 0; row < child.rows_ && error_.empty(); ++row)
        Make(child, object->transform(), RowName(child.name_, row), false);
    }
    if (!error_.empty()) return object;
  }
  for (size_t i = 0; i < node.steps_.size(); ++i) node.steps_[i].maker->Finish(made[i]);

  const detail::Owners owners{path_, !ownersInTree_};
  auto fail = [&](const std::string& why) {
    error_ = PathOf(object, top_) + ": " + why;
    return object;
  };
  // Children have bound by now, so a list field gets entries from deeper nodes first, then this
  // node's components, its object binds and its path binds.
  for (size_t i = 0; i < node.steps_.size(); ++i)
    for (const detail::Binder& bind : node.steps_[i].binds)
      if (std::string why = bind(owners, *object, made[i]); !why.empty()) return fail(why);
  for (const detail::Binder& bind : node.binds_)
    if (std::string why = bind(owners, *object, nullptr); !why.empty()) return fail(why);
  for (const detail::PathBind& bind : node.pathBinds_) {
    Engine::Transform* target = object->transform()->Find(bind.path);
    if (!target) {
      // The deepest part of the path that is there, and what it holds.
      const Engine::GameObject* reached = object;
      std::string_view rest = bind.path;
      // For "a/b/c" with "a" present but no "b" in it, the first round moves to "a" and leaves
      // "b/c"; the second finds nothing, so the message lists the children of "a". Without a
      // slash, substr takes the whole rest.
      while (!rest.empty()) {
        const size_t slash = rest.find('/');
        Engine::Transform* next = reached->transform()->Find(rest.substr(0, slash));
        if (!next) break;
        reached = next->gameObject();
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
      }
      return fail("binds \"" + bind.path + "\", which is not there (children of " + reached->name() + ": " +
                  ChildNames(*reached) + ")");
    }
    if (std::string why = bind.bind(owners, *target->gameObject(), nullptr); !why.empty())
      return fail("\"" + bind.path + "\" " + why);
  }
  return object;
}

}  // namespace Veyrun::Prefab
