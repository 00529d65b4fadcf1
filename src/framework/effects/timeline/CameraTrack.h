#pragma once
// The camera track: its clips move an engine camera's local position and zoom its orthographic
// size, blending where they overlap. The mixer records the camera's pose in the first frame that
// has a camera bound (trying again every frame until then), holds the view locked from then on
// (NormalLockView true) and, when the graph is destroyed, puts back what the last clip asks for
// and frees the view (NormalLockView false).

#include <span>

#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/timeline/CameraMixing.h"
#include "framework/effects/timeline/TimelineFamily.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
}

namespace Veyrun {

class CameraPlayableBehaviour : public Engine::PlayableBehaviour, public CameraClipSettings {
 public:
  // The curves at t, not clamped.
  float EvaluatePosCurrentCurve(float t);
  float EvaluateSizeCurrentCurve(float t);
};

class CameraMixerPlayableBehaviour : public Engine::MixerBehaviour, public CameraMixerState {
 public:
  // Empty until the first frame with a camera bound.
  Engine::Ref<Engine::Camera> camera;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                    std::span<const Engine::MixerInput> inputs) override;
  void OnPlayableDestroy(Engine::PlayableDirector& director) override;

 private:
  CameraViewLock lock_{GameEventTypeDefine::NormalLockView};
};

class CameraClipAsset final : public TemplateClipAsset<CameraPlayableBehaviour> {
 public:
  using TemplateClipAsset::TemplateClipAsset;
};

class CameraTrack final : public BlendingTrack<CameraMixerPlayableBehaviour> {
 public:
  explicit CameraTrack(std::string name = {})
      : BlendingTrack(std::move(name), Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera)) {}
};

}  // namespace Veyrun
