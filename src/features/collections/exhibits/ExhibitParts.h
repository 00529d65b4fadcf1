#pragma once
// What the exhibit screens share: the colour tables, the star rows of an exhibit, the star
// sprites, the summed attributes of a set's owned members, opening a screen by id, and the
// busy guard that a response, a refusal or ten seconds release.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinModel;
class ChenLiePinTaoZhuangData;
class ChenLiePinVo;
struct StaticChenLiePinStarVo;
struct StaticChenLiePinVo;

namespace ExhibitParts {

// The exhibit model of the data pool; null before it exists.
ChenLiePinModel* Model();

// Exhibit colours 1..4; any other colour reads as colour 1 (logged once per exhibit by the caller).
int32_t FrameColor(int32_t color);
// The cell frame of a colour ("" outside 1..4).
std::string CellFrame(int32_t color);
// The detail backdrop's picture path of a colour (colour 1's outside 1..4).
std::string DetailBackdrop(int32_t color);
// Logs once per exhibit id (and process) that its colour is outside 1..4.
void LogBadColor(const char* where, int32_t exhibitId, int32_t color);

// The star row of (exhibit, level); null without one.
const StaticChenLiePinStarVo* StarRow(int32_t exhibitId, int32_t level);
// Every star row of the exhibit in table order.
std::vector<const StaticChenLiePinStarVo*> StarRows(int32_t exhibitId);
// The star display rule over a row of sprites.
void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, int32_t lLevel);
// Every sprite grey.
void GreyStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites);

// The owned members' attributes at their star rows, equal codes merged.
std::vector<AttributeVo> SetAtts(const ChenLiePinTaoZhuangData& set);
// The set's member rows that exist, in set order.
std::vector<std::shared_ptr<const StaticChenLiePinVo>> Members(const ChenLiePinTaoZhuangData& set);

// Opens a screen by id; `setUp` gets its object once it has arrived.
void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr);
bool IsOpen(int32_t panelId);
void Tip(const std::string& text);
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);

// A request waiting for its answer: set by Start, released by a 1204, by a refusal notice for the
// exhibit request, by the loss of the link (which loses the request), or after kSeconds, whichever
// comes first.
class Busy {
 public:
  static constexpr float kSeconds = 10.0f;
  // `owner` keeps the time-out; `released` runs once when the guard is let go.
  void Start(Engine::GameObject* owner, std::function<void()> released);
  void Release();
  // A refusal of the exhibit request in the data pool's notice releases the guard.
  void OnNotice();
  bool busy() const { return busy_; }
  ~Busy();

 private:
  bool busy_ = false;
  std::function<void()> released_;
  std::shared_ptr<int> token_;  // a pending time-out acts only while its token is the current one
  CallBackFunctionWithObject netDrop_;  // listens for the lost link while busy
};

}  // namespace ExhibitParts
}  // namespace Veyrun
