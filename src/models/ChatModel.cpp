#include "models/ChatModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ChatModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChatModel::Update, this, json);
  return true;
}

bool ChatModel::UpdateGongGao(const Json& json) {
  VEYRUN_HOTFIX(&ChatModel::UpdateGongGao, this, json);
  return true;
}

void ChatModel::InitPivateChat() { VEYRUN_HOTFIX(&ChatModel::InitPivateChat, this); }

const std::vector<ResponseTable::Row> ChatModel::responseRows{
    // After the state root's own login step; the analytics account set-up of 1000 does nothing.
    {1000, {REFRESH(chatModel, ChatModel, InitPivateChat)}},  // RESPONSE_LOGIN_MSG
    {1005, {MSG(chatModel, ChatModel, Update)}},              // RESPONSE_CHAT
    {1058, {MSG(chatModel, ChatModel, UpdateGongGao)}},       // RESPONSE_GONGGAO
};

}  // namespace Veyrun
