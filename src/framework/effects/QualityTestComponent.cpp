#include "framework/effects/QualityTestComponent.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "framework/effects/QualityConfig.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

void QualityTestComponent::Init(Engine::GameObject* loginObject, Engine::Camera* mainCamera) {
  VEYRUN_HOTFIX(&QualityTestComponent::Init, this, loginObject, mainCamera);
  loginObject_ = loginObject;
  Engine::Camera* overlay = gameObject()->GetComponentInChildren<Engine::Camera>();
  if (!overlay) overlay = gameObject()->AddComponent<Engine::Camera>();
  if (mainCamera) mainCamera->cameraStack.emplace_back(overlay);
}

void QualityTestComponent::StartQualityTest(Finish callback) {
  VEYRUN_HOTFIX(&QualityTestComponent::StartQualityTest, this, callback);
  callback_ = std::move(callback);
  if (!localStorage::getItem(kCheckedKey).empty()) {
    End(false);
    return;
  }
  localStorage::setItem(kCheckedKey, "true");
  measuring_ = true;
  windows_ = frames_ = 0;
  elapsed_ = 0;
}

void QualityTestComponent::Update() {
  VEYRUN_HOTFIX(&QualityTestComponent::Update, this);
  if (!measuring_) return;
  ++frames_;
  elapsed_ += Engine::Time::unscaledDeltaTime();
  if (elapsed_ < 1.0) return;
  if (frames_ / elapsed_ < kMinFps) level = std::max(0, level - 1);
  ++windows_;
  frames_ = 0;
  elapsed_ = 0;
  if (windows_ >= kWindows || level == 0) End(true);
}

void QualityTestComponent::End(bool firstRun) {
  measuring_ = false;
  if (Engine::GameObject* login = loginObject_.Get()) login->SetActive(true);
  Finish done = std::move(callback_);
  callback_ = nullptr;
  Engine::Object::Destroy(gameObject());
  if (done) done(level, firstRun);
}

void QualityTestComponent::SetQuality(int32_t level) {
  VEYRUN_HOTFIX(&QualityTestComponent::SetQuality, level);
  QualityConfig& config = QualityConfig::Instance();
  switch (level) {
    case 0: config.SetQualityLow(); break;
    case 1: config.SetQualityMedium(); break;
    default: config.SetQualityHigh(); break;
  }
  config.SaveConfig();
}

}  // namespace Veyrun
