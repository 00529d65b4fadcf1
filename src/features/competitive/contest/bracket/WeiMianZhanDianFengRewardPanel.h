#pragma once
// The contest tournament's support mailbox: the mails about the player's supports with their
// rewards, the season's support totals, and claiming one mail or every claimable one at once.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "features/competitive/bracket/MailboxView.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EmailVo;

class WeiMianZhanDianFengRewardBar : public Bracket::MailRow {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengRewardPanel/WeiMianZhanDianFengRewardBar";

  static Prefab::Node Describe();
  void Start() override;
  // Takes a mail; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  // The claim button only: the list's row click, then the claim of this mail.
  void BtnClick(Engine::GameObject* clicked) override;
};

class WeiMianZhanDianFengRewardPanel : public Bracket::MailboxView {
 public:
  static Prefab::Node Describe();
  // The list order: more reward items first, then unclaimed before claimed, then the lower id;
  // negative when `a` goes first, 0 when neither does.
  static int32_t Sort(const EmailVo& a, const EmailVo& b);
  static void SendClaim(int32_t id);

  void Start() override;
  void OnDestroy() override;
  void Show(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
