#pragma once
// The prompt the low-frame-rate watcher opens: OK applies the medium graphics preset (which saves
// itself) and closes the prompt. The watcher opens it by id without configuring it, so the text
// is in the asset and shown again when the screen starts.

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class QualityTestCheckConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/QualityTestCheckConfirmPanel";
  static constexpr const char* kDesc = "当前游戏帧数较低，是否降低画质以获得更好的体验？";

  // Authored.
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Ui::Label> txtDesc;

  void Start() override;

  void Create();
  void ShowView(const Payload& obj = {});
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
