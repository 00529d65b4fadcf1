/*
 * Lets a tester end the tutorial with a key. The mask's Start attaches the component, whose Update
 * then polls F1 each frame.
 */
#include "tutorial/mask/dev/GuideTestKey.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void GuideTestKey::AttachOnTestPlatform(Engine::GameObject* mask) {
  VEYRUN_HOTFIX(&GuideTestKey::AttachOnTestPlatform, mask);
  const GameMain* main = GameMain::instance.Get();
  // Without a running GameMain the platform is unknown, so no key is added.
  if (!mask || !main || main->platId != PlatDefine::Plat_Test) return;
  if (!mask->GetComponent<GuideTestKey>()) mask->AddComponent<GuideTestKey>();
}

void GuideTestKey::Update() {
  VEYRUN_HOTFIX(&GuideTestKey::Update, this);
  // True just in the frame the key goes down, so holding F1 ends the guide once.
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::F1)) return;
  UIManagerSeam::Get().CreateTipsPanel(kClosedTip);
  // The engine's Destroy closes the mask too.
  GuideSeam::Get().Destroy();
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
