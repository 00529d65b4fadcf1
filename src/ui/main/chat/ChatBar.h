#pragma once
// One row of the chat message list: the player's own message on the right, anyone else's on the
// left, each with portrait, rank, name and title badge above a bubble holding the laid-out text.
// A tap on the row applies to a team invitation or asks for an item link's details; the menu
// button opens the chat context menu for the sender. Four templates of different heights carry
// the same classes; the list picks one by the message's bar type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChatDescSorter;
class ChatVo;

// The chat context menu (3005), found on the opened screen by a cast.
class IChatSubListTarget {
 public:
  virtual ~IChatSubListTarget() = default;
  virtual void Create(std::shared_ptr<ChatVo> chatVo, Engine::Vector3 worldPosition) = 0;
};

// A message is the player's own when its sender is the role and it comes from this server.
bool IsOwnChat(const ChatVo& chatVo);

// One side of the row.
class ChatBarView : public Engine::Behaviour {
 public:
  static constexpr float kChengHaoScale = 0.5f;
  static constexpr int32_t kChengHaoDepth = 50;

  float chengHaoScale = kChengHaoScale;

  // Authored.
  Engine::Ref<Ui::Widget> titleContainer;
  Engine::Ref<Ui::Widget> descContainer;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<Ui::Texture> imgHead;
  Engine::Ref<Ui::Widget> imgWeiJieWidget;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtSiLiao;
  Engine::Ref<Ui::Widget> widgetChengHao;

  // Every load of the view, released with it; only the latest message's loads change it.
  CellAssets assetHandles;
  std::shared_ptr<ChatVo> chatVo;
  // The title line's width, once placed; the bubble follows it and the layout.
  float titleWidth = 0;

  void Create(std::shared_ptr<ChatVo> vo);
  void ShowView();
  void ShowHead();
  void ShowChengHao(bool blMe);

  // The view's objects; `own` chooses the side the title line and the bubble grow from.
  static Prefab::Node Describe(const std::string& name, bool own);

 private:
  void PlaceTitle();
  void ShowDesc();
  void OnChengHaoLoaded(Engine::GameObject* badge, int32_t titleId);
  void OnDescLoaded(Engine::GameObject* desc);
  // The message into the view's layout.
  void LayOut(ChatDescSorter& layout);
  void FitBubble(float layoutWidth);

  bool own_ = false;
  Engine::Ref<ChatDescSorter> desc_;  // the message layout, once it has come
  // The message layout's width once it is laid out.
  std::optional<float> layoutWidth_;
};

class ChatBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPaths[4] = {"UI/ChatPanel/ChatBar", "UI/ChatPanel/ChatBar1",
                                                  "UI/ChatPanel/ChatBar2", "UI/ChatPanel/ChatBar3"};
  static constexpr int kHeights[4] = {120, 145, 182, 206};
  static constexpr int kWidth = 680;
  // The system sender: no menu, no taps.
  static constexpr const char* kSystemName = "系统";
  static constexpr const char* kAtlas = "ChatPanelAtlas";

  // Authored.
  Engine::Ref<ChatBarView> groupMe;
  Engine::Ref<ChatBarView> groupHe;
  Engine::Ref<Engine::GameObject> btnList;

  std::shared_ptr<ChatVo> chatVo;

  void Start() override;
  // `data` is Payload::Of(std::shared_ptr<ChatVo>).
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* clicked) override;

  // The row template of bar type `type` (0 to 3).
  static Prefab::Node Describe(int type);

 private:
  void ApplyInvitation(const std::string& teamId);
  void OpenMenu();
};

}  // namespace Veyrun
