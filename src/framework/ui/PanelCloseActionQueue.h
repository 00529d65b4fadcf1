#pragma once
// A chain of steps, each opening a screen, where the next step waits until the screen of the
// current one has closed (PnClose), so screens appear one after another. Added to an object for
// one chain; it destroys itself once its last step has run. Also the empty per-frame component
// TipsPointManager.

#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class PanelCloseActionQueue : public Engine::Behaviour {
 public:
  using Action = std::function<void(const Payload& param)>;
  // The dynamic class of a screen's BasePanel; none for a step with no screen to wait for.
  using ScreenClass = std::optional<std::type_index>;

  int32_t Count = 0;
  std::vector<ScreenClass> pnTypeList;
  std::vector<Action> callBackList;
  std::vector<Payload> paramList;
  int32_t callbackIndex = 0;
  int32_t typeIndex = 0;
  bool start = false;

  // Listens from creation, so a screen that closes before the first frame still advances.
  void Awake() override;
  void OnDestroy() override;

  // `type` is typeid(SomePanel), or std::nullopt for a step with no screen to wait for.
  void Add(ScreenClass type, Action callBack, Payload param = {});
  void StartAction();
  void Next();
  // The PnClose listener; the payload is the closing screen's BasePanel.
  void OnPnClose(const Payload& obj);
};

// An empty per-frame component; its operations exist for hot-fix scripts to replace.
class TipsPointManager : public Engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace Veyrun
