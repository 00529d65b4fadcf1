// A battle speed change over 1,000 live skill effects, as the view centre walks its register:
// each effect with a particle system, an animator and a tween on itself and one child. Reports
// ns per effect; the speed alternates so every call applies a new value.

#include <vector>

#include <benchmark/benchmark.h>

#include "framework/effects/SkillFxBase.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Tween.h"

namespace {

using namespace Veyrun;

void BM_SpeedChangeOverLiveEffects(benchmark::State& state) {
  Engine::Player::ResetEngine();
  const auto count = static_cast<size_t>(state.range(0));
  std::vector<SkillFxBase*> effects;
  effects.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    Engine::GameObject* root = Engine::GameObject::Create("Fx");
    Engine::GameObject* part = Engine::GameObject::Create("Part", root->transform());
    for (Engine::GameObject* go : {root, part}) {
      go->AddComponent<Engine::ParticleSystem>();
      go->AddComponent<Engine::Animator>();
      go->AddComponent<Ui::TweenScale>();
    }
    effects.push_back(root->AddComponent<SkillFxBase>());
  }
  float speed = 1;
  for (auto _ : state) {
    speed = speed == 1 ? 2.0f : 1.0f;
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) (*it)->ChangeAniAndFxSpeed(speed);
    benchmark::ClobberMemory();
  }
  state.counters["time_per_effect"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Player::ResetEngine();
}
BENCHMARK(BM_SpeedChangeOverLiveEffects)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
