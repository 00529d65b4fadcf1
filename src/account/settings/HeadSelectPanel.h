#pragma once
// The avatar picker: the main character's portrait (template 1) and then every codex-hall
// hero, five to a row. Owned heroes and template 1 show in colour and can be picked; the rest
// are silhouettes. A pick sends ChangeHeadPacket and closes the picker without waiting for an
// answer. When template 1 is itself a codex-hall hero it is listed twice.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Texture;
}

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
struct StaticHeroVo;

using HeadIconGroup = std::vector<const StaticHeroVo*>;

class HeadSelectPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/HeadSelectPanel";
  static constexpr int kPerRow = 5;

  // Authored.
  Engine::Ref<EndlessScrollView> myscroller;

  void Start() override;
  void ShowView();

  static Prefab::Node Describe();
};

class HeadIconCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;

  const StaticHeroVo* staticHeroVo = nullptr;
  // The player's hero of that template, or empty.
  Engine::Ref<HeroVo> heroVo;
  bool active = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* vo);
  // Hidden without a template; else the portrait, in colour when it can be picked.
  void Show(const Payload& obj);
  void BtnClick(Engine::GameObject* clicked);
};

class HeadIconBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/HeadIconBar";

  // Authored, at least five.
  std::vector<Engine::Ref<HeadIconCell>> cells;
  HeadIconGroup vos;

  // Takes a HeadIconGroup; anything else is logged and leaves every cell empty.
  void Create(const Payload& data) override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
