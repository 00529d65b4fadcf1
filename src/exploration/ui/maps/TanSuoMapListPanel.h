#pragma once
// The map list (26): the exploration maps of one difficulty per tab (0 normal, 1 hell), the
// current and chosen map marked on the rows, and the teleport button that starts a change to the
// chosen map once. The goal guide 26 opens it on the tab of its map, scrolled to that row.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;

class TanSuoMapListPanel : public BasePanel {
 public:
  static constexpr int32_t kMapGuideId = 26;
  static constexpr const char* kTabLockedPrefix = "完成主线";
  static constexpr const char* kTabLockedSuffix = "后开启";

  Engine::Ref<Engine::GameObject> btnChuanSong;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> diYuPoint;
  int32_t nowSelectIndex = 0;
  bool clickable = true;
  int32_t nowNanDu = 0;
  bool moveToTop = false;
  int32_t nowSpecialScollMapId = -1;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void OnSelect(int32_t tab);
  void OnSelectDisable(int32_t tab);
  void OnMainTask(const Payload& obj = {});
  void ShowView();
  void CheckMuBiaoGuideSpecial();
  void OnTansuoMapListSelect(const Payload& obj);
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
