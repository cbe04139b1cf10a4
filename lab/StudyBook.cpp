/*
 * Plays the opening of the book in two timed steps, working on children of the lab that it looks
 * up by tag each time and skips when missing. The first step locks the book, darkens the veil and
 * schedules the second, which swaps the pictures and branches on the outcome. Only a success
 * unlocks the book again and lifts the veil.
 */
#include "lab/StudyBook.h"

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "lab/StudyNote.h"

using engine::Node;
using engine::Ptr;
namespace Tags = StudyMainLayerTags;

namespace {
// Shares of the lab's size: on a 640 by 960 lab the two bursts sit at x 256 and 384, both at y
// 1152, beyond the lab's own height.
constexpr float kConfettiX[] = {0.4f, 0.6f};
constexpr float kConfettiY = 1.2f;

// Each state gets a sprite of its own. The disabled picture matters too, since a miss leaves the
// book disabled.
void setPictures(engine::MenuItemSprite* item, const char* name)
{
    if (!item) return;
    item->setNormalImage(engine::Sprite::createWithFrameName(name));
    item->setSelectedImage(engine::Sprite::createWithFrameName(name));
    item->setDisabledImage(engine::Sprite::createWithFrameName(name));
}

void fade(Node* veil, bool in)
{
    if (!veil) return;
    // A fade still running would go on changing the opacity against the new one.
    veil->stopAllActions();
    if (in)
        veil->runAction(engine::FadeIn::create(StudyBook::kVeilSeconds));
    else
        veil->runAction(engine::FadeOut::create(StudyBook::kVeilSeconds));
}
}  // namespace

Node* StudyBook::button(int tag) const
{
    Node* menu = lab_.getChildByTag(Tags::kMenu);
    return menu ? menu->getChildByTag(tag) : nullptr;
}

void StudyBook::open(bool success, int no)
{
    if (auto* book = dynamic_cast<engine::MenuItem*>(button(Tags::kBookButton))) book->setEnabled(false);
    fade(lab_.getChildByTag(Tags::kVeil), true);
    lab_.removeChildByTag(Tags::kBookParticle);
    if (Ptr<engine::ParticleSystem> glow = engine::ParticleSystem::create("particle_bookBack.plist")) {
        glow->setAutoRemoveOnFinish(true);
        glow->setPosition(lab_.contentSize().width / 2, lab_.contentSize().height / 2);
        lab_.addChild(glow, Tags::kBookParticle, Tags::kBookParticle);
    }
    // The outcome travels in the lambda because touchedBook has already cleared a missed research
    // from the store by now.
    lab_.scheduleOnce([this, success, no](float) { reveal(success, no); }, kRevealDelay, kRevealKey);
}

void StudyBook::reveal(bool success, int no)
{
    auto* book = dynamic_cast<engine::MenuItemSprite*>(button(Tags::kBookButton));
    if (!success) {
        setPictures(book, "study_book_mis.png");
        CommonFunction::myEffectPlayWithFile("SE_Miss.mp3");
        if (Node* order = button(Tags::kOrderButton)) order->setVisible(true);
        StudyNote::showMiss(lab_, no);
        return;
    }
    const engine::Size win = lab_.contentSize();
    const int tags[] = {Tags::kConfettiLeft, Tags::kConfettiRight};
    const char* files[] = {"particle_Kamifubuki7L.plist", "particle_Kamifubuki7R.plist"};
    for (int k = 0; k < 2; ++k) {
        lab_.removeChildByTag(tags[k]);
        if (Ptr<engine::ParticleSystem> confetti = engine::ParticleSystem::create(files[k])) {
            confetti->setPosition(win.width * kConfettiX[k], win.height * kConfettiY);
            lab_.addChild(confetti, tags[k], tags[k]);
        }
    }
    fade(lab_.getChildByTag(Tags::kVeil), false);
    if (book) {
        setPictures(book, "study_book_success.png");
        StudyMainLayer* lab = &lab_;
        // From here a tap on the book receives the recipe instead of opening the book again.
        book->setCallback([lab](Node* s) { lab->touchedReceive(s); });
        book->setEnabled(true);
    }
    CommonFunction::myEffectPlayWithFile("SE_Success.mp3");
    if (Node* receive = button(Tags::kReceiveButton)) receive->setVisible(true);
}
