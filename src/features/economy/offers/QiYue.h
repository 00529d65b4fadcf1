#pragma once
// The contracts: three subscriptions bought with plane crystals, each giving a daily reward
// while it runs, claimed by hand once a day. Contracts 1 and 2 run for a period and can be
// renewed; contract 3, once signed, has no renewal and no remaining-days text. The contract tab
// of the recharge screen holds one cell per contract and a claim-all button. Every recharge
// answer (1054) redraws them; nothing is granted or deducted here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;

// What the client knows of one contract, read from the recharge model at each redraw.
struct QiYueState {
  int32_t id = 0;
  std::string name;      // as the signing question says it
  int64_t endTime = 0;   // server epoch ms, 0 never signed
  bool claimed = false;  // today's reward taken
  int32_t oprate = 0;    // the claim's operation
};

class QiYueCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kFirst = 1;
  static constexpr int32_t kLast = 3;
  // Contract 3 has no renewal and no days text.
  static constexpr int32_t kLifelong = 3;
  static constexpr int kDropCells = 4;
  static constexpr int64_t kDaySeconds = 86400;

  // The state of contract `id` now; none for an id outside 1 to 3 or without a model.
  static std::optional<QiYueState> StateOf(int32_t id);
  // Active while the server time is below the end time.
  static bool Active(const QiYueState& state, int64_t now);
  static int64_t Now();

  // Authored.
  int32_t id = 1;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Engine::GameObject> btnLingQu;   // claim
  Engine::Ref<Engine::GameObject> btnQianYue;  // sign
  Engine::Ref<Engine::GameObject> btnXuQian;   // renew
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objTitle;
  Engine::Ref<Engine::GameObject> objTitleInReview;
  std::vector<Engine::Ref<DropItem>> dropItems;

  std::optional<StaticChongZhiVo> staticChongZhiVo;
  std::optional<StaticShouChongVo> staticShouChongVo;

  // A cell of contract `contract` named `name`; contract 3's carries its two titles.
  static Prefab::Node Describe(const std::string& name, int32_t contract);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool loggedOutside_ = false;
};

class QiYueComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/QiYueComponent";

  // Authored.
  Engine::Ref<Engine::GameObject> btnYiJianLingQu;  // claim all
  Engine::Ref<Engine::GameObject> btnYiLingQu;      // all claimed
  int32_t nowType = 0;                              // not used

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
