#pragma once
// The special letter (screen 1041), shown on its own at login while unread: title, sender,
// time, body and its attachments in one centred row, or the customer-service button for a
// customer-service letter. Its go button takes the player to the same mail in the mailbox.

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EmailVo;

class EmailSpecialInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/EmailPanel/EmailSpecialInfoPanel";
  static constexpr int kDropCells = 5;
  static constexpr int kDropSpace = 50;
  static constexpr const char* kKeFuTitle = "来自异世界的信";
  static constexpr const char* kKeFuWord = "客服";

  // Authored.
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtSendName;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Label> txtContent;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Widget> rewardWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnGo;
  Engine::Ref<Engine::GameObject> btnKeFu;

  std::shared_ptr<EmailVo> emailVo;

  static Prefab::Node Describe();
  // A customer-service letter: that title, and the word in its body.
  static bool CheckKeFu(const EmailVo& vo);

  // Remembers the mail, sends READ and shows it; runs in the opening callback.
  void Create(std::shared_ptr<EmailVo> vo);
  void Start() override;
  void OnDestroy() override;
  void ShowView();
  // RESPONSE_EMAIL: redraws from the model.
  void OnEmail(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
