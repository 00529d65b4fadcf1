#pragma once
// The remark screen: a private note about one friend, kept on this device only. The note is
// checked for its length and blocked words, stored as typed, and the friend pages are told to
// redraw.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class FriendVo;

class FriendBeiZhuPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/FriendPanel/FriendBeiZhuPanel";
  static constexpr const char* kTooLongTip = "用户名长度不能超过6。";
  static constexpr const char* kBlockedTip = "存在敏感字符。";
  static constexpr size_t kMaxLength = 6;

  // Authored.
  Engine::Ref<Ui::Input> txtBeiZhu;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> btnOK;

  std::string roleId;  // the friend's
  std::shared_ptr<FriendVo> friendVo;

  static Prefab::Node Describe();
  // "friendBeiZhu" + own role id + friend's role id, with no separator: installed clients read
  // it so, though own 12 with friend 345 and own 123 with friend 45 share a key.
  static std::string RemarkKey(int32_t ownRoleId, const std::string& friendRoleId);

  void Start() override;
  // `pos` is not used. Fills the name and the stored remark of the friend.
  void Create(Engine::Vector3 pos, std::shared_ptr<FriendVo> vo);
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun
