#pragma once
// A row of the mailbox: one mail's frame, title, sender, markers and attachments, and the
// time left before the server deletes it, counted down every frame. A tap opens the mail, with
// a tip first when its time has run out.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/common/list/EndlessScrollBar.h"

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

class EmailCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/EmailPanel/EmailCell";
  static constexpr int kDropCells = 4;
  static constexpr const char* kExpiredTip = "邮件已过期";
  static constexpr const char* kTimeSuffix = "后自动删除";

  // Authored.
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtSendName;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Engine::GameObject> objNew;
  Engine::Ref<Engine::GameObject> objItem;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objNormal;
  Engine::Ref<Engine::GameObject> objSpecial;
  Engine::Ref<Ui::Widget> dropContainer;
  std::vector<Engine::Ref<DropItem>> drops;

  std::shared_ptr<EmailVo> emailVo;
  int64_t targetTime = 0;  // server epoch milliseconds

  static Prefab::Node Describe();

  // The row's mail (a std::shared_ptr<EmailVo>); anything else is logged and the row keeps
  // what it shows.
  void Create(const Payload& obj) override;
  void Show();
  void Update() override;
  void BtnClick(Engine::GameObject* clicked) override;
};

}  // namespace Veyrun
