#pragma once
// Development builds: a road, the steps the headless player walks as a tester would, read from a
// text file of one step a line. Blank lines and lines starting with "#" are skipped; a text
// argument is written in double quotes, with \" \\ \n \t as in the UI dump; in it "{login}" stands
// for the account name of the run and "{password}" for its password (the steps print as written,
// so neither reaches the log).
//
//   tap PATH                   tap the object at PATH (a path as --dump-ui prints it) once it is
//                              there, active, and takes the tap
//   type PATH "TEXT"           type TEXT into the input at PATH (after what it holds)
//   see PATH                   wait until the object at PATH is there and active
//   label PATH "TEXT"          wait until the label at PATH reads TEXT
//   screen ID                  wait until the screen of that panel id is open and started
//   closed ID                  wait until no screen of that panel id is open
//   scene NAME                 wait until the engine scene NAME has loaded
//   log "TEXT"                 wait for a log line that holds TEXT (from the step before on)
//   answer "BUTTON"            tap the button labelled BUTTON of the open confirm dialog
//   guide [NAME]               tap what the tutorial's mask points at (an object named NAME)
//   walk X Y                   tap the ground of map cell (X, Y) in the shown 3D map, and wait
//                              until the avatar stands on it
//   touch PATH                 tap the 3D object at PATH where the camera of its scene's touch
//                              listener shows it
//   hold PATH SECONDS          press the object at PATH once it is there, active, and takes the
//                              press; lift the finger after that much game time
//   wait SECONDS               let that much game time pass
//   limit SECONDS              the time limit of every step after it in this file (30 s of game
//                              time before the first); not a step itself
//   road NAME                  the steps of the road NAME (NAME.road beside this one), walked here
//   cut before|after CODE      have the stand-in game server cut the link at the next request
//                              CODE: once it is handled, before its answer goes out, or after it

#if VEYRUN_DEV_TOOLS

#include <filesystem>
#include <string>
#include <vector>

namespace Veyrun::PlayerHost {

// The roads the player ships: the first session of a new player, walked on the stand-ins by
// default, and the login road to the main scene.
inline constexpr const char* kDefaultRoad = "first-session";
inline constexpr const char* kLoginRoad = "login";

struct RoadStep {
  enum class Kind { Tap, Type, See, Label, Screen, Closed, Scene, Log, Answer, Guide, Walk, Wait, Cut, Touch, Hold };
  Kind kind = Kind::Wait;
  // The line as written, the road file it is in and its number there (from 1).
  std::string line;
  std::string file;
  int lineNumber = 0;
  // PATH, NAME (scene, guide target), the text of log and answer, or when a cut falls ("before",
  // "after").
  std::string target;
  // TEXT of type and label.
  std::string text;
  // ID (a panel id, a cut's request code), X, Y or SECONDS (of wait and hold).
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  double seconds = 0;
  // Game seconds the step may take.
  double limit = 30;
};

// What a road's texts may name: the account of the run and its password.
struct RoadWords {
  std::string login;
  std::string password;
};

struct Road {
  std::string name;
  std::vector<RoadStep> steps;
};

// The folder of the roads the player ships (NAME.road each).
std::filesystem::path RoadFolder();
// Reads a road named `name` from `text`, the roads it walks from `folder`; false, with the file,
// line and reason in `error`, when a line is not a step or a road it names cannot be read.
bool ReadRoad(const std::string& name, const std::string& text, const std::filesystem::path& folder,
              const RoadWords& words, Road& road, std::string* error);
// The road file of `nameOrPath`: a path when it holds "/" or ends with ".road", else
// FOLDER/NAME.road. False, with the reason, when it cannot be read or is not a road.
bool LoadRoad(const std::string& nameOrPath, const std::filesystem::path& folder, const RoadWords& words,
              Road& road, std::string* error);

}  // namespace Veyrun::PlayerHost

#endif
