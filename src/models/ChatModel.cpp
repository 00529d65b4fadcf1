#include "models/ChatModel.h"

#include "base/HotFix.h"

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

}  // namespace Veyrun
