/*
 * Times how fast the device draws the test scene and hands the resulting level to a callback. Init
 * stacks the overlay camera, StartQualityTest opens the first window, Update counts frames and
 * closes windows, and EndTest undoes the stacking and reports. Init has to run first, because
 * EndTest works on the login object and main camera it stored.
 */
#include "framework/effects/QualityTestComponent.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "framework/effects/QualityConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

namespace {

// Frame rates are measured on real time: game time is capped per frame, which would hide a
// stall.
double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }

}  // namespace

void QualityTestComponent::Init(Engine::GameObject* login, Engine::Camera* main) {
  VEYRUN_HOTFIX(&QualityTestComponent::Init, this, login, main);
  // Stored before the overlay check, so EndTest can still bring the login object back when the
  // scene has no overlay camera.
  loginObj = login;
  mainCamera = main;
  Engine::Camera* overlay = overlayCamera.Get();
  if (!overlay) {
    Engine::Debug::LogError("QualityTestComponent: the test scene has no overlay camera; it draws nothing");
    return;
  }
  if (main)
    main->cameraStack.insert(main->cameraStack.begin(), Engine::Ref<Engine::Camera>(overlay));
  else
    Engine::Debug::LogWarning("QualityTestComponent: no main camera; the test scene is not stacked");
  overlay->SetEnabled(true);
}

void QualityTestComponent::StartQualityTest(Finish finish) {
  VEYRUN_HOTFIX(&QualityTestComponent::StartQualityTest, this, finish);
  onFinish = std::move(finish);
  if (!localStorage::getItem(kCheckedKey).empty()) {
    EndTest(false);
    return;
  }
  // Written before measuring, so a test that is cut short still counts as done.
  localStorage::setItem(kCheckedKey, "true");
  startTime = Now();
  frameCount = 1;
  ifUpdate = true;
  SetQuality(nowLevel);
}

void QualityTestComponent::Update() {
  VEYRUN_HOTFIX(&QualityTestComponent::Update, this);
  if (!ifUpdate) return;
  const double now = Now();
  const double elapsed = now - startTime;
  if (elapsed > kWindowSeconds) {
    // 45 frames in 1.01 s make about 44.6 per second and pass; 38 in the same time make about 37.6
    // and miss.
    if (frameCount / elapsed >= kMinFps) {
      EndTest(true);
      return;
    }
    // Compares the old level, then lowers it: the first miss goes from 2 to 1 and opens another
    // window, the second goes from 1 to 0 and ends the test.
    if (nowLevel-- == 1) {
      EndTest(true);
      return;
    }
    startTime = now;
    frameCount = 1;
  }
  ++frameCount;
}

void QualityTestComponent::EndTest(bool firstRun) {
  VEYRUN_HOTFIX(&QualityTestComponent::EndTest, this, firstRun);
  ifUpdate = false;
  // Members are still read below, so this relies on the object outliving the call.
  Engine::Object::Destroy(gameObject());
  if (Engine::GameObject* login = loginObj.Get()) login->SetActive(true);
  Engine::Camera* main = mainCamera.Get();
  if (Engine::Camera* overlay = overlayCamera.Get(); main && overlay)
    std::erase_if(main->cameraStack, [overlay](const Engine::Ref<Engine::Camera>& c) { return c.Get() == overlay; });
  // Moved out and cleared before the call, so a finish handler set from inside the callback is not
  // wiped afterwards.
  Finish done = std::move(onFinish);
  onFinish = nullptr;
  if (done) done(nowLevel, firstRun);
}

void QualityTestComponent::SetQuality(int32_t level) {
  VEYRUN_HOTFIX(&QualityTestComponent::SetQuality, level);
  QualityConfig& config = QualityConfig::Instance();
  switch (level) {
    case 0: config.SetQualityLow(); break;
    case 1: config.SetQualityMedium(); break;
    case 2: config.SetQualityHigh(); break;
    default: break;
  }
}

}  // namespace Veyrun
