#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The language the game's texts are shown in: Japanese, the game's own, or English beside it.
namespace Language {

enum class Code { Japanese, English };

// "ja" or "en": the form kept in the save and taken by --lang.
const char* tag(Code code);
std::optional<Code> fromTag(const std::string& tag);

// The desktop's language from the locale variables, in their order of precedence (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG; the first one that names a language decides): Japanese when it
// names Japanese, English otherwise. Nothing when none names one (unset, or the C or POSIX
// locale, as on a bare system): the game then shows its own Japanese. `lookup` reads one
// variable (getenv in the game).
std::optional<Code> fromEnvironment(const std::function<const char*(const char*)>& lookup);

// The browser's language from its list of the player's languages (navigator.languages, in
// order of preference, as tags such as "ja", "ja-JP" or "en-US"): Japanese when the first one
// is Japanese, English when it is another. Nothing when the list names none.
std::optional<Code> fromBrowserLanguages(const std::vector<std::string>& tags);

// A language fixed for this run (--lang, or Japanese for a headless run); not stored.
void pin(std::optional<Code> code);

// The desktop's language, for a first start in the window; without one (headless runs, tests)
// a first start shows Japanese and keeps no choice.
void setDesktopLanguage(std::optional<Code> code);

// Decides the run's language at launch: the pinned one, else the one kept in the save, else
// the desktop's, which is then kept in the save so later starts follow the player's choice.
void chooseAtLaunch();

// The run's language (Japanese until chooseAtLaunch or choose says otherwise).
Code current();
bool isEnglish();

// The player's choice (the title's switch): shown from now on and kept in the save.
void choose(Code code);

}  // namespace Language
