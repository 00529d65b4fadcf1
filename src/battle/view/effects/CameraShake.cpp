/*
 * Shakes the battle camera in local x and z and puts it back afterwards. A trigger component finds
 * the shaker on the main camera's object and hands over its values; the shaker stores them, starts
 * at once or through the frame timeline, and then moves the camera from Update. One shaker offsets
 * from a fixed rest position with a curve and random factors, the other adds steps in four
 * diagonal directions. Each takes its pending timeline event back when destroyed.
 */
#include "battle/view/effects/CameraShake.h"

#include <cstddef>
#include <string>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/view/BattleFxCenter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {
namespace {

Engine::Transform* CameraOf(const Engine::Ref<Engine::Camera>& cam) { return cam ? cam->transform() : nullptr; }

// Both shakers move the camera only through here, so the journal gets each move.
void MoveCamera(Engine::Transform* camera, Engine::Vector3 localPosition) {
  if (!camera) return;
  camera->SetLocalPosition(localPosition);
  Engine::Journal::NoteCameraMove(camera, localPosition);
}

void LogNoSteps(const char* shaker, float fps) {
  Engine::Debug::LogError(std::string(shaker) + ": fps " + std::to_string(fps) +
                          " takes no steps; the camera stays at rest");
}

// The shaker of that kind on the view centre's battle camera, or null.
template <class Shaker>
Shaker* BattleCameraShaker() {
  // Null when the centre, its camera or the shaker component is missing; the triggers then skip
  // the shake without a log entry.
  BattleFxCenter* centre = BattleFxCenter::instance;
  Engine::Camera* camera = centre ? centre->mainCamera.Get() : nullptr;
  Engine::GameObject* holder = camera ? camera->gameObject() : nullptr;
  return holder ? holder->GetComponent<Shaker>() : nullptr;
}

}  // namespace

// --- SC_shakeCamera

void SC_shakeCamera::Start() {
  // Update restores the working values from the init_ copies after a shake, so the authored values
  // are saved first.
  VEYRUN_HOTFIX(&SC_shakeCamera::Start, this);
  init_shakeTime = shakeTime;
  init_fps = fps;
  init_frameTime = frameTime;
  init_shakeX = shakeX;
  init_shakeY = shakeY;
}

void SC_shakeCamera::ShakeCamera(float p_shakeTime, float p_fps, float p_frameTime, float p_shakeX, float p_shakeY,
                                 float p_delayTime, const Engine::AnimationCurve& curve) {
  VEYRUN_HOTFIX(&SC_shakeCamera::ShakeCamera, this, p_shakeTime, p_fps, p_frameTime, p_shakeX, p_shakeY, p_delayTime,
                curve);
  // Each value is stored twice because Update uses up shakeTime and rescales shakeX and shakeY,
  // while the init_ copies stay as the reference.
  shakeTime = init_shakeTime = p_shakeTime;
  fps = init_fps = p_fps;
  frameTime = init_frameTime = p_frameTime;
  shakeX = init_shakeX = p_shakeX;
  shakeY = init_shakeY = p_shakeY;
  delayTime = p_delayTime;
  ac = curve;
  const float steps = p_shakeTime * p_fps;
  // Guards the divisions: 0.5 seconds at 20 fps is 10 steps, while a zero time or rate would
  // divide by zero.
  if (steps > 0) {
    shakeDeltaX = p_shakeX / steps;
    shakeDeltaY = p_shakeY / steps;
  }
  // Written as a negated comparison so that NaN is reported too.
  if (!(p_fps > 0)) LogNoSteps("SC_shakeCamera", p_fps);
  if (p_delayTime > 0) {
    TimeLine* timeline = TimeLine::GetInstance();
    if (!timeline) {
      Engine::Debug::LogError("SC_shakeCamera: no frame timeline; the delayed shake is dropped");
      return;
    }
    timeline->AddTimeEvent(TimeLineCall::Make(this, &SC_shakeCamera::StartShake), p_delayTime, {}, gameObject());
  } else {
    StartShake({});
  }
}

void SC_shakeCamera::StartShake(const Payload& obj) {
  VEYRUN_HOTFIX(&SC_shakeCamera::StartShake, this, obj);
  // Also matters on the direct path: an immediate shake cancels a delayed one that is still
  // waiting.
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &SC_shakeCamera::StartShake));
  // Read when the shake begins and not when it is requested, so camera moves during the delay are
  // kept.
  if (Engine::Transform* camera = CameraOf(cam)) initV3 = camera->localPosition();
  isshakeCamera = true;
}

void SC_shakeCamera::Update() {
  VEYRUN_HOTFIX(&SC_shakeCamera::Update, this);
  if (!isshakeCamera || !(shakeTime > 0)) return;
  const float dt = Engine::Time::deltaTime();
  shakeTime -= dt;
  // The end puts the camera back and reloads the working values; without the reload shakeTime
  // would stay at or below 0 and a bare StartShake would do nothing.
  if (shakeTime <= 0) {
    MoveCamera(CameraOf(cam), initV3);
    isshakeCamera = false;
    shakeTime = init_shakeTime;
    fps = init_fps;
    frameTime = init_frameTime;
    shakeX = init_shakeX;
    shakeY = init_shakeY;
    return;
  }
  frameTime += dt;
  // At 20 fps a step needs more than 0.05 seconds: frames of 0.02 give 0.02, 0.04, then 0.06, so
  // the third one moves. The surplus is dropped, so there is at most one step per frame.
  if (!(fps > 0) || !(frameTime > 1 / fps)) return;
  frameTime = 0;
  // The curve is read at elapsed progress: 0.2 of 0.5 seconds left gives 1 - 0.4 = 0.6.
  const float a = ac.Evaluate(1 - shakeTime / init_shakeTime);
  shakeX = init_shakeX * a;
  shakeY = init_shakeY * a;
  const float r1 = Engine::Random::value();
  const float r2 = Engine::Random::value();
  // Offsets start from initV3 and do not add up. With shakeX 0.5, r1 at 0.25 gives 0.5 * (0.4 -
  // 0.8) = -0.2. shakeY acts on local z, and local y stays at rest.
  MoveCamera(CameraOf(cam), initV3 + Engine::Vector3{shakeX * (1.6f * r1 - 0.8f), 0, shakeY * (1.6f * r2 - 0.8f)});
}

void SC_shakeCamera::OnDestroy() {
  VEYRUN_HOTFIX(&SC_shakeCamera::OnDestroy, this);
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &SC_shakeCamera::StartShake));
}

// --- ShakeCamera2

void ShakeCamera2::ShakeCamera(float p_maxY, float p_maxX, float p_totalTime, float p_fps, float p_delayTime,
                               float p_rnd) {
  using Sig = void (ShakeCamera2::*)(float, float, float, float, float, float);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&ShakeCamera2::ShakeCamera), "ShakeCamera2.ShakeCamera", this, p_maxY, p_maxX,
                   p_totalTime, p_fps, p_delayTime, p_rnd);
  maxY = p_maxY;
  maxX = p_maxX;
  fps = p_fps;
  rnd = p_rnd;
  initTime = totalTime = p_totalTime;
  // Taken at the request, before the delay, so the shake ends at the place the camera had then.
  if (Engine::Transform* camera = CameraOf(cam)) v3 = camera->localPosition();
  // Appended to what an earlier shake left over: a remaining {2} becomes {2, 0, 1, 2, 3}.
  indexs.insert(indexs.end(), {0, 1, 2, 3});
  if (!(p_fps > 0)) LogNoSteps("ShakeCamera2", p_fps);
  TimeLine* timeline = TimeLine::GetInstance();
  if (!timeline) {
    Engine::Debug::LogError("ShakeCamera2: no frame timeline; the shake is dropped");
    return;
  }
  // Goes through the timeline even without a delay, unlike SC_shakeCamera, so this shaker cannot
  // start without one.
  timeline->AddTimeEvent(TimeLineCall::Make(this, &ShakeCamera2::StartShake), p_delayTime, {}, gameObject());
}

void ShakeCamera2::ShakeCamera() {
  using Sig = void (ShakeCamera2::*)();
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&ShakeCamera2::ShakeCamera), "ShakeCamera2.ShakeCameraNow", this);
  // Runs for one second at once; maxX, maxY, fps and initTime are used as they stand.
  totalTime = 1;
  indexs.insert(indexs.end(), {0, 1, 2, 3});
  if (Engine::Transform* camera = CameraOf(cam)) v3 = camera->localPosition();
  isshakeCamera = true;
}

void ShakeCamera2::StartShake(const Payload& obj) {
  VEYRUN_HOTFIX(&ShakeCamera2::StartShake, this, obj);
  isshakeCamera = true;
}

void ShakeCamera2::Update() {
  VEYRUN_HOTFIX(&ShakeCamera2::Update, this);
  if (!isshakeCamera || !(totalTime > 0)) return;
  const float dt = Engine::Time::deltaTime();
  totalTime -= dt;
  // Steps are added to the current position, so setting v3 here is what removes any remaining
  // drift.
  if (totalTime <= 0) {
    isshakeCamera = false;
    zpIndex = 0;
    MoveCamera(CameraOf(cam), v3);
    return;
  }
  frameTime += dt;
  if (!(fps > 0) || !(frameTime > 1 / fps)) return;
  frameTime = 0;
  // The step size is the same throughout the shake, with no fading: maxX 0.6 at 20 fps over 0.5
  // seconds gives 0.6 - 0.06 = 0.54.
  const float x = maxX - maxX / fps / initTime;
  const float y = maxY - maxY / fps / initTime;
  if (indexs.empty()) indexs = {0, 1, 2, 3};
  // Directions are drawn without putting them back. From a fresh set of four, each comes up once
  // and the four steps cancel out, so the camera does not wander far.
  const auto k = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(indexs.size())));
  const int32_t d = indexs[k];
  indexs.erase(indexs.begin() + static_cast<std::ptrdiff_t>(k));
  if (indexs.empty()) indexs = {0, 1, 2, 3};
  // 0 (+x, +z), 1 (+x, -z), 2 (-x, -z), 3 (-x, +z).
  const float ox = d < 2 ? x : -x;
  const float oz = d == 0 || d == 3 ? y : -y;
  // Unlike SC_shakeCamera, this builds on the current position and not on the rest position.
  if (Engine::Transform* camera = CameraOf(cam))
    MoveCamera(camera, camera->localPosition() + Engine::Vector3{ox, 0, oz});
  zpIndex += 1;
}

void ShakeCamera2::OnDestroy() {
  VEYRUN_HOTFIX(&ShakeCamera2::OnDestroy, this);
  // A delayed start still waiting would otherwise call into a destroyed component.
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->RemoveTimeEvent(TimeLineCall::Make(this, &ShakeCamera2::StartShake));
}

// --- Triggers

void CameraShake::Start() {
  VEYRUN_HOTFIX(&CameraShake::Start, this);
  // Fires once, when the trigger starts; its own delay and curve travel with the call.
  if (SC_shakeCamera* shaker = BattleCameraShaker<SC_shakeCamera>())
    shaker->ShakeCamera(shakeTime, fps, frameTime, shakeX, shakeY, delayTime, animationCurve);
}

void CameraShake2::Start() {
  VEYRUN_HOTFIX(&CameraShake2::Start, this);
  // The z amplitude maxY goes before the x amplitude maxX; both are floats, so the compiler would
  // not notice a swap.
  if (ShakeCamera2* shaker = BattleCameraShaker<ShakeCamera2>())
    shaker->ShakeCamera(maxY, maxX, totalTime, fps, delayTime, rnd);
}

}  // namespace Veyrun
