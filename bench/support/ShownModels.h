#pragma once
// Fighter models for the shown-battle benchmarks: a hero with every anchor the view reads, and
// model loads (Tools.CreateGameObjectAsync2) that finish inside the call with one.

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Bench {

Engine::GameObject* Hero(Engine::Transform* parent);
// Fills the load's hot-fix slot once for the program.
void LoadModelsAtOnce();

}  // namespace Veyrun::Bench
