#pragma once
// The material-property track: bound to a MatPropChanger, each clip eases one float or colour
// shader property of the changer's copies from its first value to its second along its curve.
// The last value stays when the timeline ends.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class MatPropChanger;

enum class MatPropType : int32_t { Float = 0, Color = 1 };

// What a clip sets: the clip asset holds it and each director's behaviour starts from a copy.
struct MatPropSettings {
  MatPropType type = MatPropType::Float;
  std::string propName;
  float floatValue1 = 0;
  float floatValue2 = 0;
  Engine::Color colorValue1;
  Engine::Color colorValue2;
  Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

// One clip's run: the changer is taken on the clip's first frame; without one the clip does
// nothing to its end.
class MatPropPlayableBehaviour final : public Engine::PlayableBehaviour, public MatPropSettings {
 public:
  bool start = false;
  Engine::Ref<MatPropChanger> changer;

  void ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) override;
};

class MatPropClipAsset final : public Engine::PlayableAsset, public MatPropSettings {
 public:
  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
};

class MatPropTrack final : public Engine::TrackAsset {
 public:
  static constexpr const char* kBoundType = "MatPropChanger";
  explicit MatPropTrack(std::string name = {})
      : TrackAsset(std::move(name), Engine::TimelineTargetType::Named(kBoundType)) {}
};

}  // namespace Veyrun
