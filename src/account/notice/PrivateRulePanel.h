#pragma once
// The terms and privacy consent (screen 1038). Agreeing stores the device-wide local key
// "privateRule" = "true", runs the opener's continuation, then closes the screen, in that order.
// Refusing asks once more ("我再想想" keeps the screen, "我要取消" ends the application with
// nothing stored), except while the phone registration (1175) is open: then both close at once.
// The two page buttons and the links of the consent text open their address through
// UrlTool.OpenURL, which opens only http(s) addresses.
//
// Children: the text "txtContent" and the buttons "btnPrivateRule", "btnAgreement", "btnAgree"
// and "btnRefuse".

#include <functional>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class PrivateRulePanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SystemGongGaoPanel/PrivateRulePanel";
  static constexpr const char* kConsentKey = "privateRule";

  Engine::Ref<Ui::Label> txtContent;
  Engine::Ref<Engine::GameObject> btnPrivateRule;
  Engine::Ref<Engine::GameObject> btnAgreement;
  Engine::Ref<Engine::GameObject> btnAgree;
  Engine::Ref<Engine::GameObject> btnRefuse;
  std::function<void()> cb;

  void Start() override;
  void Create(std::function<void()> callback);
  void BtnClick(Engine::GameObject* btn);
  void ShowView();
  // Fills the text from the document at `url` (a cache-defeating number appended); a failed
  // request is logged and leaves the text as it was.
  Engine::Routine GetText(std::string url);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
