// Bringing a game to its town, closing what covers its HUD, and reading what it left in its data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace foothill::soak {

// Runs frames until the town stands under its HUD; throws when it does not within a minute of game time.
void AwaitTown(Driver& driver);

// Taps through the story and the tutorial of a new game, as a player would.
void PassStory(Driver& driver);

// Closes the frontmost windows by their own buttons until only the panels of `hud` are open.
// Answers the panels that stayed open; none when the HUD is all that shows.
std::vector<std::string> CloseToHud(Driver& driver, const std::vector<std::string>& hud);

// The game's own save on a focus loss, at once.
void SaveAsOnFocusLoss();

// Every file under `folder`, by its path below it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder);

// The files that end in `suffix` under `folder`: the copies that a loader keeps of a damaged file (".bad"), or what
// a write that did not finish left (".tmp").
std::vector<std::string> FilesEndingIn(const std::filesystem::path& folder, std::string_view suffix);

}  // namespace foothill::soak
