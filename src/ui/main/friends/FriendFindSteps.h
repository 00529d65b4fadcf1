#pragma once
// Steps the search, black-list and remark screens share: the full-list check with its tip, and
// a tip.

#include <string_view>

namespace Veyrun::FriendFindSteps {

// The friend list has reached its limit; the tip is shown when it has.
bool RefuseWhenFull();
void Tip(std::string_view text);

}  // namespace Veyrun::FriendFindSteps
