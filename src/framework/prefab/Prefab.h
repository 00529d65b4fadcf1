#pragma once
// Prefab descriptions: a widget tree written as the tree, registered under its asset path.
//
//   Prefab::Node Describe() {
//     return Node("ConfirmPanel").Add(Panel(0)).Add(Script<ConfirmPanel>()).Children({
//         Node("lbTitle").At(0, 160).Add(Label(), &ConfirmPanel::lbTitle),
//         Node("btnOK").At(-130, -120).Add(Button()).Bind(&ConfirmPanel::btnOK).Children({
//             Node("Label").Add(Label(), &ConfirmPanel::lbOK)}),
//     });
//   }
//   Prefab::Register(scope, ConfirmPanel::kPrefabPath, Describe);
//
// An install registers the function that describes a template, not the description: it is made,
// checked and kept at the template's first build, so a template the run never opens costs no
// more than its registration. A test registers the description itself, checked at once.
//
// A node has a name, a local position, an active flag, components with their authored values
// (PrefabSpecs.h) and children. Fields are bound by member pointer: `Add(values, &S::field)` binds
// the component made from those authored values, so a field of another component type does not compile;
// `Bind(&S::field)` binds the node's object or transform; `BindAt("a/b", &S::field)` binds what a
// path below the node holds (for subtrees written by shared helpers). A field is `Ref<T>` or a
// list `std::vector<Ref<T>>` (appended to in order), of the nearest S that the description made
// on the node or above it (a row's own cell before the screen). `Repeat(n)` makes n rows of a
// node, named "<name>0" … "<name>n-1"; `Build::Row` makes one at run time, for lists a screen
// fills.
//
// Building makes the tree inactive, creates the components with their values, binds the fields,
// then activates the tree, so components wake with the asset's values. A bind that cannot be made
// fails the build: one log line naming the prefab and the node, and nothing of the tree is left.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/prefab/PrefabSpecs.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Prefab {

namespace detail {

// The field a member pointer names: its value type and its owner.
template <class M>
struct Field {
  static constexpr bool valid = false;
};
template <class T, class S>
struct Field<Engine::Ref<T> S::*> {
  static constexpr bool valid = true;
  using Value = T;
  using Owner = S;
  static void Set(S& owner, Engine::Ref<T> S::*member, T* value) { owner.*member = value; }
};
template <class T, class S>
struct Field<std::vector<Engine::Ref<T>> S::*> {
  static constexpr bool valid = true;
  using Value = T;
  using Owner = S;
  static void Set(S& owner, std::vector<Engine::Ref<T>> S::*member, T* value) { (owner.*member).emplace_back(value); }
};

template <class Target, class M>
constexpr bool Binds() {
  if constexpr (Field<M>::valid)
    return std::is_convertible_v<Target*, typename Field<M>::Value*>;
  else
    return false;
}

std::string TypeName(const std::type_info& type);

// The components a build made on one object.
struct Made {
  Engine::GameObject* object;
  Engine::Component* const* components;
  size_t count;
};

// Where a bind looks for the owner of its field: the components made on the node and on each
// object above it in this build (the node's last), then, for rows built at run time, the
// components of the objects above the build.
struct Owners {
  const std::vector<Made>& path;
  bool beyondBuild;
};

template <class S>
S* OwnerOf(const Owners& owners) {
  for (auto frame = owners.path.rbegin(); frame != owners.path.rend(); ++frame)
    for (size_t i = 0; i < frame->count; ++i)
      if (S* owner = dynamic_cast<S*>(frame->components[i])) return owner;
  if (!owners.beyondBuild || owners.path.empty()) return nullptr;
  for (Engine::GameObject* go = owners.path.front().object->parent(); go; go = go->parent())
    if (S* owner = go->GetComponent<S>()) return owner;
  return nullptr;
}

// Sets a field from what a bind reached: the component a spec made (`made`), else the object.
// An error text when it cannot.
using Binder = std::function<std::string(const Owners& owners, Engine::GameObject& object, Engine::Component* made)>;

// `Target` is the type of the component the bind takes, or void when it takes the object.
template <class Target, class M>
Binder MakeBinder(M member) {
  using F = Field<M>;
  using T = typename F::Value;
  using S = typename F::Owner;
  return [member](const Owners& owners, Engine::GameObject& object, Engine::Component* made) -> std::string {
    S* owner = OwnerOf<S>(owners);
    if (!owner)
      return "binds a field of " + TypeName(typeid(S)) + ", and no " + TypeName(typeid(S)) + " holds the node";
    T* value = nullptr;
    if constexpr (!std::is_void_v<Target>) {
      value = static_cast<Target*>(made);  // the type was checked when compiled
    } else if constexpr (std::is_same_v<T, Engine::GameObject>) {
      value = &object;
    } else if constexpr (std::is_same_v<T, Engine::Transform>) {
      value = object.transform();
    } else {
      value = object.GetComponent<T>();  // a path bind reached an object
    }
    if (!value) return "has no " + TypeName(typeid(T)) + " for a field of " + TypeName(typeid(S));
    F::Set(*owner, member, value);
    return {};
  };
}

// A component spec with its type erased.
class Maker {
 public:
  virtual ~Maker() = default;
  virtual Engine::Component* Create(Engine::GameObject& object) const = 0;
  virtual std::string Check() const = 0;
  // Once the node's children are built (a grid lays them out).
  virtual void Finish(Engine::Component* made) const = 0;
};

template <class Spec>
class MakerOf final : public Maker {
 public:
  explicit MakerOf(Spec spec) : spec_(std::move(spec)) {}
  Engine::Component* Create(Engine::GameObject& object) const override { return spec_.Create(object); }
  std::string Check() const override { return spec_.Check(); }
  void Finish(Engine::Component* made) const override {
    using Target = typename Spec::Target;
    if constexpr (requires(const Spec& spec, Target& target) { spec.Finish(target); })
      spec_.Finish(*static_cast<Target*>(made));
  }

 private:
  Spec spec_;
};

struct Step {
  std::shared_ptr<const Maker> maker;
  std::vector<Binder> binds;
};

struct PathBind {
  std::string path;
  Binder bind;
};

}  // namespace detail

class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}

  // Each step has a twin for a node being written in place (`Node("a").At(…).Children({…})`),
  // which hands the node on as an rvalue: a description moves into its parent and out of its
  // function, where a reference would copy every subtree once per level above it.
  Node& At(float x, float y, float z = 0) & {
    position_ = {x, y, z};
    return *this;
  }
  Node&& At(float x, float y, float z = 0) && { return std::move(At(x, y, z)); }
  Node& At(Engine::Vector3 position) & {
    position_ = position;
    return *this;
  }
  Node&& At(Engine::Vector3 position) && { return std::move(At(position)); }
  // Authored turn, in the parent's space.
  Node& Turned(Engine::Quaternion rotation) & {
    rotation_ = rotation;
    return *this;
  }
  Node&& Turned(Engine::Quaternion rotation) && { return std::move(Turned(rotation)); }
  // Authored inactive: built, bound, and left switched off.
  Node& Inactive() & {
    active_ = false;
    return *this;
  }
  Node&& Inactive() && { return std::move(Inactive()); }
  // The object's tag (input code reads it off a hit collider's object).
  Node& Tag(std::string tag) & {
    tag_ = std::move(tag);
    return *this;
  }
  Node&& Tag(std::string tag) && { return std::move(Tag(std::move(tag))); }
  // A component with its authored values; each field given is bound to that component.
  template <class Spec, class... Fields>
  Node& Add(Spec spec, Fields... fields) & {
    using Target = typename Spec::Target;
    static_assert((detail::Binds<Target, Fields>() && ...),
                  "Prefab::Node::Add binds a member to a component of another type");
    steps_.push_back(
        {std::make_shared<detail::MakerOf<Spec>>(std::move(spec)), {detail::MakeBinder<Target>(fields)...}});
    return *this;
  }
  template <class Spec, class... Fields>
  Node&& Add(Spec spec, Fields... fields) && {
    return std::move(Add(std::move(spec), fields...));
  }
  // The node's object or transform into a field.
  template <class M>
  Node& Bind(M field) & {
    static_assert(detail::Field<M>::valid, "Prefab::Node::Bind takes a Ref<T> or std::vector<Ref<T>> member");
    using T = typename detail::Field<M>::Value;
    static_assert(
        std::is_same_v<T, Engine::GameObject> || std::is_same_v<T, Engine::Transform>,
        "Prefab::Node::Bind binds the node's GameObject or Transform; bind a component with Add(spec, field)");
    binds_.push_back(detail::MakeBinder<void>(field));
    return *this;
  }
  template <class M>
  Node&& Bind(M field) && {
    return std::move(Bind(field));
  }
  // What the path below this node holds into a field: its object, transform or component T.
  template <class M>
  Node& BindAt(std::string path, M field) & {
    static_assert(detail::Field<M>::valid, "Prefab::Node::BindAt takes a Ref<T> or std::vector<Ref<T>> member");
    pathBinds_.push_back({std::move(path), detail::MakeBinder<void>(field)});
    return *this;
  }
  template <class M>
  Node&& BindAt(std::string path, M field) && {
    return std::move(BindAt(std::move(path), field));
  }
  // The children a step takes: a braced list of nodes moves in whole (a list initialiser would
  // copy each), as does a vector.
  class List {
   public:
    List() = default;
    template <class... N>
      requires(sizeof...(N) > 0 && (std::is_same_v<std::remove_cvref_t<N>, Node> && ...))
    List(N&&... nodes) {  // NOLINT: written as a braced list
      nodes_.reserve(sizeof...(N));
      (nodes_.push_back(std::forward<N>(nodes)), ...);
    }
    List(std::vector<Node> nodes) : nodes_(std::move(nodes)) {}  // NOLINT: as a braced list

   private:
    friend class Node;
    std::vector<Node> nodes_;
  };
  Node& Children(List children) & {
    for (Node& child : children.nodes_) children_.push_back(std::move(child));
    return *this;
  }
  Node&& Children(List children) && { return std::move(Children(std::move(children))); }
  // n rows of this node under its parent, named "<name>0" … "<name>n-1"; 0 makes none.
  Node& Repeat(int rows) & {
    repeated_ = true;
    rows_ = rows;
    return *this;
  }
  Node&& Repeat(int rows) && { return std::move(Repeat(rows)); }

  const std::string& name() const { return name_; }
  const std::vector<Node>& children() const { return children_; }

 private:
  friend class Build;
  friend std::string Check(const Node& root);

  std::string name_;
  Engine::Vector3 position_;
  Engine::Quaternion rotation_ = Engine::Quaternion::identity();
  std::string tag_;  // empty: untagged
  bool active_ = true;
  bool repeated_ = false;  // else one object named as the node
  int rows_ = 0;
  std::vector<detail::Step> steps_;
  std::vector<detail::Binder> binds_;
  std::vector<detail::PathBind> pathBinds_;
  std::vector<Node> children_;
};

// What is wrong with a description: two children of one name under one parent, an unnamed node,
// a negative row count, or a component's values (an undeclared atlas, a negative size); the text
// names the node by its path. Empty when nothing is.
std::string Check(const Node& root);

// Checks the description and registers its builder with Assets::PrefabRegistry under `path`;
// false, one logged line naming the prefab and the node, and nothing registered when it is bad.
bool Register(std::string path, Node root);
// The same, undone when `scope` ends: the builder registered at `path` before comes back, or none.
bool Register(InstallScope& scope, std::string path, Node root);
// Registers the builder of what `describe` returns, undone when `scope` ends. The first build
// describes and checks the tree and keeps it for later builds; a bad description is logged once
// (naming the prefab and the node) and builds nothing.
using Describer = std::function<Node()>;
void Register(InstallScope& scope, std::string path, Describer describe);

// Builds a described tree. `prefab` names it in the log. Register checks a description; these
// build what they are given.
class Build {
 public:
  // The whole tree under `parent`; null when a bind failed.
  static Engine::GameObject* Tree(std::string_view prefab, const Node& root, Engine::Transform* parent);
  // One row of `row` named `name` under `parent`, at run time (a list a screen fills): a field
  // whose owner the row does not make binds to the nearest one above `parent`. Null when a bind
  // failed.
  static Engine::GameObject* Row(std::string_view prefab, const Node& row, Engine::Transform* parent, std::string name);

 private:
  Build(std::string_view prefab, bool ownersInTree) : prefab_(prefab), ownersInTree_(ownersInTree) {}
  Engine::GameObject* Make(const Node& node, Engine::Transform* parent, std::string name, bool top);
  bool Finish(Engine::GameObject* top, bool active);

  std::string_view prefab_;
  // Owners of bound fields are looked for in the build, else also above it.
  bool ownersInTree_;
  Engine::GameObject* top_ = nullptr;
  std::vector<detail::Made> path_;
  std::string error_;
};

}  // namespace Veyrun::Prefab
