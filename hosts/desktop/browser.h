#pragma once
// Opens a web address in the user's default browser.
#include <string>

namespace desktop {

// Starts `xdg-open ADDRESS` (an argument vector, no shell) and does not wait for it.
// Only https addresses are opened. False, with one notice line, when it could not start.
bool openInBrowser(const std::string& address);

}  // namespace desktop
