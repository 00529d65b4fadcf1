#pragma once
// The support mailbox of the weekly tournament: the mails with their texts and rewards, the
// player's support totals, and claiming one mail or every unclaimed one.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/MailboxView.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EmailVo;

class XueZhanRewardBar : public Bracket::MailRow {
 public:
  static constexpr const char* kPrefabPath = "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanRewardPanel/XueZhanRewardBar";

  static Prefab::Node Describe();
  void Start() override;
  // Takes a mail; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  // The row's claim: the list's row click, then the claim of this mail.
  void BtnClick(Engine::GameObject* clicked) override;
};

class XueZhanRewardPanel : public Bracket::MailboxView {
 public:
  static Prefab::Node Describe();
  // A mail with a reward item that is not claimed yet.
  static bool Claimable(const EmailVo& mail);
  // More reward items first, then unclaimed before claimed, then the lower id.
  static void SortMails(std::vector<std::shared_ptr<EmailVo>>& mails);
  static void SendClaim(int32_t id);

  void Start() override;
  void OnDestroy() override;
  void Show(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
