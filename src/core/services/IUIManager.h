#pragma once
// The current scene's panel manager, as the entry object, the connection and the resource checks
// reach it: the back key, confirm dialogs, tips and asynchronous screen creation. The framework's
// UIManager installs itself; until then the stand-in keeps a stack of empty screens.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "base/Seam.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

struct ConfirmRequest {
  std::string desc;
  CallBackFunctionWithObject OK;
  Payload paramOK;
  CallBackFunctionWithObject Cancel;
  Payload paramCancel;
  std::string strTitle = "提示";
  std::string strOK = "确认";
  std::string strCancel = "取消";
  bool exceptGuide = true;
};

using PanelFinish = std::function<void(Engine::GameObject*)>;
inline constexpr int32_t kLayerOfId = -99999;

class IUIManager {
 public:
  virtual ~IUIManager() = default;
  // Back key: closes the top screen when it can; false when nothing was closed.
  virtual bool DestroyTopPanel() = 0;
  virtual void ClearAllPanel() = 0;
  // Whether a confirm dialog is open (the manager's nowConfirmPanel is set).
  virtual bool HasConfirmPanel() = 0;
  // Presses the open confirm dialog's cancel button.
  virtual void PressConfirmCancel() = 0;
  // Presses the open confirm dialog's OK button, as a tap on it does.
  virtual void PressConfirmOK() = 0;
  // Opens the confirm dialog, or reconfigures the open one.
  virtual void CreateConfirmPanel(ConfirmRequest request) = 0;
  // Turns the open confirm dialog into a one-button dialog.
  virtual void SetConfirmOneButton() = 0;
  virtual void CreateTipsPanel(std::string_view desc) = 0;
  virtual void CreateAsync(int32_t panelId, PanelFinish onFinish = nullptr, bool change3DPanel = false,
                           int32_t layerid = kLayerOfId) = 0;
};

namespace StandIns {
class UIManager;
}
using UIManagerSeam = Seam<IUIManager, StandIns::UIManager>;
extern template class Seam<IUIManager, StandIns::UIManager>;

}  // namespace Veyrun
