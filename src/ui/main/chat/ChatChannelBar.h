#pragma once
// A row of the chat window's partner list and of the channel chooser: its data is
// [channel, role name] (the name empty for a plain channel row). Its two labels carry the same
// text, one in the selected look and one in the other; the marker shows when the partner sent
// the newest private message. A tap chooses the row's channel and partner.

#include <cstdint>
#include <string>

#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ChatChannelBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/ChatChannelBar";

  // Authored.
  Engine::Ref<Ui::Label> txtName1;
  Engine::Ref<Ui::Label> txtName2;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Engine::GameObject> objUnSelect;
  Engine::Ref<Engine::GameObject> objTip;

  int32_t chatType = 0;
  std::string roleName;

  static Prefab::Node Describe();
  // A clipped vertical endless list of these rows, `width` by `height`; the screen binds its
  // EndlessScrollView by path.
  static Prefab::Node List(const std::string& name, int width, int height);

  void Start() override;
  void OnDestroy() override;
  // [channel, role name]; anything else is logged and leaves the row as it was.
  void Create(const Payload& obj) override;
  void Show();
  // PrivateChatChannelChange: the selected look while the window shows this row's partner.
  void PrivateChatChannelChange(const Payload& obj);
  void BtnClick(Engine::GameObject* goObj) override;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
