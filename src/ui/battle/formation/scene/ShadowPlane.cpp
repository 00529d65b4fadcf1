#include "ui/battle/formation/scene/ShadowPlane.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IQualityConfig.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void ShadowPlane::Awake() {
  VEYRUN_HOTFIX(&ShadowPlane::Awake, this);
  if (Engine::GameObject* shadow = shadowObj.Get()) shadow->SetActive(false);
}

void ShadowPlane::Start() {
  VEYRUN_HOTFIX(&ShadowPlane::Start, this);
  EventCenter::instance().AddListener(GameEventTypeDefine::ShadowQualityChange,
                                      CallBackFunctionWithObject::Make(this, &ShadowPlane::OnShadowQualityChange));
  subscribed_ = true;
  if (autoInit) Init();
}

void ShadowPlane::OnDestroy() {
  VEYRUN_HOTFIX(&ShadowPlane::OnDestroy, this);
  // A plane destroyed before its Start never subscribed, so there is nothing to remove.
  if (!subscribed_) return;
  // Built from the same object and method as in Start, so that it names the same listener.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShadowQualityChange,
                                         CallBackFunctionWithObject::Make(this, &ShadowPlane::OnShadowQualityChange));
  subscribed_ = false;
}

void ShadowPlane::OnShadowQualityChange(const Payload& obj) {
  VEYRUN_HOTFIX(&ShadowPlane::OnShadowQualityChange, this, obj);
  Init();
}

void ShadowPlane::Init() {
  VEYRUN_HOTFIX(&ShadowPlane::Init, this);
  // Quality 2 shows the object, 3 hides it.
  if (Engine::GameObject* shadow = shadowObj.Get())
    shadow->SetActive(QualityConfigSeam::Get().shadowQuality() < kRealShadowQuality);
}

}  // namespace Veyrun
