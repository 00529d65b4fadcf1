#pragma once
// The one way outside text reaches the log. Anything read from outside (a server text, a built
// request, a URL, a file or asset name, a table cell) is logged through one of these, so it can
// neither show a secret nor forge a log line.
//
// Secret keys: the signing and request keys, passwords, identity data, tokens, signatures and
// codes, plus every key a request class marks secret. A secret key's value is shown as
// "<hidden>" whatever its type (text, number, array, object), in JSON ("name": value, the name
// compared after undoing its escapes) and in URL queries (?name=value or &name=value). Names are
// compared without regard to ASCII case.

#include <string>
#include <string_view>

// EscapeForLog, the escaping of control characters below, lives there, beneath the settings.
#include "base/OutsideText.h"

namespace Veyrun {

// The values of secret keys shown as "<hidden>"; nothing else changed. Works on cut and
// malformed texts: an unterminated secret value is hidden to the end.
std::string HideSecrets(std::string_view text);

// Secrets hidden, then control characters escaped: a whole text for one log line.
std::string SafeLogText(std::string_view text);

// SafeLogText of the first 80 characters (secrets are hidden before the cut, so a cut never
// leaves half a secret), followed by "…" when the text was longer.
std::string LogExcerpt(std::string_view text);

bool IsSecretLogKey(std::string_view name);

}  // namespace Veyrun
