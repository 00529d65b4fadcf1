/*
 * Each clip's behaviour gets a copy of the asset's settings, takes its changer once, and then
 * writes the eased value on each processed frame.
 */
#include "framework/effects/timeline/MatPropTrack.h"

#include "base/HotFix.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/timeline/TimelineFamily.h"

namespace Veyrun {

namespace {

Engine::Color Lerp(const Engine::Color& from, const Engine::Color& to, float c) {
  return {from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c, from.b + (to.b - from.b) * c,
          from.a + (to.a - from.a) * c};
}

}  // namespace

void MatPropPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX(&MatPropPlayableBehaviour::ProcessFrame, this, director, binding);
  if (!start) {
    changer = BoundAs<MatPropChanger>(binding);
    start = true;
  }
  const float c = curve.Evaluate(clipState().progress());
  MatPropChanger* target = changer.Get();
  if (!target) return;
  // A curve that overshoots stops at the end values: from 2 to 6, a curve value of 0.25 gives 3
  // and 1.2 gives 6.
  const float clamped = Clamp01(c);
  switch (type) {
    case MatPropType::Color: target->SetColor(propName, Lerp(colorValue1, colorValue2, clamped)); break;
    case MatPropType::Float: target->SetFloat(propName, floatValue1 + clamped * (floatValue2 - floatValue1)); break;
  }
}

std::unique_ptr<Engine::PlayableBehaviour> MatPropClipAsset::CreatePlayable() const {
  VEYRUN_HOTFIX(&MatPropClipAsset::CreatePlayable, this);
  auto behaviour = std::make_unique<MatPropPlayableBehaviour>();
  // Assigns the settings base alone, so start stays false and changer empty, and the new behaviour
  // looks up its own binding.
  static_cast<MatPropSettings&>(*behaviour) = *this;
  return behaviour;
}

}  // namespace Veyrun
