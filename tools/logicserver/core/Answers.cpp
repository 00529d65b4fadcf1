/*
 * Checks a trade before it changes anything, pays the rewards through the session, records the
 * trade in the ledger and then answers. A refusal adds a single notice and returns before any
 * charge, count or claim is written.
 */
#include "logicserver/core/Answers.h"

namespace Veyrun::StandIn {

Json SuccessNotice(int32_t requestId, const Rewards& rewards) {
  return Json{{"pd", 1004}, {"a", kNoticeRewards}, {"b", 0}, {"c", RewardText(rewards)}, {"d", requestId}};
}

Json RefusalNotice(int32_t requestId, const std::string& why) {
  return Json{{"pd", 1004}, {"a", kNoticeText}, {"b", 0}, {"c", why}, {"d", requestId}};
}

void AddRoleUpdate(Session& session, Answer& answer) {
  answer.Add(session.Role());
  if (const Json* bag = session.Record(1003)) answer.Add(*bag);
}

namespace {

// Pays the rewards; a refusal, and false, when this server cannot pay them (nothing is paid then).
bool Paid(Session& session, Answer& answer, int32_t requestId, const Rewards& rewards) {
  std::string why;
  if (session.Pay(rewards, &why)) return true;
  answer.Add(RefusalNotice(requestId, why));
  return false;
}

// Comes last in both callers, so the role update goes out after a purchase's price has been taken
// off.
void Succeeded(Session& session, Answer& answer, int32_t requestId, const Rewards& rewards) {
  answer.Add(SuccessNotice(requestId, rewards));
  AddRoleUpdate(session, answer);
}

}  // namespace

bool Purchase(Session& session, Answer& answer, int32_t requestId, const std::string& key, Price price,
              int32_t limit, const Rewards& goods) {
  // With a limit of 3, the third purchase passes (2 counted) and the fourth is refused.
  if (limit > 0 && session.ledger.Purchases(key) >= limit) {
    answer.Add(RefusalNotice(requestId, "已达购买上限"));
    return false;
  }
  // An exact balance is enough. It is read before the goods are paid, so currency among the goods
  // cannot help meet the price.
  if (session.Amount(price.currency) < price.amount) {
    answer.Add(RefusalNotice(requestId, "货币不足"));
    return false;
  }
  // Paid before it is charged: goods this server cannot pay leave the role as it was.
  if (!Paid(session, answer, requestId, goods)) return false;
  session.AddAmount(price.currency, -price.amount);
  session.ledger.CountPurchase(key, limit);
  session.ledger.RecordCharge(price.currency, price.amount);
  Succeeded(session, answer, requestId, goods);
  return true;
}

bool Claim(Session& session, Answer& answer, int32_t requestId, const std::string& key, const Rewards& rewards) {
  if (session.ledger.Claimed(key)) {
    answer.Add(RefusalNotice(requestId, "已经领取过了"));
    return false;
  }
  if (!Paid(session, answer, requestId, rewards)) return false;
  // Recorded only after the payout, so a refused payout leaves the key open to a later claim.
  session.ledger.RecordClaim(key);
  Succeeded(session, answer, requestId, rewards);
  return true;
}

}  // namespace Veyrun::StandIn
