#include "exploration/world/TanSuo3DMapGroup.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/ScreenBounds.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {
constexpr float kDepthScale = 1.3054f;
}

Prefab::Node TanSuo3DMapGroup::Describe() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::Describe);
  using namespace Prefab;
  return Node("TanSuo3DMapGroup")
      .Add(Script<TanSuo3DMapGroup>())
      .Children({Node("imgObject").Bind(&TanSuo3DMapGroup::imgObject)});
}

void TanSuo3DMapGroup::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::Awake, this);
  if (Engine::GameObject* img = imgObject.Get()) img->SetActive(false);
}

void TanSuo3DMapGroup::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

void TanSuo3DMapGroup::Create(int32_t eachMapWidth, int32_t eachMapHeight,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_, int32_t index_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::Create, this, eachMapWidth, eachMapHeight, staticTanSuoMapVo_, index_, tansuoMap_);
  screenWidth = Engine::Screen::width();
  screenHeight = Engine::Screen::height();
  halfEachMapWidth = eachMapWidth * 0.5f;
  halfEachMapHeight = eachMapHeight * kDepthScale * 0.5f;
  BoundsAround(halfEachMapWidth, halfEachMapHeight, static_cast<float>(outline), leftX, rightX, upY, downY);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  tansuoMap = tansuoMap_;
  index = index_;
  if (Engine::GameObject* img = imgObject.Get())
    img->transform()->SetLocalScale(
        {static_cast<float>(eachMapWidth), static_cast<float>(eachMapHeight) * kDepthScale, 1});
  if (CheckInScreen()) ShowMap();
}

void TanSuo3DMapGroup::ShowMap() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::ShowMap, this);
  if (showed) return;
  Engine::GameObject* img = imgObject.Get();
  if (!pictureRequested && img && staticTanSuoMapVo) {
    pictureRequested = true;
    const std::string url = std::string(kPictureFolder) + staticTanSuoMapVo->fileName + "/" + std::to_string(index);
    Engine::Ref<TanSuo3DMapGroup> self(this);
    Tools::CreateGameObjectAsync2(
        url, img->transform(), Engine::Vector3::zero(), Engine::Vector3::one(),
        [self](Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle) {
          TanSuo3DMapGroup* tile = self.Get();
          if (!tile) {
            if (handle) handle->Release();
            return;
          }
          if (handle) tile->assetHandles.push_back(std::move(handle));
          tile->imgObj = copy;
        });
  }
  if (img) img->SetActive(true);
  showed = true;
}

void TanSuo3DMapGroup::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::Hide, this);
  if (!showed) return;
  if (Engine::GameObject* img = imgObject.Get()) img->SetActive(false);
  showed = false;
}

bool TanSuo3DMapGroup::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::CheckInScreen, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  return BoundsOnScreen(scene ? scene->overlayCamera.Get() : nullptr, transform(), Engine::Vector3::zero(), leftX,
                        rightX, upY, downY, screenWidth, screenHeight);
}

void TanSuo3DMapGroup::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DMapGroup::BtnClick, this, btn);
  if (btn && btn == gameObject())
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapClick, Payload::Of(staticTanSuoMapVo));
}

}  // namespace Veyrun
