#include "account/entry/LoginModels.h"

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun {

Engine::Ref<LoginModels> LoginModels::instance;

void LoginModels::Start() {
  VEYRUN_HOTFIX(&LoginModels::Start, this);
  instance = Engine::Ref<LoginModels>(this);
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void LoginModels::OnDestroy() {
  VEYRUN_HOTFIX(&LoginModels::OnDestroy, this);
  if (loadListener_ >= 0) Engine::SceneManager::RemoveSceneLoadedListener(loadListener_);
  loadListener_ = -1;
  if (instance.Get() == this) instance = {};
}

void LoginModels::HandBack() {
  VEYRUN_HOTFIX(&LoginModels::HandBack, this);
  if (loadListener_ >= 0) return;
  // The engine keeps a surviving object in a scene of its own; going with the next load is what
  // moving it back into the active scene amounts to.
  Engine::Ref<LoginModels> self(this);
  loadListener_ = Engine::SceneManager::AddSceneLoadedListener([self](Engine::Scene&) {
    if (LoginModels* models = self.Get()) Engine::Object::Destroy(models->gameObject());
  });
}

void LoginModels::DestroyInstance() {
  VEYRUN_HOTFIX(&LoginModels::DestroyInstance);
  if (LoginModels* models = instance.Get()) Engine::Object::Destroy(models->gameObject());
}

}  // namespace Veyrun
