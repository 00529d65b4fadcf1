// Map events per frame: 100 rendered frames (one fixed step each) of a looping event of four
// cells that voices eight lines over its 10 s, beside an event of eight cells still waiting for
// its readiness (one cell stands in closed fog, so every cell is checked every frame). The peer,
// measured in the same run: the same 100 frames of the same world without either event. Counts
// heap allocations (support/CountingNew.cpp) per frame: the voice check and the readiness check
// allocate nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/CountingNew.h"
#include "support/EmptyEngine.h"
#include "tables/exploration/MapCellTables.h"

namespace {

using namespace Veyrun;
using Kind = Engine::TimelineTargetType::Kind;

constexpr int kFrames = 100;
constexpr double kFrame = 1.0 / 60;
// Event stands its other cells on columns 0 to 7, so no cell lands on this column by accident.
constexpr int32_t kClosedColumn = 99;

// A small world for one run. The static frame-centre pointers aim at its own members, so it must
// stay in place while it lives, and two worlds must not overlap.
struct EventWorld {
  InstallScope modelLayer;
  std::unique_ptr<DataPool> pool;
  FrameCenterManager frames, fixed;
  TanSuo3DScene* scene = nullptr;
  TanSuo3DCellAnim* playing = nullptr;
  TanSuo3DCellAnim* waiting = nullptr;

  explicit EventWorld(bool withEvents) {
    Bench::StartEmptyEngine();
    // The fixed step equals the frame time, so a frame stands for one fixed step.
    Engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    modelLayer = Models::Install();
    pool = std::make_unique<DataPool>();
    pool->Init();
    // Set by hand, as no map load runs here.
    pool->models->tanSuoModel->loadFinish = true;
    FrameCenterManager::instance = &frames;
    FrameCenterManager::fixInstance = &fixed;
    // The slot replaces the fog's node test, so closed fog is decided by the column alone. The
    // registry outlives this world, which is why the destructor clears it.
    HotFix::MethodSlot<&TanSuo3DFogController::GetNodeOpen>().Fill(
        [](TanSuo3DFogController*, AStarSpace::Node node) { return node.X != kClosedColumn; });

    // The clips go straight into the manager's table under "Talk/line0" to "Talk/line7", the line
    // names that Event gives its voice clips.
    Engine::GameObject* audioRoot = Engine::GameObject::Create("AudioManager");
    auto* audio = audioRoot->AddComponent<AudioManager>();
    for (int i = 0; i < 8; ++i) {
      const std::string name = "Talk/line" + std::to_string(i);
      audio->clips[name] = std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 2});
    }

    Engine::GameObject* root = Engine::GameObject::Create("TanSuo3DScene");
    scene = root->AddComponent<TanSuo3DScene>();
    scene->mainCharactor =
        Engine::GameObject::Create("avatar", root->transform())->AddComponent<TanSuo3DMainCharactorCell>();
    scene->fog = Engine::GameObject::Create("fog", root->transform())->AddComponent<TanSuo3DFogController>();
    // Without events both pointers stay null, so callers must test withEvents before following
    // them. The rest of the world is the same in either case.
    if (!withEvents) return;
    playing = Event(root, 4, true);
    waiting = Event(root, 8, false);
  }

  // The engine stops while the frame centres, the pool and the model layer still exist, so objects
  // torn down with it can still reach them. The pool goes before the layer it was built on.
  ~EventWorld() {
    HotFix::Registry::Instance().ClearAll();
    Bench::StopEngine();
    FrameCenterManager::instance = nullptr;
    FrameCenterManager::fixInstance = nullptr;
    pool.reset();
    modelLayer.End();
  }

  // An event of `cells` NPCs with a cell track each and eight voiced lines of 1 s over 10 s.
  TanSuo3DCellAnim* Event(Engine::GameObject* root, int cells, bool ready) {
    auto asset = std::make_shared<Engine::TimelineAsset>();
    auto voices = std::make_shared<TalkBubble3Track>("Map_npc0_talkBubble");
    // The lines start at 0, 1.2 and so on to 8.4 s, so the last one ends at 9.4 s.
    for (int i = 0; i < 8; ++i)
      voices->clips.push_back({1.2 * i, 1, std::make_shared<TalkBubble3ClipAsset>("line" + std::to_string(i))});
    // A clip without a line spans the full 10 s and so sets the length of the loop.
    voices->clips.push_back({0, 10, std::make_shared<TalkBubble3ClipAsset>()});
    asset->tracks.push_back(voices);
    auto row = std::make_shared<StaticTanSuoMapEventVo>();
    row->id = 1;
    // One iteration of 100 frames covers about 1.67 s, so a pass takes six; looping keeps the
    // event busy for any number of iterations.
    row->ifLoop = true;
    Engine::GameObject* go = Engine::GameObject::Create("event", root->transform());
    go->AddComponent<Engine::PlayableDirector>();
    std::vector<TanSuo3DNPCCell*> made;
    for (int i = 0; i < cells; ++i) {
      const std::string track = "npc" + std::to_string(i);
      asset->tracks.push_back(std::make_shared<Engine::TrackAsset>("Map_" + track, Engine::TimelineTargetType::Of(Kind::Transform)));
      auto* cell = Engine::GameObject::Create(track, root->transform())->AddComponent<TanSuo3DNPCCell>();
      auto item = std::make_shared<StaticTanSuoItemVo>();
      // The cell's track name is the timeline track's name without "Map_".
      item->trackName = track;
      cell->staticTanSuoItemVo = item;
      cell->charactorObj = Engine::GameObject::Create("model", cell->transform());
      // The condition groups as (ready || i + 1 < cells). With 8 cells and ready false, cells 0 to
      // 6 get their own index and cell 7 gets column 99.
      cell->nowNode = {ready || i + 1 < cells ? i : kClosedColumn, 3};
      cell->tansuoMap = scene;
      row->npcId.push_back(i);
      made.push_back(cell);
    }
    // The asset already holds every track when the director receives it, and the row its full
    // npcId list before Create.
    go->GetComponent<Engine::PlayableDirector>()->SetPlayableAsset(asset);
    auto* anim = go->AddComponent<TanSuo3DCellAnim>();
    anim->Create(row, scene, nullptr);
    for (TanSuo3DNPCCell* cell : made) anim->AddCell(cell);
    return anim;
  }

  // The frame centres are updated by hand after the engine's step, once each per frame.
  void Frame() {
    Engine::Player::Step(kFrame);
    frames.Update();
    fixed.Update();
  }
};

void Run(benchmark::State& state, bool withEvents) {
  EventWorld world(withEvents);
  world.Frame();  // the playing event starts and binds here
  // Stops a run that would measure the wrong thing: one event must be playing and the other still
  // held back by its last cell.
  if (withEvents && (!world.playing->ifPlay || world.waiting->ifPlay)) {
    state.SkipWithError("the events did not reach their states");
    return;
  }
  // Counting starts after the set-up and the first frame, so their allocations stay out of the
  // result.
  const uint64_t before = Bench::AllocationCount();
  for (auto _ : state)
    for (int i = 0; i < kFrames; ++i) world.Frame();
  const double frameCount = static_cast<double>(state.iterations()) * kFrames;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / frameCount);
  // An inverted rate gives seconds per frame: 5,000 frames in 0.01 s read as 2 µs.
  state.counters["time_per_frame"] = benchmark::Counter(
      frameCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlayingAndWaitingEvents(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_PlayingAndWaitingEvents);

void BM_FramesWithoutEvents(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FramesWithoutEvents);

}  // namespace
