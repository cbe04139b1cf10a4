#include "lab/StudyNote.h"

#include <string>

#include "catalogue/CodeTexts.h"
#include "common/GameConstants.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/TutorialStore.h"

using engine::Node;
using engine::Ptr;
using engine::Size;
namespace Tags = StudyMainLayerTags;

namespace {

const char* const kPanel = "study_note.png";
const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr float kTextSize = 14;
constexpr float kInset = 10;  // the text's distance from the panel's edge
constexpr float kGap = 8;     // between the note and the order button under it
constexpr engine::Color3 kInk{70, 35, 10};

void show(StudyMainLayer& lab, const std::string& text)
{
    StudyNote::hide(lab);
    Ptr<engine::Sprite> panel = engine::Sprite::createWithFrameName(kPanel);
    if (!panel) return;
    const Size s = panel->contentSize();
    float bottom = lab.contentSize().height / 3;
    // Above the order button's place on the floor, whether it shows yet or not.
    Node* menu = lab.getChildByTag(Tags::kMenu);
    if (Node* order = menu ? menu->getChildByTag(Tags::kOrderButton) : nullptr)
        bottom = order->boundingBox().maxY() + kGap;
    panel->setPosition(lab.contentSize().width / 2, bottom + s.height / 2);
    if (Ptr<engine::Label> label =
            engine::Label::create(text, kFont, kTextSize, Size{s.width - 2 * kInset, s.height - kInset},
                                  engine::TextAlignment::Center, engine::VerticalTextAlignment::Center)) {
        label->setColor(kInk);
        label->setPosition(s.width / 2, s.height / 2);
        panel->addChild(label);
    }
    lab.addChild(panel, Tags::kNote, Tags::kNote);
}

}  // namespace

namespace StudyNote {

void showIdle(StudyMainLayer& lab)
{
    show(lab, CodeTexts::shown("「レシピ依頼」から\n研究するレシピを選ぼう"));
}

void showFinished(StudyMainLayer& lab)
{
    show(lab, CodeTexts::shown("研究が終わったよ\nレシピ本をタップして結果を見よう"));
}

void showMiss(StudyMainLayer& lab, int no)
{
    // Investing is advised only once the lab's investment is open to the player.
    if (PrivateUserDefault::getFunctionStudyInvest() == PrivateUserDefault::kUnlocked)
        show(lab,
             CodeTexts::format(
                 "No.%03dのレシピ研究は失敗…\n「投資」すると成功しやすくなるよ\nもう一度「レシピ依頼」してみよう", no));
    else
        show(lab, CodeTexts::format("No.%03dのレシピ研究は失敗…\nもう一度「レシピ依頼」してみよう", no));
}

void hide(StudyMainLayer& lab)
{
    lab.removeChildByTag(Tags::kNote);
}

}  // namespace StudyNote
