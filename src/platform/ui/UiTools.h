#pragma once
// The toolkit's add-child instantiation: a template's tree built under `parent`, standing at the
// parent's origin with no rotation and unit scale; its root takes the parent's layer.

#include <functional>

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {

// Builds the template under the given parent; null when it made nothing.
using Instantiator = std::function<Engine::GameObject*(Engine::Transform* parent)>;

// Null (nothing built) without a parent or when the template made nothing.
Engine::GameObject* AddChild(Engine::GameObject* parent, const Instantiator& instantiate);

}  // namespace Veyrun::Ui
