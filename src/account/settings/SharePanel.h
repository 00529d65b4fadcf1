#pragma once
// Shares a link to the game to QQ, Qzone, WeChat or WeChat Moments through the native layer.
// A successful share claims the first-share reward while the recharge state says it is
// unclaimed; the server grants it once (a repeated claim is the server's to refuse).

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun {

class SharePanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/SharePanel";

  // Authored.
  Engine::Ref<Engine::GameObject> btnQQ;
  Engine::Ref<Engine::GameObject> btnQzone;
  Engine::Ref<Engine::GameObject> btnWeiXin;
  Engine::Ref<Engine::GameObject> btnPengYouQuan;

  // The landing page shared, set when the screen starts.
  std::string shareMsg;

  // The text is always the built-in one; `msg` is accepted and ignored.
  void Create(const std::string& msg);
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn);
  void OnShareSuccess(const Payload& obj);
  void OnShareFail(const Payload& obj);

  // The landing page of this build's advertising tag.
  static std::string LandingPage();

  static Prefab::Node Describe();
};

}  // namespace Veyrun
