// The game in a browser page: the save comes from the browser's storage (the page's loader has
// put it in the file system before main runs), the resources from the site's data file, and
// the picture fills the page's canvas. The page's own controls (export and import of the save,
// the browser's back button) reach the game through the functions exported below.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/Language.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/SdlCanvas.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "kit/SaveErrorLayer.h"
#include "platform/web/BrowserSave.h"
#include "platform/web/CanvasPresenter.h"
#include "platform/web/WebActivity.h"
#include "save/SettingsStore.h"

namespace {

constexpr const char* kResourceRoot = "/resources";
constexpr const char* kSaveFolder = "/save";
constexpr const char* kDisplayName = CodeTexts::marked("ゆげみ屋");

// The browser's languages in the player's order (navigator.languages), one a line.
EM_JS(char*, browserLanguages, (), {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(list.join("\n"));
});

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        lines.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return lines;
}

// The page shows what stopped the game in place of the canvas.
EM_JS(void, pageStopped, (const char* title, const char* detail),
      { Module.showStop(UTF8ToString(title), UTF8ToString(detail)); });

}  // namespace

extern "C" {

// The browser's back button or gesture: the game's back key, handled with the frame's input.
EMSCRIPTEN_KEEPALIVE void yugemi_back_key()
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
}

// Whether the player turned the bell on (the page then asks for the browser's permission).
EMSCRIPTEN_KEEPALIVE int yugemi_notifications_wanted()
{
    return engine::KeyValueStore::shared() && PrivateUserDefault::getNotification() ? 1 : 0;
}

// The outcome of a share from the page.
EMSCRIPTEN_KEEPALIVE void yugemi_share_done(int success)
{
    NativeInterface::didTwitter(success != 0);
}

// The page's own texts (its bar and the bar's notices), marked here for the build's list of the
// code's texts; the page asks for each in the language of the moment.
[[maybe_unused]] constexpr const char* kPageTexts[] = {
    CodeTexts::marked("セーブを書き出す"),
    CodeTexts::marked("セーブを読み込む"),
    CodeTexts::marked("書き出すセーブデータがまだありません。"),
    CodeTexts::marked("セーブデータを書き出せません: "),
    CodeTexts::marked("セーブデータを書き出しました。"),
    CodeTexts::marked("このファイルはゆげみ屋のセーブデータではないため、読み込みませんでした。"),
    CodeTexts::marked("いまのセーブデータを、読み込むセーブデータで置き換えます。よろしいですか？"),
    CodeTexts::marked("ブラウザに保存できないため、読み込めませんでした。"),
};

EMSCRIPTEN_KEEPALIVE const char* yugemi_page_text(const char* japanese)
{
    static std::string shown;
    shown = CodeTexts::shown(japanese);
    return shown.c_str();
}

// Opens the file at `path` the way the game opens its save (which checks it whole) and closes
// it again, which also folds its journal into it: "" when it is a sound save of this game, else
// the reason. The page checks an imported file and makes the exported one with it.
EMSCRIPTEN_KEEPALIVE const char* yugemi_check_save(const char* path)
{
    static std::string error;
    error.clear();
    auto store = engine::KeyValueStore::open(path, error);
    if (store && error.empty()) return "";
    if (error.empty()) error = std::string(path) + ": cannot be read";
    return error.c_str();
}

}  // extern "C"

int main()
{
    browser_save::install();
    std::string error;
    auto store = engine::KeyValueStore::open(browser_save::kSavePath, error);
    if (!store) {
        pageStopped(CodeTexts::shown("セーブデータを開けないため、ゲームを始められません。").c_str(), error.c_str());
        return 1;
    }
    engine::KeyValueStore::install(std::move(store));
    // A first start follows the browser's languages, as the desktop's follows its locale.
    char* languages = browserLanguages();
    Language::setDesktopLanguage(Language::fromBrowserLanguages(splitLines(languages ? languages : "")));
    std::free(languages);
    // The save notice speaks of the browser's storage, not of a disk and a file's path.
    SaveErrorLayer::setStorage(SaveErrorLayer::Storage::Browser);
    NativeInterface::installActivity(std::make_shared<WebActivity>());

    engine::Director& director = engine::Director::instance();
    director.files().setRoots({kResourceRoot});
    director.files().setSearchPaths({"iphonehd", "particle"});
    director.files().setWritableFolder(kSaveFolder);

    engine::DesktopWindow::Options options;
    options.title = kDisplayName;
    options.hiddenIsBackground = true;
    // Our own renderer draws the frame in memory and the page's canvas takes what changed.
    options.presenter = [](SDL_Window*) { return std::make_unique<CanvasPresenter>(); };
    int code = 1;
    {
        GameApplication app;
        engine::DesktopWindow window;
        code = window.run(app, options);
        engine::Director::reset();
    }
    GameApplication::resetGameState();
    NativeInterface::installActivity(nullptr);
    engine::KeyValueStore::install(nullptr);
    // In the language the game was played in.
    pageStopped(CodeTexts::shown("ゲームを終了しました。").c_str(),
                CodeTexts::shown("もう一度遊ぶには、ページを読み込み直してください。").c_str());
    return code;
}
