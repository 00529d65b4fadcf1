#pragma once
// The dialog in which the player names a saved formation (60). The accepted name goes to the
// caller's action and the dialog closes itself; nothing is sent from here.

#include <functional>
#include <memory>
#include <string>

#include "framework/prefab/Prefab.h"
#include "ui/battle/formation/FormationPanels.h"

namespace Veyrun::Ui {
class Input;
}

namespace Veyrun {

class BuZhenNameEditPanel : public BuZhenNameEditPanelBase {
 public:
  static constexpr const char* kTipEmpty = "阵容名称不能为空。";
  static constexpr const char* kTipTooLong = "用户名长度不能超过6。";
  static constexpr const char* kTipCharacters = "昵称只能输入中文、英文、数字、下划线。";
  static constexpr const char* kTipBlocked = "存在敏感字符";

  // Authored.
  Engine::Ref<Ui::Input> inputName;
  Engine::Ref<Engine::GameObject> objWarn;  // shown while the text is too long
  Engine::Ref<Engine::GameObject> btnOK;

  std::shared_ptr<BuZhenVo> buZhenVo;
  std::function<void(const std::string&)> action;

  void Start() override;
  // Shows the formation's name; `action` gets the accepted name.
  void Create(std::shared_ptr<BuZhenVo> vo, std::function<void(const std::string&)> onName) override;
  void OnChange(const std::string& text);
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
