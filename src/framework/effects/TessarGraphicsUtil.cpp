/*
 * Reads and writes shadow settings of the render pipeline asset that have no public access, by
 * looking its fields up by name. Each accessor goes through F() to one PipelineField, which holds
 * the member found for its name and applies it to whichever asset is current. A failed lookup does
 * not stop the program: reads give a default value, writes do nothing, and both log an error.
 */
#include "framework/effects/TessarGraphicsUtil.h"

#include <string>
#include <variant>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {
namespace {

using Engine::RenderPipelineAsset;

// One non-public field of the pipeline, found once by name.
template <class T>
class PipelineField {
 public:
  // Accepts the field only if its type is exactly T; a wrong name or another type leaves member_
  // null. Nothing is logged here, only when the field is used.
  explicit PipelineField(const char* name) : name_(name) {
    const RenderPipelineAsset::Field* found = RenderPipelineAsset::FindNonPublicField(name);
    if (found && std::holds_alternative<T RenderPipelineAsset::*>(*found))
      member_ = std::get<T RenderPipelineAsset::*>(*found);
  }
  T Get() const {
    // The comma logs first and then returns the zero value of T.
    if (!member_) return Missing(), T{};
    // The asset is asked for on each call and only the member pointer is kept, so the field stays
    // usable after the current asset is replaced.
    return RenderPipelineAsset::current().*member_;
  }
  void Set(T value) const {
    if (!member_) return Missing();
    RenderPipelineAsset::current().*member_ = value;
  }

 private:
  void Missing() const {
    Engine::Debug::LogError(std::string("TessarGraphicsUtil: the render pipeline has no field \"") + name_ +
                            "\" of the expected type");
  }
  // Kept as a pointer, not copied, so the text must outlive the object; the literals in Fields do.
  const char* name_;
  T RenderPipelineAsset::*member_ = nullptr;
};

// The names must match the pipeline's own spelling and the template argument its type, or that one
// setting stops working while the others carry on.
struct Fields {
  PipelineField<bool> mainLightShadows{"m_MainLightShadowsSupported"};
  PipelineField<bool> additionalLightShadows{"m_AdditionalLightShadowsSupported"};
  PipelineField<int> mainLightResolution{"m_MainLightShadowmapResolution"};
  PipelineField<int> additionalLightResolution{"m_AdditionalLightsShadowmapResolution"};
  PipelineField<float> cascadeBorder{"m_CascadeBorder"};
  PipelineField<float> cascade2Split{"m_Cascade2Split"};
  PipelineField<Engine::Vector2> cascade3Split{"m_Cascade3Split"};
  PipelineField<Engine::Vector3> cascade4Split{"m_Cascade4Split"};
  PipelineField<bool> softShadows{"m_SoftShadowsSupported"};
};

const Fields& F() {
  // Built on the first call, so the lookups run once, when an accessor is first used, and not
  // during static initialisation.
  static const Fields fields;
  return fields;
}

}  // namespace

// False means either that the setting is off or that the field was not found; only the log line
// tells them apart.
bool TessarGraphicsUtil::MainLightCastShadows() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::MainLightCastShadows);
  return F().mainLightShadows.Get();
}
void TessarGraphicsUtil::SetMainLightCastShadows(bool value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetMainLightCastShadows, value);
  F().mainLightShadows.Set(value);
}
bool TessarGraphicsUtil::AdditionalLightCastShadows() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::AdditionalLightCastShadows);
  return F().additionalLightShadows.Get();
}
void TessarGraphicsUtil::SetAdditionalLightCastShadows(bool value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetAdditionalLightCastShadows, value);
  F().additionalLightShadows.Set(value);
}
int TessarGraphicsUtil::MainLightShadowResolution() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::MainLightShadowResolution);
  return F().mainLightResolution.Get();
}
// Passed on as given, without clamping or rounding, so the caller has to choose a size the
// pipeline accepts.
void TessarGraphicsUtil::SetMainLightShadowResolution(int value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetMainLightShadowResolution, value);
  F().mainLightResolution.Set(value);
}
int TessarGraphicsUtil::AdditionalLightShadowResolution() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::AdditionalLightShadowResolution);
  return F().additionalLightResolution.Get();
}
void TessarGraphicsUtil::SetAdditionalLightShadowResolution(int value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetAdditionalLightShadowResolution, value);
  F().additionalLightResolution.Set(value);
}
// A result of 0 can also stand for a field that was not found, as with the other numeric getters.
float TessarGraphicsUtil::CascadeBorder() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::CascadeBorder);
  return F().cascadeBorder.Get();
}
void TessarGraphicsUtil::SetCascadeBorder(float value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetCascadeBorder, value);
  F().cascadeBorder.Set(value);
}
float TessarGraphicsUtil::Cascade2Split() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::Cascade2Split);
  return F().cascade2Split.Get();
}
void TessarGraphicsUtil::SetCascade2Split(float value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetCascade2Split, value);
  F().cascade2Split.Set(value);
}
// Returns a copy: to change one split, read the vector, edit it and write the whole of it back
// through the setter.
Engine::Vector2 TessarGraphicsUtil::Cascade3Split() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::Cascade3Split);
  return F().cascade3Split.Get();
}
void TessarGraphicsUtil::SetCascade3Split(Engine::Vector2 value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetCascade3Split, value);
  F().cascade3Split.Set(value);
}
Engine::Vector3 TessarGraphicsUtil::Cascade4Split() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::Cascade4Split);
  return F().cascade4Split.Get();
}
// Replaces all three splits at once and does not check their range or order.
void TessarGraphicsUtil::SetCascade4Split(Engine::Vector3 value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetCascade4Split, value);
  F().cascade4Split.Set(value);
}
bool TessarGraphicsUtil::SoftShadowsEnabled() {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SoftShadowsEnabled);
  return F().softShadows.Get();
}
// Writes into the current pipeline asset, so it affects everything drawn with that asset, not a
// single light.
void TessarGraphicsUtil::SetSoftShadowsEnabled(bool value) {
  VEYRUN_HOTFIX(&TessarGraphicsUtil::SetSoftShadowsEnabled, value);
  F().softShadows.Set(value);
}

}  // namespace Veyrun
