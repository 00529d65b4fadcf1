/*
 * Shows a mailbox model on screen and claims from it. Which mails count as claimable, how they are
 * ordered and how a claim is sent all come in as callbacks, so nothing here depends on one
 * tournament.
 */
#include "features/competitive/bracket/Mailbox.h"

#include "base/Payload.h"
#include "features/competitive/bracket/ListRows.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Bracket {

void ShowMailTotals(const WeiMianZhanEmailModel& model, const Engine::Ref<Ui::Label>& supports,
                    const Engine::Ref<Ui::Label>& successes, const Engine::Ref<Ui::Label>& diamonds) {
  const auto set = [](const Engine::Ref<Ui::Label>& label, int64_t value) {
    if (Ui::Label* l = label.Get()) l->text = std::to_string(value);
  };
  set(diamonds, model.jianglizuanshi);
  set(supports, model.yazhuTime);
  set(successes, model.yazhuSuccess);
}

bool FillMails(EndlessScrollView& list, WeiMianZhanEmailModel& model, const std::string& barPath,
               const std::function<void(std::vector<std::shared_ptr<EmailVo>>&)>& sort,
               const std::function<bool(const EmailVo&)>& claimable) {
  // Reorders the model's own vector, so a later ClaimAll follows the order on screen. Null entries
  // reach sort too, as they are skipped only further down.
  sort(model.cells);
  bool any = false;
  RefillList(list, [&](EndlessScrollView& rows) {
    for (const auto& mail : model.cells) {
      if (!mail) continue;
      rows.AddChild(barPath, Payload::Of(mail));
      // After the first claimable mail the check is short-circuited, but rows are still added.
      any = any || claimable(*mail);
    }
  });
  return any;
}

void ClaimAll(const WeiMianZhanEmailModel* model, const std::function<bool(const EmailVo&)>& claimable,
              const std::function<void(int32_t id)>& claim) {
  if (!model) return;
  // claim runs while cells is being iterated, so it must not add or remove entries there.
  for (const auto& mail : model->cells)
    if (mail && claimable(*mail)) claim(mail->id);
}

}  // namespace Veyrun::Bracket
