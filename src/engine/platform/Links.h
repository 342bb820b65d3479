#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens a web page or a mail form with the desktop's opener (xdg-open).
// Only http:, https: and mailto: links are handed over: links may come from
// downloaded documents, and anything else (a file path, an option) could make
// the opener do something else. Returns whether the opener started; a headless
// run records the link and launches nothing.
bool OpenLink(std::string_view url);
bool IsOpenableLink(std::string_view url);

// The phone's share sheet: on a desktop the text goes to the clipboard.
void ShareText(const std::string& text);

// What this run opened and shared, in order (cleared when an application starts).
const std::vector<std::string>& LinksOpened();
const std::vector<std::string>& SharesMade();

}  // namespace engine
