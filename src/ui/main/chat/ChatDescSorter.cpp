#include "ui/main/chat/ChatDescSorter.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/social/ChatVo.h"

namespace Veyrun {

Prefab::Node ChatDescSorter::Describe() {
  using namespace Prefab;
  return Node("ChatDesc").Add(Script<ChatDescSorter>());
}

void ChatDescSorter::AddLabels(const ChatVo& chatVo) {
  VEYRUN_HOTFIX(&ChatDescSorter::AddLabels, this, chatVo);
}

std::string ChatDescSorter::Except(const std::vector<int32_t>& unlocked) {
  VEYRUN_HOTFIX(&ChatDescSorter::Except, this, unlocked);
  return {};
}

Engine::Vector2 ChatDescSorter::GetSize() {
  VEYRUN_HOTFIX(&ChatDescSorter::GetSize, this);
  return {};
}

void ChatDescSorter::Initialize() {
  VEYRUN_HOTFIX(&ChatDescSorter::Initialize, this);
}

}  // namespace Veyrun
