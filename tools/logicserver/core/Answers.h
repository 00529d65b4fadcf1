#pragma once
// The answers the stand-in game server's handlers share: the server's notice (response 1004), the
// role's update, and the generic purchase and claim with their bookkeeping, so each handler of
// a shop, a pass or a mail says only what it sells or pays.

#include <cstdint>
#include <string>

#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {

// Notice kinds of response 1004 ("a"), as the client shows them.
inline constexpr int32_t kNoticeRewards = 1;  // the rewards of "c" for request "d"
inline constexpr int32_t kNoticeText = 27;    // a tip with the text of "c"

// The success notice of request `requestId`, with the rewards it paid.
Json SuccessNotice(int32_t requestId, const Rewards& rewards);
// A refusal of request `requestId`: a notice whose tip is `why`.
Json RefusalNotice(int32_t requestId, const std::string& why);
// The role record and the bag as they stand now (responses 1001 and 1003).
void AddRoleUpdate(Session& session, Answer& answer);

struct Price {
  const char* currency = "f";  // a role record key: "f" diamonds, "g" gold
  int64_t amount = 0;
};

// A purchase of `key` (a shop row, a pack): refused when `limit` purchases were made (0: no
// limit) or the role cannot pay; else the price is charged and counted, the goods paid, and the
// answer is the success notice and the role update. True when it was made.
bool Purchase(Session& session, Answer& answer, int32_t requestId, const std::string& key, Price price,
              int32_t limit, const Rewards& goods);
// A claim of `key` (a pass level, a mail, a goal): paid once, refused after that.
bool Claim(Session& session, Answer& answer, int32_t requestId, const std::string& key, const Rewards& rewards);

}  // namespace Veyrun::StandIn
