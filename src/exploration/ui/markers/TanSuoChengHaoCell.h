#pragma once
// The player's title badge (the title in use, at its level) pinned over the avatar. It follows
// the title changes (1086); unlike a guide marker it stays when its anchor goes, waiting for the
// next avatar.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"

namespace Veyrun::Assets {
class AssetHandle;
}

namespace Veyrun {

class TanSuo3DScene;

class TanSuoChengHaoCell : public TanSuoGuideCell {
 public:
  static constexpr const char* kBadgeFolder = "PicRes/ChengHao/";
  static constexpr int32_t kBadgeDepth = 50;

  Engine::Ref<Engine::Transform> tsChengHao;  // template
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;

  // Follows the scene's avatar through its overlay camera and shows the title in use.
  void InitMainCell(TanSuo3DScene* scene);
  void OnChengHao(const Payload& obj);
  bool OnFrame() override;

  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  // A load overtaken by a later title change leaves nothing.
  uint64_t loadGeneration_ = 0;
};

}  // namespace Veyrun
