#pragma once
// The mailbox (screen 1023): its listed mails, newest and unread first, and the two one-key
// buttons, which act on every mail of the box, listed or not. The box is asked for whole when
// the screen starts and redrawn on every mail answer (1050).

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EmailVo;
class EndlessScrollView;

class EmailPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/EmailPanel/EmailPanel";
  // Mail attachments show in the box once this exploration task is finished.
  static constexpr int32_t kRewardTask = 11000009;
  static constexpr const char* kDeleteAllQuestion = "是否一键删除所有已领取的邮件？";

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> btnAllLingQu;
  Engine::Ref<Engine::GameObject> btnDelete;

  // The mails listed, one a row, in list order: the box's records.
  std::vector<std::shared_ptr<EmailVo>> shown;

  static Prefab::Node Describe();
  // The list order: unread first, then the higher type, then the later send time.
  static bool Sort(const EmailVo& a, const EmailVo& b);
  // The listed mails in list order.
  static std::vector<std::shared_ptr<EmailVo>> Listed();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  // RESPONSE_EMAIL: redraws the list.
  void OnEmail(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);
  // The confirmed delete all: every read mail without attachments and every claimed one.
  void DeleteAll();

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
