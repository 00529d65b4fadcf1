#pragma once
// Server texts as they may appear in the log: the first 80 characters, with the values of
// secret keys (signing keys, passwords, identity data, tokens) shown as "<hidden>".

#include <string>
#include <string_view>

namespace Veyrun {

std::string LogExcerpt(std::string_view text);

}  // namespace Veyrun
