/*
 * Builds the stamina cell and redraws it along two paths: the figure and the full or regenerating
 * mark on each role reply, and the tip's two clocks on every frame while the tip is hooked. Both
 * start from Read, which takes a fresh snapshot of the role record. Opening the tip hooks OnFrame,
 * and closing it or destroying the cell unhooks it, with hooked_ keeping the two paired.
 */
#include "ui/main/roleinfo/TiLiCell.h"

#include <algorithm>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/roleinfo/RoleInfoBar.h"

namespace Veyrun {
namespace {

// Stamina, and the cap of the role's rank (0 before the rank row is known).
struct Stamina {
  int64_t tili = 0;
  int64_t cap = 0;
  // In milliseconds; OnFrame divides by 1000 before it counts in seconds.
  int64_t lastAddTiLiTime = 0;
};

// Whatever is missing stays 0. Without a rank row the cap is 0, so stamina 0 is not below it and
// the cell shows the full mark instead of a count-down.
Stamina Read() {
  Stamina s;
  if (const RoleVo* role = ModelOf(&ModelSet::roleVo)) {
    s.tili = role->tili;
    s.lastAddTiLiTime = role->lastAddTiLiTime;
    if (role->weijie) s.cap = role->weijie->tilishangxian;
  }
  return s;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

// The tip is a child of objTime, so it vanishes with the regenerating mark when stamina reaches
// the cap, even if nobody closed it.
Prefab::Node TiLiCell::Describe() {
  VEYRUN_HOTFIX(&TiLiCell::Describe);
  using namespace Prefab;
  using C = TiLiCell;
  // The sprites are cut from the role info bar's atlas, which InstallRoleInfoBar declares if
  // nobody has yet.
  const char* atlas = RoleInfoBar::kAtlas;
  return Node("TiLiCell")
      .Add(Sprite(atlas, "resBg").Size(150, 36))
      .Add(Script<TiLiCell>())
      .Children({
          Node("icon").At(-60, 0).Add(Sprite(atlas, "tili").Size(36, 36)),
          Node("txtNum").At(10, 0).Add(Label().Size(100, 30), &C::txtNum),
          Node("btnTip").Add(Widget().Size(150, 36)).Add(Button()).Bind(&C::btnTip),
          Node("objMax").At(60, 0).Add(Sprite(atlas, "tiliMax").Size(24, 24)).Bind(&C::objMax),
          Node("objTime")
              .At(60, 0)
              .Add(Sprite(atlas, "tiliTime").Size(24, 24))
              .Bind(&C::objTime)
              .Children({
                  Node("objTip")
                      .At(-60, -70)
                      .Add(Sprite(atlas, "tipBg").Size(260, 90))
                      .Bind(&C::objTip)
                      .Children({
                          Node("txtTime").At(40, 18).Add(Label().Size(120, 30), &C::txtTime),
                          Node("txtAllTime").At(40, -18).Add(Label().Size(120, 30), &C::txtAllTime),
                          Node("btnClose")
                              .At(120, 35)
                              .Add(Sprite(atlas, "btnClose").Size(30, 30))
                              .Add(Button())
                              .Bind(&C::btnClose),
                      }),
              }),
      });
}

// 3725 gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so "01:02:05". Hours are not
// wrapped into days. OnFrame clamps at 0 before calling, so no negative part arises.
std::string TiLiCell::Clock(int64_t seconds) {
  VEYRUN_HOTFIX(&TiLiCell::Clock, seconds);
  return AITool::SetNumTo2Lenth(seconds / 3600) + ":" + AITool::SetNumTo2Lenth(seconds / 60 % 60) + ":" +
         AITool::SetNumTo2Lenth(seconds % 60);
}

void TiLiCell::Start() {
  VEYRUN_HOTFIX(&TiLiCell::Start, this);
  ShowObject(objTip, false);
  // A tracking reference, so a click that outlives the cell does nothing.
  Engine::Ref<TiLiCell> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (TiLiCell* cell = self.Get()) cell->BtnClick(clicked);
  };
  BindClick(btnTip.Get(), onClick);
  BindClick(btnClose.Get(), onClick);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_INFO,
                                      CallBackFunctionWithObject::Make(this, &TiLiCell::OnRoleInfo));
  listening_ = true;
  // Shows the current record at once instead of waiting for the next reply.
  OnRoleInfo({});
}

// Covers a cell destroyed while its tip is open: the frame hook has to go too, or the manager
// would keep an entry for a dead cell. The manager itself may already be gone, hence the second
// test.
void TiLiCell::OnDestroy() {
  VEYRUN_HOTFIX(&TiLiCell::OnDestroy, this);
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_INFO,
                                           CallBackFunctionWithObject::Make(this, &TiLiCell::OnRoleInfo));
  listening_ = false;
  if (hooked_ && FrameCenterManager::instance)
    FrameCenterManager::instance->RemoveListener(gameObject(), FrameAction::Make(this, &TiLiCell::OnFrame));
  hooked_ = false;
}

void TiLiCell::OnRoleInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&TiLiCell::OnRoleInfo, this, obj);
  const Stamina s = Read();
  SetText(txtNum, std::to_string(s.tili) + "/" + std::to_string(s.cap));
  // Stamina at or above the cap counts as full: 130 of 120 shows the full mark. Exactly one of the
  // two marks is on.
  const bool regenerating = s.tili < s.cap;
  ShowObject(objMax, !regenerating);
  ShowObject(objTime, regenerating);
}

void TiLiCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TiLiCell::BtnClick, this, btn);
  if (!btn) return;
  FrameCenterManager* frames = FrameCenterManager::instance;
  if (btn == btnTip.Get()) {
    ShowObject(objTip, true);
    // Another tap while the tip is open must not hook a second time, since closing removes the
    // hook once.
    if (frames && !hooked_) {
      frames->AddListener(gameObject(), FrameAction::Make(this, &TiLiCell::OnFrame));
      hooked_ = true;
    }
  } else if (btn == btnClose.Get()) {
    ShowObject(objTip, false);
    if (frames && hooked_) frames->RemoveListener(gameObject(), FrameAction::Make(this, &TiLiCell::OnFrame));
    hooked_ = false;
  }
}

void TiLiCell::OnFrame() {
  VEYRUN_HOTFIX(&TiLiCell::OnFrame, this);
  const Engine::GameObject* regenerating = objTime.Get();
  // With stamina full the mark and its tip are hidden, so there is nothing to count, although the
  // hook stays until the tip is closed.
  if (!regenerating || !regenerating->activeSelf()) return;
  const Stamina s = Read();
  DataPool* pool = DataPool::instance;
  const int64_t now = pool ? pool->GetServerTime() / 1000 : 0;
  const int64_t last = s.lastAddTiLiTime / 1000;
  // With the last point at second 1000 and now at 1100, 1000 + 360 - 1100 leaves 260, shown as
  // "00:04:20". Once the point is due the clock stays at zero until the server's reply moves the
  // last time on.
  const int64_t next = std::max<int64_t>(0, last + kSecondsPerPoint - now);
  // All missing points, counted from the same last point: at 117 of 120, 3 * 360 + 1000 - 1100 =
  // 980, or "00:16:20". That is the 260 seconds to the next point plus two full intervals.
  const int64_t full = std::max<int64_t>(0, (s.cap - s.tili) * kSecondsPerPoint + last - now);
  SetText(txtTime, Clock(next));
  SetText(txtAllTime, Clock(full));
}

}  // namespace Veyrun
