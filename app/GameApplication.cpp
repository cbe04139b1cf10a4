#include "app/GameApplication.h"

#include <iterator>

#include "app/GameWiring.h"
#include "app/LanguageFaces.h"
#include "app/LanguagePictures.h"
#include "app/SaveGuard.h"
#include "app/TitleLayer.h"
#include "app/WaitedEvents.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/DataCheck.h"
#include "catalogue/Language.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "save/SettingsStore.h"
#include "tutorial/TutorialEnglish.h"

const char* const GameApplication::kMusic[2] = {"BGM_InGame.mp3", "BGM_Title.mp3"};

const char* const GameApplication::kEffects[11] = {
    "SE_Button_1.mp3", "SE_Button_2.mp3", "SE_Button_3.mp3", "SE_Button_4.mp3", "SE_Button_5.mp3", "SE_LevelUp.mp3",
    "SE_Money.mp3",    "SE_Recipe.mp3",   "SE_Register.mp3", "SE_Smoke.mp3",    "SE_Success.mp3",
};

const char* const GameApplication::kSheets[13] = {
    "main_gameimage_btn.plist",
    "main_gameimage_shop1.plist",
    "main_gameimage_study.plist",
    "main_gameimage_sozai_o.plist",
    "main_gameimage_guest.plist",
    "loading_gameimage.plist",
    "alertviewimage.plist",
    "main_gameimage_temp1.plist",
    "main_gameimage_temp2.plist",
    "main_gameimage_temp3.plist",
    "main_gameimage_temp8.plist",
    "main_gameimage_temp9.plist",
    "main_gameimage_sozai_card.plist",
};

namespace {
constexpr double kFrameInterval = 1.0 / 24.0;
constexpr float kPortraitWidth = 320, kPortraitHeight = 480;

// Whether the main game scene is up (the title is the only other scene).
bool mainSceneShowing()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return false;
    for (const auto& child : scene->children())
        if (child->kind() == "HelloWorld") return true;
    return false;
}

void storeNow()
{
    PrivateUserDefault::setPreviousTime(engine::Director::instance().wallClock().now());
}
}  // namespace

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(kFrameInterval);
    engine::Size frame = director.frameSize();
    bool portrait = frame.width < frame.height;
    float designW = portrait ? kPortraitWidth : kPortraitHeight;
    float designH = portrait ? kPortraitHeight : kPortraitWidth;
    director.files().setSearchPaths({"iphonehd", "particle"});
    director.setContentScaleFactor((portrait ? 960.0f : 640.0f) / designH);
    director.setDesignResolution(designW, designH);

    // A broken table would crash a screen later; refuse to start and say what is wrong.
    std::vector<std::string> problems = checkGameData(director.files());
    for (const auto& p : TutorialScript::linesWithoutEnglish(CodeTexts::englishTexts())) problems.push_back(p);
    for (const auto& p : CodeTexts::missingEnglish(CodeTexts::all(), CodeTexts::englishTexts())) problems.push_back(p);
    for (const auto& p : problems) engine::logLine("data", p);
    if (!problems.empty()) return false;
    // Before any text is read: the tables and the title are shown in it.
    Language::chooseAtLaunch();
    LanguageFaces::apply();
    LanguagePictures::apply();

    // The sheets first: the notice that the game cannot save may be the first thing shown.
    for (const char* sheet : kSheets) engine::SpriteFrameCache::shared().addSheet(sheet);
    GameWiring::installAtLaunch();
    SaveGuard::startWhenThereIsRoom([] {
        engine::Director& d = engine::Director::instance();
        if (d.runningScene())
            d.replaceScene(TitleLayer::scene());
        else
            d.runWithScene(TitleLayer::scene());
    });

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    for (const char* music : kMusic) audio.preloadMusic(music);
    // Decoding the effects takes longer than drawing the title: they are decoded one a frame
    // once the title is on the screen (an effect played before its turn decodes itself).
    director.post([] { preloadEffectsFrom(0); });
    return true;
}

void GameApplication::preloadEffectsFrom(size_t index)
{
    if (index >= std::size(kEffects)) return;
    engine::AudioEngine::shared().preloadEffect(kEffects[index]);
    engine::Director::instance().post([index] { preloadEffectsFrom(index + 1); });
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director& director = engine::Director::instance();
    if (!mainSceneShowing()) director.pause();
    director.stopAnimation();
    engine::AudioEngine::shared().pauseMusic();
    storeNow();
    WaitedEvents::shared().enterBackground(director.wallClock().now());
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director& director = engine::Director::instance();
    // The notice that the game cannot save keeps it paused until a retry works.
    if (!SaveGuard::isHolding()) director.resume();
    director.startAnimation();
    if (PrivateUserDefault::getSound()) engine::AudioEngine::shared().resumeMusic();
    WaitedEvents::shared().enterForeground();
}

void GameApplication::applicationWillResignActive()
{
    storeNow();
    WaitedEvents::shared().setLookedAt(false);
}

void GameApplication::applicationDidBecomeActive()
{
    WaitedEvents::shared().setLookedAt(true);
}
void GameApplication::applicationWillTerminate()
{
    storeNow();
}

void GameApplication::resetGameState()
{
    GameWiring::clearAll();
}
