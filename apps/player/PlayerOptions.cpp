/*
 * Turns the argument list into Options by way of one table, kFlags, that pairs a flag's name with
 * a Take function. ParseCommandLine finds the row, passes the value on and stops at the first
 * reason it gets back; an empty string means the value was accepted and stored. The number flags
 * share Plain, Negative and NumberParse, and the two address flags share WhyNotHost. Warnings
 * never stop the parse: repeats are noted on the way, idle combinations at the end.
 */
#include "player/PlayerOptions.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <set>

#include "base/NumberParse.h"
#include "base/OutsideText.h"

namespace Veyrun::PlayerHost {
namespace {

// An argument as a message shows it.
std::string Quoted(std::string_view text) { return "\"" + EscapeForLog(text) + "\""; }

// Compares with the ASCII range, so the locale plays no part and the bytes of a UTF-8 character,
// negative where char is signed, are simply not digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool AllDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

// A number on the command line is written plainly: digits, for `decimal` maybe "." and more
// digits; no sign, no blanks, no exponent.
bool Plain(std::string_view text, bool decimal) {
  // For a whole number the point is not even looked for, so "1.5" fails as a character that is no
  // digit.
  const size_t point = decimal ? text.find('.') : std::string_view::npos;
  if (point == std::string_view::npos) return AllDigits(text);
  // Both sides need a digit: "1.25" passes, while ".5", "5." and "1.2.3" fail, the last because
  // "2.3" is left after the first point.
  return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

// "-" and a plain number below 0: a bad value, named as such.
template <class T>
bool Negative(std::string_view text, bool decimal, bool (*read)(std::string_view, T&, std::string*)) {
  // "-5" is negative, but "-0" reads as 0 and is not; the caller's Plain test then refuses it for
  // its sign.
  T value{};
  return text.starts_with('-') && Plain(text.substr(1), decimal) && read(text, value, nullptr) && value < 0;
}

std::string TakeFrames(std::string_view value, Options& options) {
  int64_t frames = 0;
  // Asked before Plain, which refuses the sign too but would give the vaguer message. As no
  // negative value gets through, the default of -1 for real time cannot be typed.
  if (Negative<int64_t>(value, false, NumberParse::Int64)) return Quoted(value) + " is below 0";
  if (!Plain(value, false) || !NumberParse::Int64(value, frames)) return Quoted(value) + " is not a whole number";
  options.frames = frames;
  return {};
}

std::string TakeConfig(std::string_view value, Options& options) {
  if (value.empty()) return "the path is empty";
  options.config = value;
  return {};
}

std::string TakePrefs(std::string_view value, Options& options) {
  if (value.empty()) return "the path is empty";
  options.prefs = value;
  return {};
}

#if VEYRUN_DEV_TOOLS
// Why `host` is no host name (labels of letters, digits, "-" and "_" between dots, none starting
// or ending with "-", the last one not all digits), no IPv4 address and no bracketed IPv6
// address; "" when it is one. Caught here, a bad host is a bad argument rather than a failed
// connection later in the log.
std::string WhyNotHost(std::string_view host) {
  if (host.empty()) return "no host";
  if (host.front() == '[') {
    in6_addr address{};
    // For a lone "[" the count wraps round to a huge number, but substr cuts it to what is left;
    // inner is empty and the size test below refuses the host.
    const std::string inner(host.substr(1, host.size() - 2));
    if (host.size() < 3 || host.back() != ']' || inet_pton(AF_INET6, inner.c_str(), &address) != 1)
      return "not an IPv6 address in brackets";
    return {};
  }
  std::string_view name = host;
  if (name.back() == '.') name.remove_suffix(1);  // the root, as in "localhost."
  // Tested after the final dot is gone, so "." alone is refused here as empty and the dot does not
  // count towards the length.
  if (name.empty() || name.size() > 253) return "not 1-253 characters long";
  std::string_view last;
  // Walks label by label and leaves the final one in last for the test after the loop. "a.b1"
  // gives "a", then "b1", where no further dot is found and the loop ends.
  for (size_t from = 0;;) {
    const size_t dot = name.find('.', from);
    last = name.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
    if (last.empty()) return "an empty label between dots";
    if (last.size() > 63) return "a label longer than 63 characters";
    if (last.front() == '-' || last.back() == '-') return "a label that starts or ends with \"-\"";
    for (char c : last)
      if (!(IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'))
        return "a character that no host name holds";
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  if (std::ranges::all_of(last, IsDigit)) {
    in_addr address{};
    const std::string text(name);
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return "not an IPv4 address";
  }
  return {};
}

// `url` with a bad host named.
std::string BadHost(std::string_view url, std::string_view host, std::string_view why) {
  return Quoted(url) + ": the host " + Quoted(host) + " is not a valid host name or address (" + std::string(why) + ")";
}

// "ws://host:port" → logicIp "ws://host", logicPort port.
std::string TakeLogic(std::string_view url, Options& options) {
  const std::string wrong = Quoted(url) + " is not ws://HOST:PORT or wss://HOST:PORT with a port of 1-65535";
  size_t scheme = url.find("://");
  size_t colon = url.rfind(':');
  if (scheme == std::string_view::npos || colon == std::string_view::npos || colon <= scheme + 3) return wrong;
  std::string_view head = url.substr(0, scheme);
  if (head != "ws" && head != "wss") return wrong;
  int32_t port = 0;
  std::string_view digits = url.substr(colon + 1);
  if (!Plain(digits, false) || !NumberParse::Int32(digits, port) || port < 1 || port > 65535) return wrong;
  const std::string_view host = url.substr(scheme + 3, colon - scheme - 3);
  if (std::string why = WhyNotHost(host); !why.empty()) return BadHost(url, host, why);
  options.logicIp = std::string(url.substr(0, colon));
  options.logicPort = port;
  return {};
}

// The scheme and a valid host; the rest of the check is the login service's when the run starts.
std::string TakeLoginServer(std::string_view url, Options& options) {
  size_t scheme = url.find("://");
  std::string_view head = url.substr(0, scheme == std::string_view::npos ? 0 : scheme);
  // Without "://" the head is empty and the first tests already refuse the text, so scheme + 3 is
  // never computed from npos.
  if ((head != "http" && head != "https") || url.size() <= scheme + 3)
    return Quoted(url) + " is not http://HOST[:PORT] or https://HOST[:PORT]";
  std::string_view host = url.substr(scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  // An IPv6 address has colons of its own, so it is cut after the bracket: "[::1]:8443" leaves
  // "[::1]". With no closing bracket the whole text goes to WhyNotHost, which refuses it.
  if (host.starts_with('['))
    host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
  else
    host = host.substr(0, host.find(':'));
  if (std::string why = WhyNotHost(host); !why.empty()) return BadHost(url, host, why);
  options.loginServer = url;
  return {};
}

std::string TakeLogin(std::string_view value, Options& options) {
  if (value.empty()) return "the name is empty";
  // It goes to the server as JSON text, which must be UTF-8.
  if (size_t bad = FirstInvalidUtf8(value); bad != std::string_view::npos)
    return "the name is not valid UTF-8 (byte " + std::to_string(bad) + ")";
  options.login = value;
  return {};
}

std::string TakeAnswer(std::string_view value, Options& options) {
  struct Form {
    std::string_view text;
    Answer answer;
  };
  // Compared byte for byte, so "OK" in capitals is refused.
  static constexpr std::array<Form, 4> kForms = {
      {{"确认", Answer::OK}, {"ok", Answer::OK}, {"取消", Answer::Cancel}, {"cancel", Answer::Cancel}}};
  for (const Form& form : kForms) {
    if (form.text != value) continue;
    options.answer = form.answer;
    return {};
  }
  return Quoted(value) + " is not one of 确认, 取消, ok, cancel";
}

std::string TakeAnswerDelay(std::string_view value, Options& options) {
  double seconds = 0;
  if (Negative<double>(value, true, NumberParse::Double)) return Quoted(value) + " is below 0";
  // Plain comes before the parser so that forms such as "1e3" are refused whatever the parser
  // would accept; "1.5" passes.
  if (!Plain(value, true) || !NumberParse::Double(value, seconds)) return Quoted(value) + " is not a number of seconds";
  options.answerDelay = seconds;
  return {};
}

// A switch cannot fail: the parser hands it an empty value, which it ignores.
std::string TakeDumpUi(std::string_view, Options& options) {
  options.dumpUi = true;
  return {};
}

std::string TakeRoad(std::string_view value, Options& options) {
  if (value.empty()) return "the road's name is empty";
  options.road = value;
  return {};
}

std::string TakePaced(std::string_view, Options& options) {
  options.paced = true;
  return {};
}
#endif

struct Flag {
  std::string_view name;
  // Takes the value into the options; the reason it is bad otherwise.
  std::string (*take)(std::string_view value, Options& options);
  // A switch takes no value.
  bool takesValue = true;
};

// Rows inside the condition vanish together with their functions, and their names are then unknown
// arguments. The help text is not built from this table, so a new row needs its own lines in
// UsageText.
constexpr Flag kFlags[] = {
    {"--frames", &TakeFrames},
    {"--config", &TakeConfig},
    {"--prefs", &TakePrefs},
#if VEYRUN_DEV_TOOLS
    {"--logic", &TakeLogic},
    {"--login", &TakeLogin},
    {"--login-server", &TakeLoginServer},
    {"--answer", &TakeAnswer},
    {"--answer-delay", &TakeAnswerDelay},
    {"--dump-ui", &TakeDumpUi, false},
    {"--road", &TakeRoad},
    {"--paced", &TakePaced, false},
#endif
};

// Names must match in full, so "--frames=5" is not found. The pointer leads into the constant
// table and stays valid.
const Flag* FindFlag(std::string_view name) {
  for (const Flag& flag : kFlags)
    if (flag.name == name) return &flag;
  return nullptr;
}

}  // namespace

// After an error the options may be partly filled by the flags before the bad one, so callers
// should look at error first.
CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  // A pass of its own, so help wins over bad arguments on either side of it, and even where a
  // value is due, as in "--config --help".
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") {
      line.options.help = true;
      return line;
    }
  }
  std::set<std::string_view> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const Flag* flag = FindFlag(args[i]);
    if (!flag) {
      line.error = "unknown argument " + Quoted(args[i]);
      return line;
    }
    // Checked before the index moves on, which keeps args[++i] in range.
    if (flag->takesValue && i + 1 >= args.size()) {
      line.error = std::string(flag->name) + " needs a value";
      return line;
    }
    // The next argument is taken whatever it looks like: in "--config --frames 5" the path is
    // "--frames", and "5" is then an unknown argument.
    const std::string_view value = flag->takesValue ? args[++i] : std::string_view{};
    if (std::string why = flag->take(value, line.options); !why.empty()) {
      line.error = std::string(flag->name) + ": " + why;
      return line;
    }
    // The Take function has already overwritten the earlier value: "--frames 1 --frames 2" runs 2
    // frames and warns once. A third use would warn again.
    if (!seen.insert(flag->name).second)
      line.warnings.push_back(std::string(flag->name) + " is given more than once; only the last one counts");
  }
  // These tests go by the flags seen, not by the options, because "--answer-delay 0" leaves the
  // same value as the default.
  if (seen.count("--login-server") && seen.count("--logic"))
    line.warnings.emplace_back("--login-server has no effect with --logic");
  if (seen.count("--answer-delay") && !seen.count("--answer"))
    line.warnings.emplace_back("--answer-delay has no effect without --answer");
  if (seen.count("--road") && seen.count("--logic")) line.warnings.emplace_back("--road has no effect with --logic");
  return line;
}

// Neighbouring literals are joined into one string, so the conditional blocks can cut into it
// anywhere, and the lone semicolon at the end closes the statement in every build.
std::string UsageText() {
  return "usage: veyrun-player [--frames N] [--config FILE] [--prefs FILE]"
#if VEYRUN_DEV_TOOLS
         " [--login-server URL] [--logic URL] [--login NAME] [--road NAME|FILE [--paced]]\n"
         "       [--answer ANSWER [--answer-delay SECONDS]] [--dump-ui]"
#endif
         "\n"
         "  --frames N     run N frames of 1/60 s as fast as possible, then quit\n"
         "  --config FILE  settings file (default: ./veyrun.conf when present)\n"
         "  --prefs FILE   player-preferences store (default: the prefs.path setting)\n"
#if VEYRUN_DEV_TOOLS
         "  --logic ws[s]://HOST:PORT  connect to this logic server at start, without the login server;\n"
         "                 every dispatched response code is logged\n"
         "  --login-server http[s]://HOST[:PORT]  the login server, in place of the login.url setting and\n"
         "                 the update server's loginurl.txt\n"
         "  --login NAME   login name (UTF-8): of --logic; else the account the road logs in (default \"veyrun\")\n"
         "  --road NAME|FILE  walk this road: a file of steps, or NAME.road of the player's roads folder\n"
         "                 (default: first-session on the stand-ins, login with --login); the run ends with it\n"
         "  --paced        walk the road in real time (by default each frame is 1/60 s of game time, run as\n"
         "                 fast as the machine allows)\n"
         "  --answer 确认|取消|ok|cancel  answer every confirm dialog shown with that button\n"
         "  --answer-delay SECONDS  game time a dialog stays open before it is answered (default 0)\n"
         "  --dump-ui      print the UI tree of the scene shown when the run ends\n"
#endif
         "  --help         show this text\n"
#if VEYRUN_DEV_TOOLS
         "Without --logic, --login-server or a server address setting (url.cdn, url.testCdn, login.url,\n"
         "login.testUrl) the player starts stand-in login and logic servers and walks the road on them,\n"
         "printing each step's time and, at the end, \"road: the game walked in S s (N steps)\".\n"
#endif
         "Exit status: 0 when the game ended, 1 when a file or store it needs is unusable, 2 for a bad command "
         "line.\n"
#if VEYRUN_DEV_TOOLS
         "On a road also 1 when a stand-in did not start or a step ran out of its time; 2 for a road file\n"
         "that cannot be read.\n"
#endif
      ;
}

// The views point at literals and stay valid for the whole run. None has no button and gives an
// empty label.
std::string_view AnswerLabel(Answer answer) {
  switch (answer) {
    case Answer::OK: return "确认";
    case Answer::Cancel: return "取消";
    case Answer::None: break;
  }
  return "";
}

}  // namespace Veyrun::PlayerHost
