/*
 * Decides how a limited-event task, its reward and its points look, from the table row and the
 * player's count. OneTime and Done hold the completion rule, which ShowBar uses for texts and
 * buttons. The widgets are written through tracked references.
 */
#include "features/common/LimitedTaskParts.h"

#include <string>

#include "framework/tools/jump/JumpTool.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::LimitedTaskParts {
namespace {

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

bool OneTime(const StaticLimitedEventTaskRow& row) {
  return row.activeType == StaticLimitedEventTaskRow::kObtainHeroTask;
}

// With param2 at 5, a counted task is done at 5 and not at 4; a one-time task ignores param2.
bool Done(int32_t complateTimes, const StaticLimitedEventTaskRow& row) {
  return OneTime(row) ? complateTimes >= 1 : complateTimes >= row.param2;
}

void ShowReward(const Engine::Ref<DropItem>& cell, const std::vector<DropVo>* rewards) {
  DropItem* item = cell.Get();
  if (!item) return;
  const bool any = rewards && !rewards->empty();
  // Hiding the whole cell also keeps a reward shown earlier from lingering.
  item->gameObject()->SetActive(any);
  if (any) item->Create(&rewards->front());
}

void ShowReward(const Engine::Ref<DropItem>& cell, const StaticLimitedEventTaskRow* row) {
  ShowReward(cell, row ? &row->reward : nullptr);
}

// Just one of the three marks is asked to show. At 3 of 5 the text reads "3/5" with the go button,
// at 5 the claim button takes over, and a claimed task shows only its mark. The tip dot joins the
// go button for one-time tasks alone.
void ShowBar(const BarParts& bar, const StaticLimitedEventTaskRow* row, int32_t complateTimes, bool claimed,
             const char* notDone, const char* done) {
  ShowObject(bar.objTip, false);
  ShowReward(bar.dropItem, row);
  if (!row) {
    for (auto* label : {&bar.txtDesc, &bar.txtJiFen, &bar.txtTime}) SetText(*label, "");
    for (auto* object : {&bar.btnGo, &bar.btnLingQu, &bar.objYiLingQu}) ShowObject(*object, false);
    return;
  }
  SetText(bar.txtDesc, row->desc);
  SetText(bar.txtJiFen, std::to_string(row->jifen));
  const bool oneTime = OneTime(*row);
  if (oneTime)
    SetText(bar.txtTime, complateTimes < 1 ? notDone : done);
  else
    SetText(bar.txtTime, std::to_string(complateTimes) + "/" + std::to_string(row->param2));
  const bool finished = Done(complateTimes, *row);
  ShowObject(bar.objYiLingQu, claimed);
  ShowObject(bar.btnLingQu, !claimed && finished);
  ShowObject(bar.btnGo, !claimed && !finished);
  ShowObject(bar.objTip, !claimed && !finished && oneTime);
}

bool Go(Engine::GameObject* tapped, const Engine::Ref<Engine::GameObject>& go,
        const Engine::Ref<Engine::GameObject>& tip, const StaticLimitedEventTaskRow& row) {
  // The null check comes first because an unset go button would otherwise match a null tap.
  if (!tapped || tapped != go.Get()) return false;
  JumpTool::Jump(row.activeType, row.param1);
  ShowObject(tip, false);
  return true;
}

void ShowPoints(const Engine::Ref<Ui::Sprite>& bar, const Engine::Ref<Ui::Label>& text, int32_t points,
                int32_t fullPoints) {
  // The casts keep the fraction: 30 of 120 fills 0.25. Points past the full count stop at 1 while
  // the text still shows them all. fullPoints must be above 0.
  if (Ui::Sprite* fill = bar.Get())
    fill->fillAmount = std::min(1.0f, static_cast<float>(points) / static_cast<float>(fullPoints));
  SetText(text, std::to_string(points));
}

void ShowMarks(const Engine::Ref<Engine::GameObject>& weiLingQu, const Engine::Ref<Engine::GameObject>& keLingQu,
               const Engine::Ref<Engine::GameObject>& yiLingQu, bool claimed, bool reached) {
  // Claimed outranks reached, so a claimed box never looks claimable.
  ShowObject(yiLingQu, claimed);
  ShowObject(keLingQu, !claimed && reached);
  ShowObject(weiLingQu, !claimed && !reached);
}

}  // namespace Veyrun::LimitedTaskParts
