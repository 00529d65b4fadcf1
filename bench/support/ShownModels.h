#pragma once
// What the shown-battle benchmarks share: a hero model with every anchor the view reads, model
// loads (Tools.CreateGameObjectAsync2) that finish inside the call with one, and the flight
// battle's tables.

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Bench {

Engine::GameObject* Hero(Engine::Transform* parent);
// Fills the load's hot-fix slot once for the program.
void LoadModelsAtOnce();
// The development flight battle's tables: the fixture toughness and the summons' rows.
void UseFlightBattle();

}  // namespace Veyrun::Bench
