/*
 * Both mixers run the same template, which records the bound volume, finds the override to drive
 * and writes the summed intensity to it. The record lives in the mixer's own members, passed by
 * reference, so the search is not repeated while the volume lives.
 */
#include "framework/effects/timeline/PostProcessTracks.h"

#include <typeinfo>

#include "base/HotFix.h"

namespace Veyrun {
namespace {

// One frame of a post-processing mixer: `B` the family's behaviour (with `intensity`), `Setting`
// the override it drives; `volume` and `setting` are the mixer's record.
template <class B, class Setting>
void MixOverrideIntensity(Engine::Object* binding, std::span<const Engine::MixerInput> inputs,
                          Engine::Ref<Engine::Volume>& volume, std::shared_ptr<Setting>& setting) {
  if (!volume) {
    Engine::Volume* bound = BoundAs<Engine::Volume>(binding);
    if (!bound) return;
    volume = bound;
    // Lets go of the override found in an earlier volume that has since been destroyed, so it is
    // not driven when the new volume has none.
    setting = nullptr;
    if (bound->profile)
      for (const std::shared_ptr<Engine::VolumeComponent>& component : bound->profile->components)
        if (const Engine::VolumeComponent* candidate = component.get();
            candidate && typeid(*candidate) == typeid(Setting)) {
          // The typeid test has already proved the exact class, which makes the static cast valid.
          setting = std::static_pointer_cast<Setting>(component);
          break;
        }
  }
  if (!setting) return;
  float sum = 0;
  for (const Engine::MixerInput& input : inputs)
    if (const B* clip = input.As<B>()) sum += input.state.weight * clip->intensity;
  // Weights are not normalised: intensities 0.4 and 0.8 at weight 0.5 each give 0.6, while 0.8
  // alone at weight 0.25 gives 0.2.
  setting->intensity = sum;
}

}  // namespace

void ChromaticAberrationMixerPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director,
                                                             Engine::Object* binding,
                                                             std::span<const Engine::MixerInput> inputs) {
  VEYRUN_HOTFIX(&ChromaticAberrationMixerPlayableBehaviour::ProcessFrame, this, director, binding, inputs);
  // Setting is deduced from the last argument, so the member's type decides which override is
  // searched for.
  MixOverrideIntensity<ChromaticAberrationPlayableBehaviour>(binding, inputs, volume, chromaticAberration);
}

void LensDistortionMixerPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding,
                                                        std::span<const Engine::MixerInput> inputs) {
  VEYRUN_HOTFIX(&LensDistortionMixerPlayableBehaviour::ProcessFrame, this, director, binding, inputs);
  MixOverrideIntensity<LensDistortionPlayableBehaviour>(binding, inputs, volume, lensDistortion);
}

}  // namespace Veyrun
