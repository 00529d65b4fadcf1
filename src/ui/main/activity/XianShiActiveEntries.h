#pragma once
// The limited-time activity entries (limited recruitment 1 and 2, limited forging) as the hub's
// component and the list panel both show them: their fields, the five subscriptions, the start
// steps, the portrait of the featured hero and the per-frame window rules with their texts.
//
// Self is the showing class: the methods' hot-fix slots carry its name ("XianShiActivePanel.OnWuJin"),
// and it supplies ResetLiBaoPos(), BtnClick(), kClassName (for log lines), the portrait suffix
// kPortraitSuffix and the handle list `assetHandles` the portrait's load joins. An entry is visible while its button
// object is active (activeSelf: the hub parks its entries in the carousel's hidden container).

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class XianDingZhaoMuModel;
class XianShiDaZaoModel;
struct StaticHeroVo;

// The window rules and texts of the three events, in one place for both screens and their taps.
class XianShiActiveRules {
 public:
  static constexpr const char* kPortraitRoot = "PicRes/XDZM/smallIcon/";

  // The server clock, epoch ms (0 without the data pool).
  static int64_t Now();
  // The endless tower's floor (0 without its model).
  static int32_t TowerLevel();
  // Whether the tower is beyond the unlock floor.
  static bool Reached(int32_t openLevel);
  // a < now < b.
  static bool Inside(int64_t now, int64_t a, int64_t b);
  // "通关蛮荒试炼" + floor + "层开启".
  static std::string LockTip(int32_t openLevel);
  // What limited recruitment 1's count-down runs to: the end once started, else the start.
  static int64_t Recruit1Target(const XianDingZhaoMuModel& model, int64_t now);
  // The label of limited recruitment 2 and of limited forging while now < end: the locked text
  // while the tower is not beyond the floor, else the count-down to the start + `beforeStart`,
  // else the count-down to the end + "后结束".
  static std::string WindowText(int64_t start, int64_t end, int32_t openLevel, const char* locked,
                                const char* beforeStart, int64_t now);
  // The featured hero: the template of `heroId` of the first row of "Config/XianDingZhaoMu"; null,
  // logged as `who`, when the row or the template is missing.
  static const StaticHeroVo* FeaturedHero(const char* who);

  static XianDingZhaoMuModel* Recruit1();
  static XianDingZhaoMuModel* Recruit2();
  static XianShiDaZaoModel* Forging();
};

template <class Self, class Base>
class XianShiActiveEntries : public Base {
 public:
  // Limited recruitment 1.
  Engine::Ref<Engine::GameObject> btnXianDingZhaoMu;
  Engine::Ref<Engine::GameObject> ptXianDingZhaoMu;
  Engine::Ref<Ui::Texture> imgXianDingZhaoMu;
  Engine::Ref<Ui::Label> txtXianDingZhaoMu;
  Engine::Ref<Ui::Label> txtXianDingZhaoMuPre;
  Engine::Ref<Engine::GameObject> objXianDingZhaoMuPre;
  Engine::Ref<Engine::GameObject> objXianDingZhaoMuStart;
  Engine::Ref<Ui::Widget> widgetXianDingZhaoMu;
  // Limited recruitment 2.
  Engine::Ref<Engine::GameObject> btnXianDingZhaoMu2;
  Engine::Ref<Engine::GameObject> ptXianDingZhaoMu2;
  Engine::Ref<Ui::Label> txtXianDingZhaoMu2;
  Engine::Ref<Ui::Widget> widgetXianDingZhaoMu2;
  // Limited forging.
  Engine::Ref<Engine::GameObject> btnXianShiDaZao;
  Engine::Ref<Engine::GameObject> ptXianShiDaZao;
  Engine::Ref<Ui::Label> txtXianShiDaZao;
  Engine::Ref<Ui::Widget> widgetXianShiDaZao;
  // The container the entries are stacked in.
  Engine::Ref<Ui::Widget> widgetActive;

  int64_t xiandingzhaomuTargetTime = 0;
  int32_t lastActiveCount = 0;

  // The three entries' descriptions, binding these fields.
  static Prefab::Node XianDingZhaoMuNode();
  static Prefab::Node XianDingZhaoMu2Node();
  static Prefab::Node XianShiDaZaoNode();

  // Red dots of one event, or of all three.
  void OnXianDingZhaoMu(const Payload& unused);
  void OnXianDingZhaoMu2(const Payload& unused);
  void OnXianShiDaZao(const Payload& unused);
  void OnShop(const Payload& unused);
  // All dots; recruitment 2 and forging shown inside their windows; then ResetLiBaoPos.
  void OnWuJin(const Payload& unused);
  // Limited recruitment 1, decided once: shown from preTime to endTime with its hero.
  void ShowView(const Payload& unused);
  // The per-frame count-downs and the timed showing and hiding of recruitment 2 and forging.
  void Update() override;

 protected:
  // The entries' click handler, the subscriptions, then the handlers in their start order.
  void StartEntries();
  // The five subscriptions go.
  void StopEntries();

 private:
  Self& self() { return static_cast<Self&>(*this); }
  // One of the timed entries (recruitment 2, forging) for this frame.
  void UpdateTimed(const Engine::Ref<Engine::GameObject>& entry, const Engine::Ref<Ui::Label>& label, int64_t start,
                   int64_t end, int32_t openLevel, const char* locked, const char* beforeStart, int64_t now);
  void LoadPortrait(const std::string& path);
};

}  // namespace Veyrun
