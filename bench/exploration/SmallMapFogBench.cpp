// The small map's fog copy on a fog change: the fog controller's grid with its border of two cells
// dropped, uploaded to the GPU buffer and drawn through the panel's material, for the grid of a
// small map (24 × 20) and of a large one (260 × 260). Items are copied cells; allocations are
// counted over the whole run (the copy reuses its array, so none are expected).

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>

#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;

void SmallMapFogCopy(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  Bench::StartEmptyEngine();
  {
    // Switched off: no engine callbacks, only the panel's own steps.
    Engine::GameObject* root = Engine::GameObject::Create("world");
    root->SetActive(false);
    auto* scene = root->AddComponent<TanSuo3DScene>();
    auto* fog = Engine::GameObject::Create("fog", root->transform())->AddComponent<TanSuo3DFogController>();
    fog->mapWidth = side;
    fog->mapHeight = height;
    fog->mapData.resize(static_cast<size_t>(side) * static_cast<size_t>(height));
    std::iota(fog->mapData.begin(), fog->mapData.end(), 0);
    scene->fog = fog;
    scene->realSize = {1280, 800};
    auto* panel = Engine::GameObject::Create("panel", root->transform())->AddComponent<TanSuoSmallMapPanel2>();
    panel->computeShader = std::make_shared<Engine::Material>(Engine::Shader::Find(TanSuoSmallMapPanel2::kFogShader));
    panel->cloneComputeShader = std::make_shared<Engine::Material>(*panel->computeShader);
    panel->map = scene;
    Assets::Asset picture;
    picture.kind = Assets::AssetKind::Texture;
    picture.assetPath = "PicRes/xiaoditu/bench.tex";
    picture.value = Assets::TextureAsset{640, 400, "", false};
    panel->OnPictureReady(&picture, nullptr);
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
      panel->OnTanSuoUpdateFog();
      Engine::Graphics::ClearBlits();
    }
    const double cells = static_cast<double>(side - 4) * static_cast<double>(height - 4);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cells));
    state.counters["allocs_per_copy"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    Engine::Object::Destroy(root);
  }
  Bench::StopEngine();
}
BENCHMARK(SmallMapFogCopy)->Args({24, 20})->Args({260, 260});

}  // namespace
