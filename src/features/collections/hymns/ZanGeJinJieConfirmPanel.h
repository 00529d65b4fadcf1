#pragma once
// The two hymn advance confirms: one hero of a hymn (411) or one hymn skill (414) by one level,
// with the levels before and after, the whole-team attributes before and after as a column of
// bars, and the price. The advance checks the stock, sends the request and locks the screen.
//
// Beyond the plain rules: a refused purchase never brings the hymn update (1213) that closes the
// screen, so the lock is also released by the server's error notice for the same request (1004),
// by a lost connection and after "collections.hymnConfirmTimeoutSeconds" (default 10 s); the back
// key then closes it. Bars pair the two sides by attribute code (codes of the "before" list in
// its order, then codes only the "after" list has), never by position.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroIcon;
class HeroVo;
class QunXingZanGeDataVo;
class QunXingZanGeVo;
struct StaticQunXingZanGeHeroVo;
struct StaticQunXingZanGeSkillVo;

class ZanGeJinJieConfirmBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ZanGePanel/ZanGeJinJieConfirmBar";

  Engine::Ref<Ui::Widget> widget;
  AttributeVo attributeVoNow;
  AttributeVo attributeVoNext;
  Engine::Ref<Ui::Label> txtAttTypeNow;
  Engine::Ref<Ui::Label> txtAttTypeNext;
  Engine::Ref<Ui::Label> txtAttValueNow;
  Engine::Ref<Ui::Label> txtAttValuetNext;

  static Prefab::Node Describe();
  void Create(const AttributeVo& now, const AttributeVo& next);
  void ShowView();
  // One pair per code: the codes of `now` in order, then codes only `next` has; a side without
  // the code reads 0.
  static std::vector<std::pair<AttributeVo, AttributeVo>> Pair(const std::vector<AttributeVo>& now,
                                                               const std::vector<AttributeVo>& next);
};

// What both confirms share: the layout, the bars, the price and the lock after sending.
class ZanGeConfirmPanel : public BasePanel {
 public:
  static constexpr int64_t kDefaultTimeoutSeconds = 10;
  static constexpr const char* kTimeoutSetting = "collections.hymnConfirmTimeoutSeconds";

  int32_t id = 0;
  QunXingZanGeVo* qunXingZanGeVo = nullptr;
  Engine::Ref<Ui::Label> txtLevel1;
  Engine::Ref<Ui::Label> txtLevel2;
  Engine::Ref<Engine::Transform> cellContainer;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> btnTuPo;

  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* clicked);
  void OnQunXingZanGe(const Payload& unused);
  void OnNotice(const Payload& unused);
  void OnNetError(const Payload& unused);
  void OnSendTimeout(const Payload& unused);
  bool Waiting() const { return sent_ && !closeable; }

 protected:
  // Levels, then one bar per pair, then the price (null hides it).
  void ShowCommon(int32_t levelNow, int32_t levelNext, const std::vector<AttributeVo>& now,
                  const std::vector<AttributeVo>& next, const std::vector<DropVo>* price);
  // The price to check; null sends nothing.
  virtual const std::vector<DropVo>* Price() const = 0;
  virtual void Send() = 0;
  virtual int32_t RequestId() const = 0;

  CellAssets loads_;

 private:
  void Release(const char* why);
  bool listening_ = false;
  bool sent_ = false;
};

class ZanGeJinJieConfirmPanel : public ZanGeConfirmPanel {
 public:
  QunXingZanGeDataVo* qunXingZanGeHeroVo = nullptr;
  const StaticQunXingZanGeHeroVo* nowVo = nullptr;
  const StaticQunXingZanGeHeroVo* nextVo = nullptr;
  Engine::Ref<HeroIcon> imgIcon1;
  Engine::Ref<HeroIcon> imgIcon2;

  ZanGeJinJieConfirmPanel();
  ~ZanGeJinJieConfirmPanel() override;
  static Prefab::Node Describe();
  // Opens 411 and gives it the hero and the hymn.
  static void Open(int32_t heroId, QunXingZanGeVo* hymn);
  void Create(int32_t id, QunXingZanGeVo* hymn);
  void ShowView();

 protected:
  const std::vector<DropVo>* Price() const override;
  void Send() override;
  int32_t RequestId() const override;

 private:
  std::unique_ptr<HeroVo> shown_;
};

class ZanGeSkillJinJieConfirmPanel : public ZanGeConfirmPanel {
 public:
  QunXingZanGeDataVo* qunXingZanGeSkillVo = nullptr;
  const StaticQunXingZanGeSkillVo* nowVo = nullptr;
  const StaticQunXingZanGeSkillVo* nextVo = nullptr;
  Engine::Ref<Ui::Texture> imgIcon1;
  Engine::Ref<Ui::Texture> imgIcon2;

  static Prefab::Node Describe();
  // Opens 414 and gives it the skill and the hymn.
  static void Open(int32_t skillId, QunXingZanGeVo* hymn);
  void Create(int32_t id, QunXingZanGeVo* hymn);
  void ShowView();

 protected:
  const std::vector<DropVo>* Price() const override;
  void Send() override;
  int32_t RequestId() const override;
};

}  // namespace Veyrun
