#include "ui/main/homecity/HomeCityScene.h"

#include "base/HotFix.h"

namespace Veyrun {

bool HomeCityScene::playing = false;

void HomeCityScene::OnClick(const std::string& name) {
  VEYRUN_HOTFIX(&HomeCityScene::OnClick, this, name);
}

void HomeCityScene::OnDrag(const Engine::Vector3& delta) {
  VEYRUN_HOTFIX(&HomeCityScene::OnDrag, this, delta);
}

}  // namespace Veyrun
