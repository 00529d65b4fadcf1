#pragma once
// The body of the chat window: the message list of one channel, the new-message badge and the
// input line. The list is rebuilt whole for every message on the shown channel; a message is
// measured once (its row type stays in the record), and a reader scrolled back keeps the rows in
// view. A burst costs one rebuild a frame: each message settles where the list will stand and
// what the badge counts, as its own rebuild would, and the rows are built once, at the frame's
// end. A received line that lays out higher than a player may send is shown cut where a
// sendable one would end. A typed line is checked, stripped and filtered before it goes out as
// ChatPacket; it shows when the server echoes it. The private messages are saved on the device
// when the window closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChatChannelVo;
class ChatDescSorter;
class ChatModel;
class ChatVo;
class EndlessScrollView;
class InstallScope;
struct StaticBiaoQingVo;

class ChatComponent : public Engine::Behaviour {
 public:
  // Row heights of the four row templates, by bar type 1 to 4.
  static constexpr int kRowHeights[] = {120, 145, 182, 206};
  static constexpr const char* kRowPaths[] = {"UI/ChatPanel/ChatBar", "UI/ChatPanel/ChatBar1", "UI/ChatPanel/ChatBar2",
                                              "UI/ChatPanel/ChatBar3"};
  // Highest measured heights of bar types 1 to 3; anything higher is type 4.
  static constexpr float kBarTypeLimits[] = {25, 49, 86};
  static constexpr float kMaxSendHeight = 160;
  static constexpr float kMaxBiaoQingHeight = 110;
  static constexpr size_t kFullList = 50;

  // Nested in the chat window's layout.
  static Prefab::Node Describe();
  // Puts lastReadPrivateMsg behind the chat model's screen-state seam.
  static void InstallScreenState(InstallScope& scope);

  // The private channel's chatSum as last shown; kept from one window to the next.
  static int32_t lastReadPrivateMsg;

  // Authored.
  Engine::Ref<EndlessScrollView> myScroller;
  Engine::Ref<Engine::Transform> topPoint;
  std::vector<Engine::Ref<Engine::Transform>> btmPoints;  // 0 public channels, 1 private
  Engine::Ref<Ui::Input> txtMsg;
  Engine::Ref<Engine::GameObject> btnSend;
  Engine::Ref<Engine::GameObject> btnBiaoQing;
  Engine::Ref<Engine::GameObject> chatInputGroup;
  Engine::Ref<Engine::GameObject> groupTip;
  Engine::Ref<Ui::Label> carNum;
  Engine::Ref<ChatDescSorter> tempSorter;  // measures only; never laid out

  // Run time.
  int32_t nowChatType = 1;
  std::string chatRole;
  // The chat model's own list of the shown channel; null before the first rebuild.
  const std::vector<std::shared_ptr<ChatVo>>* items = nullptr;
  int32_t unreadNum = 0;
  bool ifInitChat = false;
  bool ifScrollUp = false;
  Engine::Vector2 lastOffset;
  int32_t lastIndex = 0;
  int32_t topHeight = 0;
  // Set by the window: a private message arrived that the list had not shown.
  std::function<void()> onPrivateTip;

  void Start() override;
  // The rebuild the frame's messages owe.
  void LateUpdate() override;
  void OnDestroy() override;

  // RESPONSE_CHAT (the message's JSON), or no payload after a channel change and at start.
  void ShowView(const Payload& obj);
  // FRIEND_CHAT: [channel (boxed integer), role name]; the friends list calls it directly too.
  void FriendChat(const Payload& obj);
  void ChannelChange(int32_t channel, const std::string& roleName);
  void BtnClick(Engine::GameObject* btn);
  void AddBiaoQing(const StaticBiaoQingVo& row);
  void BiaoQingClose();
  // Every occurrence of each non-empty word becomes as many "*" as it has characters.
  static std::string ReplaceString(const std::string& str, const std::vector<std::string>& stringList);
  // Measures a message not measured yet (its bar type stays in the record), then adds its row
  // with the record as the row's data.
  void AddScrollBar(const std::shared_ptr<ChatVo>& chatVo);
  // The bar type of a message, measured once; a line higher than a player may send is cut there
  // for good (logged once, the record keeps the cut).
  int32_t MeasureOnce(ChatVo& chatVo);
  // Empties the list and adds the rows of the shown channel, moving where the last ShowView put it.
  void Rebuild();
  void ResizeScrollView(int32_t index);
  void OnScrollerMoveToEnd();
  void UpdateChatMsg(const std::string& obj);
  // Step 1 of a send: whether the text holds at least one allowed character (CJK U+4E00 to
  // U+9FA5, ASCII letters and digits, white space, punctuation).
  static bool HasAllowedCharacter(const std::string& text);
  // The row height of a bar type.
  static int RowHeight(int32_t barType);
  // The key of the device's black list: "blacklist", the login name and the server id, with no
  // separators (so two accounts can share it; installed clients rely on the form).
  static std::string BlackListKey();
  // The entries of a stored black list: each entry is followed by "|", so what stands after the
  // last "|" is none. An empty entry or one that is not valid UTF-8 is skipped and logged.
  static std::vector<std::string> ReadBlackList(const std::string& text);

 private:
  void Send();
  // The height of `msg` laid out as a general-channel message; `except` first drops the locked
  // emoji from it (keeping the rest joined).
  float Measure(std::string& msg, bool except);
  void SavePrivateChat();
  void LoadBlackList();

  // The list as the rebuild owed to the end of the frame will leave it: its row heights and
  // offset, and the move that takes it there.
  struct Planned {
    enum class Move { End, Offset, First };
    Move move = Move::End;
    Engine::Vector2 target;  // of an Offset move
    bool atEnd = false;
    // The rows' heights and the offset are known (else the move reached the end without them).
    bool placed = false;
    std::vector<int> heights;
    Engine::Vector2 offset;
  };
  // The rows of `shown` into the plan, each measured once; the first one's height.
  int32_t Place(Planned& plan, ChatChannelVo* shown);
  // The move on the placed rows: where it stands, and the list's come-to-rest call when that is
  // its end.
  void Plan(Planned& plan, Planned::Move move, Engine::Vector2 target = {});
  // To the list's end now, or at the end of the frame when a rebuild is owed.
  void MoveListToEnd();
  // The list came to rest at its end: the badge goes.
  void ReachedEnd();

  bool listening_ = false;
  std::weak_ptr<ChatModel> openedModel_;  // the chat model of the login the window opened in
  std::optional<Planned> planned_;
};

}  // namespace Veyrun
