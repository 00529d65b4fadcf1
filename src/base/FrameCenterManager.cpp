#include "base/FrameCenterManager.h"

#include <exception>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

FrameCenterManager* FrameCenterManager::instance = nullptr;
FrameCenterManager* FrameCenterManager::fixInstance = nullptr;
FrameCenterManager* FrameCenterManager::lateInstance = nullptr;

FrameCenterManager::~FrameCenterManager() {
  if (instance == this) instance = nullptr;
  if (fixInstance == this) fixInstance = nullptr;
  if (lateInstance == this) lateInstance = nullptr;
}

void FrameCenterManager::AddListener(Engine::Object* obj, const FrameAction& action) {
  VEYRUN_HOTFIX(&FrameCenterManager::AddListener, this, obj, action);
  if (!obj || action.Empty()) return;
  for (const auto& vo : list)
    if (!vo.action.Empty() && vo.action == action) return;
  list.push_back({action, Engine::Ref<Engine::Object>(obj)});
}

void FrameCenterManager::RemoveListener(Engine::Object* obj, const FrameAction& action) {
  VEYRUN_HOTFIX(&FrameCenterManager::RemoveListener, this, obj, action);
  for (auto& vo : list)
    if (vo.action == action) vo.action = FrameAction();
}

void FrameCenterManager::Update() {
  VEYRUN_HOTFIX(&FrameCenterManager::Update, this);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].obj) continue;
    std::shared_ptr<const FrameAction::Fn> fn = list[i].action.SharedFn();
    if (!fn) continue;
    try {
      (*fn)();
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("FrameCenterManager: a frame hook failed: ") + e.what());
    } catch (...) {
      Engine::Debug::LogError("FrameCenterManager: a frame hook failed");
    }
  }
  for (size_t i = list.size(); i-- > 0;)
    if (list[i].action.Empty() || !list[i].obj) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Veyrun
