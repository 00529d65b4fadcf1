#pragma once
// The real-name form (screen 1092): a legal name and a resident identity-card number, checked on
// the client and handed on. While real-name checks are on they go to the continuation of the
// anti-addiction service's real-name step; while they are off they go to the logic server as
// FcmPacket (283) and the settings screen closes too. A failed check leaves the form open with
// what was typed; a submission empties both inputs. Neither value ever reaches the log.
//
// Children: the inputs "inputName" and "inputsfz" and the button "btnOK".

#include <string_view>

#include "framework/ui/BasePanel.h"
#include "models/services/IFangChenMiHelper.h"

namespace Veyrun::Ui {
class Input;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ShiMingRenZhengPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/ShiMingRenZhengPanel";

  Engine::Ref<Ui::Input> inputName;
  Engine::Ref<Ui::Input> inputsfz;
  Engine::Ref<Engine::GameObject> btnOK;
  // The continuation; may be unset.
  IFangChenMiHelper::RealNameCallback cb;

  void Start() override;
  void Create(IFangChenMiHelper::RealNameCallback callback);
  void BtnClick(Engine::GameObject* btn);
  // Hands on the checked values, then closes the form.
  void CheckRealName();

  // Whether the text holds a character from U+4E00 to U+9FA5, by a scan of its UTF-8 code points.
  static bool HasChineseCharacter(std::string_view text);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
