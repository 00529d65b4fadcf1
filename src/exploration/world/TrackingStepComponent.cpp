#include "exploration/world/TrackingStepComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void TrackingStepComponent::Init(int32_t cellWidth_, int32_t cellHeight_, std::function<void()> onRetrack_,
                                 TanSuo3DScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (TrackingStepComponent::*)(int32_t, int32_t, std::function<void()>, TanSuo3DScene*)>(
                       &TrackingStepComponent::Init),
                   "TrackingStepComponent.Init", this, cellWidth_, cellHeight_, onRetrack_, scene);
}

void TrackingStepComponent::Init(int32_t cellWidth_, int32_t cellHeight_, std::function<void()> onRetrack_,
                                 Normal3DScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (TrackingStepComponent::*)(int32_t, int32_t, std::function<void()>, Normal3DScene*)>(
                       &TrackingStepComponent::Init),
                   "TrackingStepComponent.InitNormal", this, cellWidth_, cellHeight_, onRetrack_, scene);
}

void TrackingStepComponent::Create(const std::vector<AStarSpace::Node>& path_, Engine::Vector3 startPos,
                                   Engine::Vector3 targetPos_, Engine::GameObject* nowClickCell_) {
  VEYRUN_HOTFIX(&TrackingStepComponent::Create, this, path_, startPos, targetPos_, nowClickCell_);
}

void TrackingStepComponent::Clear() { VEYRUN_HOTFIX(&TrackingStepComponent::Clear, this); }

}  // namespace Veyrun
