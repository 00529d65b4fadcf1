#pragma once
// Which result panel a battle's end opens, by battle type and result, and how it is configured.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BattleModel;
struct BattleEndReport;

struct ResultContext {
  int32_t battleType = 0;     // the battle model's
  int32_t nowBattleType = 0;  // the screen's
  int32_t resulType = 0;      // 0 won, 1 lost
  int32_t battleId = -1;
  int32_t shenHuaShiLianType = 0;
  int32_t wmzTempId = -1;
  std::shared_ptr<BattleModel> battleModel;
  // The replay's side B has a first fighter and it is a boss.
  bool sideBLedByBoss = false;
  // The text parameter of the last success notice.
  std::string tipParam2;
};

struct ResultRoute {
  int32_t panelId = 0;
  // Configures the opened panel; empty for panels opened with no set-up.
  std::function<void(Engine::GameObject& panel)> configure;
  // The success notice's text is spent once the result has been passed on.
  bool clearsTipText = false;
};

// None when the report opens nothing (a boss-damage route without item 4).
std::optional<ResultRoute> ChooseResultRoute(const ResultContext& context, const BattleEndReport& report);

}  // namespace Veyrun
