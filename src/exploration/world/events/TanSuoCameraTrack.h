#pragma once
// The exploration camera track: the camera track's clips and blend over the exploration scene,
// writing the local position of the scene's virtual camera and its lens's orthographic size. The
// mixer takes the scene in the first frame that has one bound (trying again every frame until
// then), locks the view (TanSuoLockView true) before recording the virtual camera's pose and
// lens, and when the graph is destroyed puts back what the last clip asks for and frees the view.
// A scene without its virtual camera records and writes nothing.

#include <span>

#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/timeline/CameraMixing.h"
#include "framework/effects/timeline/TimelineFamily.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoCameraPlayableBehaviour : public Engine::PlayableBehaviour, public CameraClipSettings {
 public:
  // The curves at t, not clamped.
  float EvaluatePosCurrentCurve(float t);
  float EvaluateSizeCurrentCurve(float t);
};

class TanSuoCameraMixerPlayableBehaviour : public Engine::MixerBehaviour, public CameraMixerState {
 public:
  // Empty until the first frame with a scene bound.
  Engine::Ref<TanSuo3DScene> tansuoMap;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                    std::span<const Engine::MixerInput> inputs) override;
  void OnPlayableDestroy(Engine::PlayableDirector& director) override;

 private:
  CameraViewLock lock_{GameEventTypeDefine::TanSuoLockView};
};

class TanSuoCameraClipAsset final : public TemplateClipAsset<TanSuoCameraPlayableBehaviour> {
 public:
  using TemplateClipAsset::TemplateClipAsset;
};

class TanSuoCameraTrack final : public BlendingTrack<TanSuoCameraMixerPlayableBehaviour> {
 public:
  static constexpr const char* kBindingName = "TanSuo3DScene";
  explicit TanSuoCameraTrack(std::string name = {})
      : BlendingTrack(std::move(name), Engine::TimelineTargetType::Named(kBindingName)) {}
};

}  // namespace Veyrun
