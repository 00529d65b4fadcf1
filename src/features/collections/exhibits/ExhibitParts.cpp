/*
 * Gives the exhibit screens null-tolerant access to the model, the tables and the panel manager,
 * and guards a star-up request while it is unanswered. The free functions keep no state of their
 * own: they look up the shared instances on every call and fall back to null, an empty list or no
 * action when one is missing. Busy does hold state: Start arms it, and whichever of Release,
 * OnNotice, the lost link or the time-out comes first disarms it. The token it shares with its
 * callbacks keeps late ones from acting.
 */
#include "features/collections/exhibits/ExhibitParts.h"

#include <mutex>
#include <set>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LogOnce.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun::ExhibitParts {
namespace {

// The first name is used as a sprite name as it stands; the second is a file name that
// DetailBackdrop puts under ChenLiePin/ to form a path.
struct ColorRow {
  const char* cellFrame;
  const char* backdrop;
};

// Indexed by colour less one, so colour 3 reads the third row, CHENLIEGUAN_18. The order of the
// rows is therefore part of the data, and a further row also needs the upper bound of 4 raised in
// FrameColor and CellFrame.
constexpr ColorRow kColors[] = {
    {"CHENLIEGUAN_19", "CHENLIEPINXUANZE_30"},
    {"CHENLIEGUAN_17", "CHENLIEPINXUANZE_31"},
    {"CHENLIEGUAN_18", "CHENLIEPINXUANZE_32"},
    {"CHENLIEPINXUANZE_92", "CHENLIEPINXUANZE_33"},
};

const StaticChenLiePinStarPool* Stars() {
  const StaticDataPool* t = StaticDataPool::instance;
  return t ? t->staticChenLiePinStarPool.get() : nullptr;
}

}  // namespace

ChenLiePinModel* Model() {
  VEYRUN_HOTFIX_AS(&Model, "ExhibitParts.Model");
  return ModelOf(&ModelSet::chenLiePinModel);
}

// This is not a clamp to the nearest colour: 0 and 7 both become 1. The result less one is always
// a valid index into kColors.
int32_t FrameColor(int32_t color) {
  VEYRUN_HOTFIX_AS(&FrameColor, "ExhibitParts.FrameColor", color);
  return color >= 1 && color <= 4 ? color : 1;
}

// Tests the range itself instead of using FrameColor, because callers get an empty name here for a
// bad colour and not colour 1's frame.
std::string CellFrame(int32_t color) {
  VEYRUN_HOTFIX_AS(&CellFrame, "ExhibitParts.CellFrame", color);
  return color >= 1 && color <= 4 ? kColors[color - 1].cellFrame : "";
}

std::string DetailBackdrop(int32_t color) {
  VEYRUN_HOTFIX_AS(&DetailBackdrop, "ExhibitParts.DetailBackdrop", color);
  return ResourcePathStartDefine::GetBigPic(std::string("ChenLiePin/") + kColors[FrameColor(color) - 1].backdrop);
}

void LogBadColor(const char* where, int32_t exhibitId, int32_t color) {
  VEYRUN_HOTFIX_AS(&LogBadColor, "ExhibitParts.LogBadColor", where, exhibitId, color);
  // The key holds only the exhibit id, so an exhibit reported by one screen stays quiet on the
  // others, even if a different bad colour is passed later.
  if (!LogOnce::First("exhibit colour " + std::to_string(exhibitId))) return;
  Engine::Debug::LogError(std::string(where) + ": exhibit " + std::to_string(exhibitId) + " has colour " +
                          std::to_string(color) + " in Config/ChenLiePin (1 to 4); shown with colour 1's frame");
}

const StaticChenLiePinStarVo* StarRow(int32_t exhibitId, int32_t level) {
  VEYRUN_HOTFIX_AS(&StarRow, "ExhibitParts.StarRow", exhibitId, level);
  const StaticChenLiePinStarPool* pool = Stars();
  return pool ? pool->GetStaticDataVo(exhibitId, level) : nullptr;
}

std::vector<const StaticChenLiePinStarVo*> StarRows(int32_t exhibitId) {
  VEYRUN_HOTFIX_AS(&StarRows, "ExhibitParts.StarRows", exhibitId);
  const StaticChenLiePinStarPool* pool = Stars();
  return pool ? pool->GetStaticDataVoList(exhibitId) : std::vector<const StaticChenLiePinStarVo*>{};
}

void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites, int32_t lLevel) {
  VEYRUN_HOTFIX_AS(&ShowStars, "ExhibitParts.ShowStars", sprites, lLevel);
  // An unbound sprite is skipped but still uses up its index, so the stars after it keep their own
  // places.
  for (size_t i = 0; i < sprites.size(); ++i)
    if (Ui::Sprite* s = sprites[i].Get()) s->spriteName = HeroDisplay::StarSprite(static_cast<int32_t>(i), lLevel);
}

void GreyStars(const std::vector<Engine::Ref<Ui::Sprite>>& sprites) {
  VEYRUN_HOTFIX_AS(&GreyStars, "ExhibitParts.GreyStars", sprites);
  ShowStars(sprites, 0);
}

// Walks vos and staticVo side by side, where the same index means the same member and a null entry
// in vos means not owned. The star rows' entries are first strung together and then merged: 10 and
// 15 of one code stay two entries until CombineAtts makes them 25.
std::vector<AttributeVo> SetAtts(const ChenLiePinTaoZhuangData& set) {
  VEYRUN_HOTFIX_AS(&SetAtts, "ExhibitParts.SetAtts", set);
  std::vector<AttributeVo> sum;
  for (size_t i = 0; i < set.vos.size(); ++i) {
    const auto& vo = set.vos[i];
    // A member without its exhibit row is left out of the sums as it is of the cells.
    if (!vo || i >= set.staticVo.size() || !set.staticVo[i]) continue;
    // A member whose level has no star row adds nothing, and the others still count.
    if (const StaticChenLiePinStarVo* row = StarRow(vo->id, vo->starLevel))
      sum.insert(sum.end(), row->atts.begin(), row->atts.end());
  }
  return HeroShuXingTool::CombineAtts(sum);
}

// Missing rows are dropped and not kept as nulls, so an index into this list need not match the
// same index in the set's vos.
std::vector<std::shared_ptr<const StaticChenLiePinVo>> Members(const ChenLiePinTaoZhuangData& set) {
  VEYRUN_HOTFIX_AS(&Members, "ExhibitParts.Members", set);
  std::vector<std::shared_ptr<const StaticChenLiePinVo>> out;
  for (const auto& row : set.staticVo)
    if (row) out.push_back(row);
  return out;
}

void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp) {
  VEYRUN_HOTFIX_AS(&Open, "ExhibitParts.Open", panelId, setUp);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogWarning("Exhibits: no panel manager; screen " + std::to_string(panelId) + " is not opened");
    return;
  }
  ui->CreateAsync(panelId, [setUp = std::move(setUp)](Engine::GameObject* panel) {
    // setUp runs only when an object has arrived; on a failed load, as with no manager above, it
    // is dropped without a call.
    if (panel && setUp) setUp(*panel);
  });
}

bool IsOpen(int32_t panelId) {
  VEYRUN_HOTFIX_AS(&IsOpen, "ExhibitParts.IsOpen", panelId);
  UIManager* ui = UIManager::Instance();
  return ui && ui->HadOpenPanel(panelId);
}

void Tip(const std::string& text) {
  VEYRUN_HOTFIX_AS(&Tip, "ExhibitParts.Tip", text);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  VEYRUN_HOTFIX_AS(&SetText, "ExhibitParts.SetText", label, text);
  if (Ui::Label* l = label.Get()) l->text = text;
}

// ---- Busy ----

void Busy::Start(Engine::GameObject* owner, std::function<void()> released) {
  VEYRUN_HOTFIX_AS(&Busy::Start, "ExhibitBusy.Start", this, owner, released);
  // A second Start while the guard is held must unsubscribe first, because netDrop_ is overwritten
  // below and the old listener could then no longer be removed.
  if (!netDrop_.Empty()) EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError, netDrop_);
  busy_ = true;
  // Replaces the callback of an earlier Start that was not yet released; that earlier one is never
  // run.
  released_ = std::move(released);
  // A fresh token expires the weak copies held by earlier callbacks. A time-out from a first
  // request that fires during a second one therefore finds its token gone and leaves the new wait
  // alone.
  token_ = std::make_shared<int>(0);
  std::weak_ptr<int> token = token_;
  Busy* self = this;
  // Without an owner neither the link listener nor the time-out is set up, and only Release or
  // OnNotice can end the wait.
  if (owner) {
    netDrop_ = CallBackFunctionWithObject::Named(owner, "ExhibitBusy.NetDrop", [self, token](const Payload&) {
      if (token.expired()) return;
      Engine::Debug::LogWarning(
          "Exhibits: the connection was lost before the star-up request was answered; the buttons take taps again");
      self->Release();
    });
    EventCenter::instance().AddListener(GameEventTypeDefine::NetConnectError, netDrop_);
  }
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine || !owner) return;
  timeLine->AddTimeEvent(TimeLineCall::Named(owner, "ExhibitBusy.TimeOut",
                                             [self, token](const Payload&) {
                                               // The token is tested before self is touched: the
                                               // destructor drops it too, so an expired token may
                                               // mean that the guard no longer exists.
                                               if (token.expired()) return;
                                               Engine::Debug::LogWarning(
                                                   "Exhibits: no answer to the star-up request within 10 s; "
                                                   "the buttons take taps again");
                                               self->Release();
                                             }),
                         kSeconds, {}, owner);
}

void Busy::Release() {
  VEYRUN_HOTFIX_AS(&Busy::Release, "ExhibitBusy.Release", this);
  // Makes repeated calls harmless, so the answer, a refusal and the time-out may all arrive and
  // the callback still runs once.
  if (!busy_) return;
  busy_ = false;
  token_.reset();
  if (!netDrop_.Empty()) EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError, netDrop_);
  netDrop_ = {};
  // The callback is taken out and all state is cleared before it runs, so it may call Start again
  // without its new wait being wiped.
  auto released = std::move(released_);
  released_ = nullptr;
  if (released) released();
}

void Busy::OnNotice() {
  VEYRUN_HOTFIX_AS(&Busy::OnNotice, "ExhibitBusy.OnNotice", this);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // A successType of 1 is not a refusal and leaves the guard held. Notices for other requests are
  // ignored too, since they say nothing about the star-up.
  if (!busy_ || !tip || tip->successType == 1 || tip->requestId != Opcodes::REQUEST_CHENLIEPIN_STAR) return;
  Engine::Debug::LogWarning("Exhibits: the server refused the star-up (notice " + std::to_string(tip->successType) +
                            "); the buttons take taps again");
  Release();
}

// Cuts off the pending callbacks without running released_, so destroying a busy guard gives no
// notice to the one who started it.
Busy::~Busy() {
  token_.reset();
  if (!netDrop_.Empty()) EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError, netDrop_);
}

}  // namespace Veyrun::ExhibitParts
