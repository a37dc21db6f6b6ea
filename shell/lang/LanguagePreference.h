#pragma once

#include <string>

// The player's choice of language from the Options menu, kept in its own file beside the
// settings ($XDG_CONFIG_HOME/Scrubbix/Language.ini, ~/.config/... by default): empty while the
// desktop decides.
std::string storedLanguage();
void storeLanguage(const std::string& code);
