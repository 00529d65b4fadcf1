#pragma once
// Guide markers over the exploration map and the avatar's title. The markers follow the
// exploration guide table: a row's cells get a marker with its text once its show task is
// finished, until its disappear task is; code can also pin a marker with a free text to any
// anchor. Markers go on a map change and when their anchor goes; the title badge stays.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
}
namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class TanSuo3DScene;
class TanSuoChengHaoCell;
class TanSuoGuideCell;
struct StaticTanSuoGuideVo;

class TanSuoGuideComponent : public Engine::Behaviour {
 public:
  // Guide row kinds of cells.
  static constexpr int32_t kTypeNPC = 1;
  static constexpr int32_t kTypeEnemy = 2;
  static constexpr int32_t kTypeResource = 3;
  static constexpr int32_t kTypeBuilding = 5;

  Engine::Ref<TanSuo3DScene> tansuoMap;
  // Parent of every marker, cleared on a map change; the component's own object when unset.
  Engine::Ref<Engine::Transform> tsGuide;
  std::vector<Engine::Ref<TanSuoGuideCell>> cells;
  int32_t lastMapId = 0;
  std::optional<Assets::PrefabAsset> barObj;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;
  Engine::Ref<TanSuoChengHaoCell> chengHaoCell;  // template

  void Init(TanSuo3DScene* scene);
  void UpdateGuide(const Payload& obj = {});
  void CreateGuide();
  TanSuoGuideCell* AddCell(const std::string& tip, Engine::Transform* followTrans);
  void RemoveCell(TanSuoGuideCell* cell);
  std::vector<TanSuoGuideCell*> GetCell(int32_t id);
  void OnWorld(const Payload& obj);
  void OnPnClose(const Payload& obj);
  // Late frame: the markers; fixed step: the title.
  void OnFrame();
  void OnFrameMain();

  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void OnTemplate(const Assets::Asset* asset, std::shared_ptr<Assets::AssetHandle> handle);
  Engine::Transform* MarkerParent();
  TanSuoGuideCell* MakeMarker(const StaticTanSuoGuideVo& row, Engine::Transform* followTrans);
  bool subscribed_ = false;
  bool loading_ = false;
};

}  // namespace Veyrun
