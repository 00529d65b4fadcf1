#pragma once
// The one way JSON text from outside (server replies, SDK callbacks, stored values, script
// trees) becomes a value. A text nested deeper than the limit is refused after one pass over
// its bytes, before the parser builds (and later frees) every level of it on the main thread.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Veyrun {

inline constexpr std::size_t kMaxOutsideJsonDepth = 512;

// Whether arrays and objects nest more than `limit` levels at some point of `text`: "[" and
// "{" open a level and "]" and "}" close one, outside strings (escapes honoured). One pass,
// no allocation; malformed text is measured as far as it goes.
bool NestedDeeperThan(std::string_view text, std::size_t limit);

// The value of `text`, or a discarded value when it is not JSON or nests deeper than `limit`.
// `refusal` is "nested deeper than 512 levels" when the depth check refused the text and ""
// when the parser had it. The caller writes the one log line, naming the source.
Json ParseOutsideJson(std::string_view text, std::string* refusal = nullptr,
                      std::size_t limit = kMaxOutsideJsonDepth);

// What a log line says of outside text that is not the JSON wanted: the refusal, or
// `otherwise` ("not a JSON object") when the parser had the text.
std::string RefusalOr(const std::string& refusal, std::string_view otherwise);

}  // namespace Veyrun
