/*
 * Keeps the run's language in function-local statics and decides it from several sources. The
 * readers fromTag, fromEnvironment and fromBrowserLanguages only turn strings into an optional
 * Code and touch no state. pin and setDesktopLanguage just record their value, so they have to run
 * before chooseAtLaunch, which weighs them against the saved tag. After that, current and
 * isEnglish read the result and choose replaces it.
 */
#include "catalogue/Language.h"

#include "save/SettingsStore.h"

namespace Language {

namespace {
Code& running()
{
    static Code code = Code::Japanese;
    return code;
}
std::optional<Code>& pinned()
{
    static std::optional<Code> code;
    return code;
}
std::optional<Code>& desktop()
{
    static std::optional<Code> code;
    return code;
}

// "ja", "ja_JP.UTF-8", "ja@…" or a LANGUAGE list whose first entry is one of those.
bool namesJapanese(const std::string& value)
{
    // The character after "ja" must end the code, so a longer one such as "jav" is not taken for
    // Japanese.
    if (value.rfind("ja", 0) != 0) return false;
    return value.size() == 2 || value[2] == '_' || value[2] == '.' || value[2] == '@' || value[2] == ':';
}
// "C", "C.UTF-8", "POSIX": the system's bare locale, which says nothing of the player's language.
bool namesNoLanguage(const std::string& value)
{
    const std::string locale = value.substr(0, value.find_first_of(".@:"));
    return locale == "C" || locale == "POSIX";
}
}  // namespace

const char* tag(Code code)
{
    return code == Code::English ? "en" : "ja";
}

std::optional<Code> fromTag(const std::string& text)
{
    if (text == "ja") return Code::Japanese;
    if (text == "en") return Code::English;
    return std::nullopt;
}

std::optional<Code> fromEnvironment(const std::function<const char*(const char*)>& lookup)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // The null test has to come first, since namesNoLanguage builds a std::string from the
        // pointer. "C.UTF-8" is cut to "C" and passed over, while "en:ja" settles on English by
        // its first entry.
        if (!value || !value[0] || namesNoLanguage(value)) continue;
        return namesJapanese(value) ? Code::Japanese : Code::English;
    }
    return std::nullopt;
}

std::optional<Code> fromBrowserLanguages(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        // "*" (any language) and empty entries say nothing of the player's.
        if (tag.empty() || tag == "*") continue;
        const bool japanese = tag.size() >= 2 && (tag[0] == 'j' || tag[0] == 'J') && (tag[1] == 'a' || tag[1] == 'A') &&
                              (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
        return japanese ? Code::Japanese : Code::English;
    }
    return std::nullopt;
}

void pin(std::optional<Code> code)
{
    pinned() = code;
}

void setDesktopLanguage(std::optional<Code> code)
{
    desktop() = code;
}

void chooseAtLaunch()
{
    if (pinned()) {
        running() = *pinned();
        return;
    }
    // An unknown kept tag gives nullopt, so the launch goes on as if nothing had been kept.
    if (std::optional<Code> kept = fromTag(PrivateUserDefault::getLanguage())) {
        running() = *kept;
        return;
    }
    if (desktop())
        choose(*desktop());
    else
        running() = Code::Japanese;
}

Code current()
{
    return running();
}

bool isEnglish()
{
    return running() == Code::English;
}

void choose(Code code)
{
    running() = code;
    PrivateUserDefault::setLanguage(tag(code));
}

}  // namespace Language
