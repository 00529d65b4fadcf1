#pragma once
// The role rename screen: the first rename of an account is free, every later one costs a
// rename card (bag item 10021). The name is checked here (cost, length, blocked words,
// characters), confirmed, and sent; the server's verdict comes back as response 1002. The role
// record changes only when the server's role data arrives.

#include <cstdint>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class RenamePanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/RenamePanel";
  static constexpr int32_t kRenameCard = 10021;
  static constexpr const char* kSuccessSound = "UI/33-szcg";

  // Authored.
  Engine::Ref<Ui::Label> txtItemNum;
  Engine::Ref<Ui::Input> inputName;
  Engine::Ref<Engine::GameObject> btnOK;

  void Start() override;
  void OnDestroy() override;

  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // The confirm dialog's OK: the name without its line feeds, written back and sent.
  void ChangeName(const Payload& obj);
  // Listener of response 1002.
  void CreateRole(const Payload& obj);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
