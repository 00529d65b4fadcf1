#include "exploration/world/RouteArrow3DComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void RouteArrow3DComponent::Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                                 TanSuo3DScene* tanSuo3DScene) {
  VEYRUN_HOTFIX_AS(static_cast<void (RouteArrow3DComponent::*)(int32_t, int32_t, float, TanSuo3DScene*)>(
                       &RouteArrow3DComponent::Init),
                   "RouteArrow3DComponent.Init", this, cellWidth, cellHeight, disappearSpeed, tanSuo3DScene);
}

void RouteArrow3DComponent::Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                                 Normal3DScene* normal3DScene) {
  VEYRUN_HOTFIX_AS(static_cast<void (RouteArrow3DComponent::*)(int32_t, int32_t, float, Normal3DScene*)>(
                       &RouteArrow3DComponent::Init),
                   "RouteArrow3DComponent.InitNormal", this, cellWidth, cellHeight, disappearSpeed, normal3DScene);
}

void RouteArrow3DComponent::Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos,
                                   Engine::Vector3 targetPos, Engine::GameObject* nowClickCell) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Create, this, path, startPos, targetPos, nowClickCell);
}

void RouteArrow3DComponent::Clear(bool clear1, bool clear2) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Clear, this, clear1, clear2);
}

}  // namespace Veyrun
