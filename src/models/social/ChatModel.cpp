/*
 * Turns chat and notice responses into channel lists, the last message and the marquee. Live
 * messages (Update) and texts saved on the device (InitPivateChat) both go through Take, which
 * parses, filters, appends the shared record to the matching channels and raises their chatSum.
 * Private messages also feed privateRoleList and privateJson. The login response starts the
 * replay, and the private chatSum is reported as read after it, so the replay has to finish before
 * that count is handed over.
 */
#include "models/social/ChatModel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideJson.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/ui/UIManager.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/services/IChatScreenState.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

constexpr int32_t kChatCode = 1005;
constexpr int32_t kNoticeCode = 1058;
constexpr int32_t kPrivateChannel = 2;

std::string OwnRoleName() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->roleName : std::string();
}

// The parts are views into `text`, which must outlive them. There is at least one part: "3#Ann"
// gives "3" and "Ann", an empty text gives one empty part.
std::vector<std::string_view> SplitAtHash(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t hash; (hash = text.find('#', start)) != std::string_view::npos; start = hash + 1)
    parts.push_back(text.substr(start, hash - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

ChatModel::ChatModel() {
  AddChannel(1, 1, 1);
  AddChannel(3, 1, 1);
  AddChannel(kPrivateChannel, 1, 1);
}

ChatModel::~ChatModel() = default;

// Appends without looking for an existing channel of the type; of two with the same type
// GetChannel would return the first, while Take would fill both.
void ChatModel::AddChannel(int32_t channelType, int32_t kuafu, int32_t enable) {
  VEYRUN_HOTFIX(&ChatModel::AddChannel, this, channelType, kuafu, enable);
  auto channel = std::make_shared<ChatChannelVo>();
  channel->channelType = channelType;
  channel->kuafu = kuafu != 0;
  channel->enable = enable != 0;
  channels.push_back(std::move(channel));
}

// The object stays owned by `channels`; an unknown type gives nullptr, which callers check.
ChatChannelVo* ChatModel::GetChannel(int32_t channelType) const {
  VEYRUN_HOTFIX(&ChatModel::GetChannel, this, channelType);
  for (const auto& channel : channels)
    if (channel->channelType == channelType) return channel.get();
  return nullptr;
}

std::string ChatModel::GetChannelName(int32_t channelType) {
  VEYRUN_HOTFIX(&ChatModel::GetChannelName, channelType);
  switch (channelType) {
    case 1: return "综合";
    case 2: return "私聊";
    case 3: return "公会";
    default: return "";
  }
}

// An entry with "#" blocks a name on one server, an entry without it blocks the name whatever the
// server. For a sender Ann with serverId 3, "3#Ann" and "Ann" both match, "0#Ann" does not.
bool ChatModel::Blocked(const ChatVo& chat) const {
  VEYRUN_HOTFIX(&ChatModel::Blocked, this, chat);
  const std::string serverId = std::to_string(chat.serverId);
  for (const std::string& entry : blackList) {
    if (entry.find('#') != std::string::npos) {
      std::vector<std::string_view> parts = SplitAtHash(entry);
      // The "#" found above guarantees two parts, so parts[1] exists.
      if (parts[1] == chat.roleName && parts[0] == serverId) return true;
    } else if (std::find(blackList.begin(), blackList.end(), chat.roleName) != blackList.end()) {
      return true;
    }
  }
  return false;
}

// Erasing before inserting keeps a name once. `name` must not refer to an element of
// privateRoleList, since the erase would shift it.
void ChatModel::MoveToFront(const std::string& name) {
  VEYRUN_HOTFIX(&ChatModel::MoveToFront, this, name);
  auto old = std::find(privateRoleList.begin(), privateRoleList.end(), name);
  if (old != privateRoleList.end()) privateRoleList.erase(old);
  privateRoleList.insert(privateRoleList.begin(), name);
}

bool ChatModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChatModel::Update, this, json);
  return Take(json, "response " + std::to_string(kChatCode));
}

// True means the message was handled, also when a filter hides it; false is kept for one that
// could not be parsed. A filtered message leaves nowChat, the lists and the counts untouched.
bool ChatModel::Take(const Json& json, std::string_view source) {
  VEYRUN_HOTFIX(&ChatModel::Take, this, json, source);
  auto chat = std::make_shared<ChatVo>();
  std::string reason;
  if (!chat->Update(json, &reason)) {
    Engine::Debug::LogError("ChatModel.Update: " + std::string(source) + ": message dropped: " + reason);
    return false;
  }
  if (!reason.empty())
    Engine::Debug::LogError("ChatModel.Update: " + std::string(source) + ": " + reason + "; the rest applied");
  if (Blocked(*chat)) return true;
  const bool otherServer = chat->serverId != 0;
  if (otherServer && (chat->msgType == 1 || chat->msg.find("groupyaoqing") != std::string::npos)) return true;
  const std::string ownName = OwnRoleName();
  for (const auto& channel : channels) {
    // An own-server message (serverId 0) fits a channel of its type; one from another server also
    // needs the channel's kuafu.
    if (channel->channelType != chat->chanel || !(channel->kuafu || !otherServer)) continue;
    channel->Append(chat);
    if (chat->chanel == kPrivateChannel) {
      if (chat->roleName != ownName) MoveToFront(chat->roleName);
      // Keeps the JSON as received; the line feeds were removed from the ChatVo's text alone.
      privateJson.push_back(std::make_shared<const Json>(json));
      if (privateJson.size() > kMaxPrivateJson)
        privateJson.erase(privateJson.begin(), privateJson.end() - kMaxPrivateJson);
    }
    // Counts on after Append has dropped old messages: 60 messages taken give chatSum 60 with 50
    // held.
    ++channel->chatSum;
  }
  nowChat = std::move(chat);
  return true;
}

bool ChatModel::UpdateGongGao(const Json& json) {
  VEYRUN_HOTFIX(&ChatModel::UpdateGongGao, this, json);
  auto notice = std::make_shared<GongGaoVo>();
  std::string reason;
  if (!notice->Update(json, &reason)) {
    Models::LogMessageProblem("ChatModel.UpdateGongGao", kNoticeCode, "notice dropped: " + reason);
    return false;
  }
  Models::LogKept("ChatModel.UpdateGongGao", kNoticeCode, reason);
  // Once parsed, the notice is kept and accepted, even if no UI manager exists to show it.
  gongGao.push_back(notice);
  if (UIManager* ui = UIManager::Instance())
    ui->CreatePaoMaDengPanel(notice->msg1);
  else
    Engine::Debug::LogWarning("ChatModel.UpdateGongGao: no UI manager to show the notice in the marquee");
  return true;
}

std::string ChatModel::PrivateChatKey(int32_t n) {
  VEYRUN_HOTFIX(&ChatModel::PrivateChatKey, n);
  return GameMain::AccountServerKey("") + "privateChat" + std::to_string(n);
}

void ChatModel::InitPivateChat() {
  VEYRUN_HOTFIX(&ChatModel::InitPivateChat, this);
  // The saved messages are this model's own, from before the login: a second login answer on
  // the same model (a reconnection) would show each of them twice.
  if (privateReplayed_) return;
  privateReplayed_ = true;
  // The chat screen saves positions 0 to n-1 and leaves the keys past them alone, so a key past
  // the last save can hold a text that a lower key holds again: each text is shown once.
  std::vector<std::string> replayed;
  for (int32_t n = 0; n < kSavedPrivateKeys; ++n) {
    const std::string key = PrivateChatKey(n);
    std::string text = localStorage::getItem(key);
    if (text.empty()) continue;
    if (text.size() > kMaxSavedTextBytes) {
      Engine::Debug::LogError("ChatModel.InitPivateChat: saved message \"" + key +
                              "\" skipped: " + std::to_string(text.size()) + " bytes");
      continue;
    }
    if (std::find(replayed.begin(), replayed.end(), text) != replayed.end()) {
      Engine::Debug::Log("ChatModel.InitPivateChat: saved message \"" + key + "\" repeats an earlier one; shown once");
      continue;
    }
    std::string refusal;
    Json saved = ParseOutsideJson(text, &refusal);
    if (!saved.is_object()) {
      Engine::Debug::LogError("ChatModel.InitPivateChat: saved message \"" + key +
                              "\" skipped: " + RefusalOr(refusal, "not a JSON object"));
      continue;
    }
    // Remembered after parsing, so a text that fails to parse is refused and logged at each key
    // that holds it.
    replayed.push_back(std::move(text));
    Take(saved, "saved message \"" + key + "\"");
  }
  ChatChannelVo* privateChannel = GetChannel(kPrivateChannel);
  ModelServices::ChatScreenStateSeam::Get().SetLastReadPrivateMsg(privateChannel ? privateChannel->chatSum : 0);
}

void ChatModel::InitPrivateRoleList() {
  VEYRUN_HOTFIX(&ChatModel::InitPrivateRoleList, this);
  privateRoleList.clear();
  ChatChannelVo* privateChannel = GetChannel(kPrivateChannel);
  if (!privateChannel) return;
  // The list is oldest first and each sender moves to the front: messages from A, B, A end as A,
  // B.
  const std::string ownName = OwnRoleName();
  for (const auto& chat : privateChannel->list)
    if (chat->roleName != ownName) MoveToFront(chat->roleName);
}

// Removes nothing. The greeting goes straight to Append, so chatSum does not count it, but it
// becomes nowChat.
void ChatModel::Clear() {
  VEYRUN_HOTFIX(&ChatModel::Clear, this);
  auto greeting = std::make_shared<ChatVo>();
  greeting->roleName = "系统";
  greeting->chanel = 1;
  greeting->msg = "欢迎来到Veyrun";
  if (ChatChannelVo* general = GetChannel(1)) general->Append(greeting);
  nowChat = std::move(greeting);
}

const std::vector<ResponseTable::Row> ChatModel::responseRows{
    // After the state root's own login step.
    {1000, {REFRESH(chatModel, ChatModel, InitPivateChat), GameMain::kInitTDGAAccount}},  // RESPONSE_LOGIN_MSG
    {1005, {MSG(chatModel, ChatModel, Update)}},              // RESPONSE_CHAT
    {1058, {MSG(chatModel, ChatModel, UpdateGongGao)}},       // RESPONSE_GONGGAO
};

}  // namespace Veyrun
