// The exploration scene's culling per camera-move frame: 2,000 cells (400 of each culled kind)
// and 400 ground tiles (20 × 20 of 720 × 1280) on a 14,400 by 25,600 map, the camera sweeping
// across it so cells come into and leave the view. Each cell and tile runs the screen test
// its own issue describes (four points projected through the overlay camera) and shows or
// hides itself when that changes. The baseline is the projection alone: the same four points
// per cell and tile through the same camera, with no scene around them. Counts heap
// allocations (support/CountingNew.cpp) per frame, after a warm-up sweep.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"

namespace {

using namespace Veyrun;
using Engine::Vector3;

constexpr int kCellsPerKind = 400;
constexpr int kTileSide = 20;
constexpr float kTileWidth = 720;
constexpr float kTileHeight = 1280;
constexpr float kDepth = TanSuo3DScene::kDepthScale;
constexpr int kSweepFrames = 240;

// The four points of a screen test around a ground point: left, right, up and down.
struct Extent {
  float leftX, rightX, upY, downY;
};

bool OnScreen(const Engine::Camera& camera, Vector3 at, const Extent& e) {
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  if (camera.WorldToScreenPoint({at.x, at.y, at.z + e.upY}).y < 0) return false;
  if (camera.WorldToScreenPoint({at.x + e.rightX, at.y, at.z}).x < 0) return false;
  if (camera.WorldToScreenPoint({at.x + e.leftX, at.y, at.z}).x > w) return false;
  if (camera.WorldToScreenPoint({at.x, at.y, at.z + e.downY}).y > h) return false;
  return true;
}

template <class Kind>
class BenchCell : public Kind {
 public:
  const Engine::Camera* camera = nullptr;
  Extent extent{-60, 60, 120, -20};
  bool CheckInScreen() override {
    return this->playingEvent || OnScreen(*camera, this->transform()->position(), extent);
  }
  void Show(bool) override {
    if (this->showed) return;
    this->showed = true;
    this->gameObject()->SetActive(true);
  }
  void Hide() override {
    if (!this->showed) return;
    this->showed = false;
    this->gameObject()->SetActive(false);
  }
};

class BenchTile : public TanSuoMapGroupData {
 public:
  const Engine::Camera* camera = nullptr;
  bool shown = false;
  bool CheckInScreen() override {
    const Extent e{-eachMapWidth * 0.5f, eachMapWidth * 0.5f, eachMapHeight * kDepth * 0.5f, -eachMapHeight * kDepth * 0.5f};
    return OnScreen(*camera, localPosition, e);
  }
  void ShowMap() override { shown = true; }
  void Hide() override { shown = false; }
};

// A fixed spread of points over the map (no random state to seed).
Vector3 Spread(int i, int kind) {
  const unsigned h = static_cast<unsigned>(i * 2654435761u + kind * 40503u);
  const float x = static_cast<float>(h % 14400u);
  const float z = static_cast<float>((h / 14400u) % 33400u);
  return {x, 0, z};
}

struct World {
  TanSuo3DScene* scene = nullptr;
  Engine::Camera* camera = nullptr;
  std::vector<Vector3> points;  // the baseline's: every cell's and tile's ground point

  World() {
    Bench::StartEmptyEngine();
    Engine::Screen::SetResolution(720, 1280, false);
    Engine::GameObject* root = Engine::GameObject::Create("TanSuo3DScene");
    Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", root->transform());
    camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 640;
    lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    lens->transform()->SetLocalPosition({360, 1000, 835});
    Engine::GameObject* items = Engine::GameObject::Create("itemTrans", root->transform());
    scene = root->AddComponent<TanSuo3DScene>();
    scene->overlayCamera = camera;
    AddCells<TanSuo3DNPCCell>(items, scene->npcList, 0);
    AddCells<TanSuo3DEnemyCell>(items, scene->enemyList, 1);
    AddCells<TanSuo3DBuildingCell>(items, scene->buildingList, 2);
    AddCells<TanSuo3DChuanSongCell>(items, scene->chuansongList, 3);
    AddCells<TanSuo3DResourceCell>(items, scene->resourceList, 4);
    for (int i = 0; i < kTileSide; ++i)
      for (int j = 0; j < kTileSide; ++j) {
        auto tile = std::make_shared<BenchTile>();
        tile->camera = camera;
        tile->eachMapWidth = static_cast<int32_t>(kTileWidth);
        tile->eachMapHeight = static_cast<int32_t>(kTileHeight);
        tile->localPosition = {kTileWidth * 0.5f + j * kTileWidth, 0,
                               kTileHeight * i * kDepth + kTileHeight * kDepth * 0.5f};
        points.push_back(tile->localPosition);
        scene->mapGroups.push_back(std::move(tile));
      }
  }
  ~World() {
    Bench::StopEngine();
  }

  template <class Kind, class List>
  void AddCells(Engine::GameObject* parent, List& list, int kind) {
    for (int i = 0; i < kCellsPerKind; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create("cell", parent->transform());
      go->transform()->SetLocalPosition(Spread(i, kind));
      auto* cell = go->AddComponent<BenchCell<Kind>>();
      cell->camera = camera;
      cell->showed = true;
      list.emplace_back(cell);
      points.push_back(go->transform()->position());
    }
  }

  // The camera's place on frame f of a sweep: diagonally across the map and back.
  void MoveCamera(int frame) {
    const float t = static_cast<float>(frame % kSweepFrames) / kSweepFrames;
    const float u = t < 0.5f ? 2 * t : 2 - 2 * t;
    camera->transform()->SetLocalPosition({360 + u * 13680, 1000, 835 + u * 31560});
  }
};

void Report(benchmark::State& state, uint64_t allocations) {
  constexpr double kChecked = 5.0 * kCellsPerKind + kTileSide * kTileSide;
  state.counters["ns_per_cell_or_tile"] =
      benchmark::Counter(kChecked, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// One camera-move frame of the scene: the camera moved, then CheckInScreen over every culled
// cell kind and every tile.
void BM_CheckInScreenPerCameraMove(benchmark::State& state) {
  World world;
  for (int f = 0; f < kSweepFrames; ++f) {
    world.MoveCamera(f);
    world.scene->CheckInScreen();
  }
  int frame = 0;
  int64_t shows = 0;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    world.MoveCamera(frame++);
    world.scene->CheckInScreen();
    // How many cells the view holds (a few dozen of the 2,000 as it sweeps).
    state.PauseTiming();
    for (const auto& cell : world.scene->npcList) shows += cell->showed ? 1 : 0;
    state.ResumeTiming();
  }
  Report(state, Bench::AllocationCount() - before);
  state.counters["npcs_shown_per_frame"] = static_cast<double>(shows) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckInScreenPerCameraMove);

// The baseline: the same four projections per cell and tile, nothing else.
void BM_ProjectionOnly(benchmark::State& state) {
  World world;
  const Extent e{-60, 60, 120, -20};
  int frame = 0;
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state) {
    world.MoveCamera(frame++);
    int inside = 0;
    for (const Vector3& p : world.points) inside += OnScreen(*world.camera, p, e) ? 1 : 0;
    benchmark::DoNotOptimize(inside);
  }
  Report(state, Bench::AllocationCount() - before);
}
BENCHMARK(BM_ProjectionOnly);

}  // namespace

BENCHMARK_MAIN();
