/*
 * Drives the engine one frame at a time over the shared clock, the world and a list of
 * end-of-frame hooks. Step moves the frame's clocks before it runs any pass, so the passes work
 * with the new time.
 */
#include "platform/engine/time/Player.h"

#include <algorithm>
#include <utility>

#include "platform/engine/detail/State.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/RenderPipeline.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::Engine {
namespace {

struct Hooks {
  std::vector<std::pair<int, Player::Hook>> list;
  int nextId = 1;
};
Hooks& EndOfFrame() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void Player::Boot(std::string_view sceneName) { World::Get().LoadNow(sceneName); }

void Player::Step(double realDelta) {
  // Negated so that NaN, which fails the comparison, becomes 0 as negative values do.
  if (!(realDelta >= 0)) realDelta = 0;
  auto& clock = detail::Clock();
  World& world = World::Get();

  clock.frame += 1;
  clock.unscaledDelta = realDelta;
  clock.unscaledTime += realDelta;
  clock.realtime += realDelta;
  // The cap comes before the scale: 0.5 s with a cap of 0.1 and a scale of 2 gives 0.2.
  clock.delta = std::min(realDelta, static_cast<double>(clock.maximumDelta)) * clock.scale;
  clock.time += clock.delta;
  detail::BeginInputFrame();

  world.StartPass();
  const double step = clock.fixedDelta;
  // Time short of a whole step carries over: from 0, with a step of 0.02 and game time at 0.05,
  // steps run at 0.02 and 0.04. The 1e-9 keeps rounding from delaying a step that is due.
  while (clock.fixedTime + step <= clock.time + 1e-9) {
    clock.fixedTime += step;
    clock.inFixedStep = true;
    world.StartPass();
    world.FixedPass();
    Physics::SimulateTriggers();
    clock.inFixedStep = false;
  }
  world.StartPass();
  world.UpdatePass();
  world.RoutinePass();
  world.LatePass();
  // A copy, so hooks may add or remove entries during the loop; one removed meanwhile still runs
  // this frame.
  auto hooks = EndOfFrame().list;
  for (auto& [id, hook] : hooks) hook();
  world.ApplyPendingLoad();
  world.DestroyPass();
}

void Player::RunFrames(int frames, double realDelta) {
  for (int i = 0; i < frames; ++i) Step(realDelta);
}

void Player::AdvanceRealTime(double seconds) {
  if (seconds > 0) detail::Clock().realtime += seconds;
}

void Player::Pause(bool paused) { World::Get().BroadcastPause(paused); }

void Player::Shutdown() {
  World& world = World::Get();
  world.BroadcastQuit();
  world.DestroyAll();
}

int Player::AddEndOfFrameHook(Hook hook) {
  auto& h = EndOfFrame();
  int id = h.nextId++;
  h.list.emplace_back(id, std::move(hook));
  return id;
}

void Player::RemoveEndOfFrameHook(int id) {
  std::erase_if(EndOfFrame().list, [id](const auto& entry) { return entry.first == id; });
}

void Player::ResetEngine() {
  World::Get().Reset();
  // nextId keeps counting, so an id from before the reset can't remove a later hook.
  EndOfFrame().list.clear();
  detail::ResetState();
  detail::ResetRenderPipeline();
  detail::ResetCommandBuffers();
  RenderTexture::ReleaseAll();
  Graphics::ClearBlits();
  Handheld::ClearMovies();
}

}  // namespace Veyrun::Engine
