// The scene graph's note of a changed picture: every setter that alters what is drawn notes
// one, a setter given the value already there notes none, and an action notes changes only
// while it moves something.
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"
#include "engine/action/Actions.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

using PictureChangeTest = SceneFixture;

// The changes are stored and run later, possibly more than once, so each has to set a fixed value
// if its repeat is to count as no change.
struct Case {
    const char* what;
    std::function<void()> change;
};

// Reads the counter shared by all nodes around each change and asks only whether it moved: a
// setter may note several changes at once. Nothing else may alter a node in between.
void expectEachNotes(const std::vector<Case>& cases, bool notes)
{
    for (const Case& c : cases) {
        uint64_t before = Node::pictureChanges();
        c.change();
        EXPECT_EQ(Node::pictureChanges() != before, notes) << c.what;
    }
}

TEST_F(PictureChangeTest, WhatAltersThePictureNotesAChangeAndTheSameValueAgainDoesNot)
{
    Ptr<Node> parent = Node::create();
    Ptr<Sprite> sprite = Sprite::create();
    // The later text is also one Japanese character, so the change must be noted even if the
    // label's size stays the same.
    Ptr<Label> label = Label::create("あ", "ttf_fonts/MiuraLinerMidashi.ttf", 10);
    Ptr<ProgressBar> bar = ProgressBar::create(Sprite::create());
    Ptr<DrawNode> dots = DrawNode::create();
    parent->addChild(sprite);
    // Each a change the first time; the same again notes nothing.
    const std::vector<Case> changes = {
        {"position", [&] { sprite->setPosition(3, 4); }},
        {"anchor",
         [&] {
             sprite->setAnchorPoint({0, 1});
         }},
        {"size",
         [&] {
             sprite->setContentSize({5, 6});
         }},
        {"scale", [&] { sprite->setScale(2); }},
        {"scale x", [&] { label->setScaleX(3); }},
        {"rotation", [&] { sprite->setRotation(30); }},
        {"hidden", [&] { sprite->setVisible(false); }},
        {"opacity", [&] { sprite->setOpacity(128); }},
        {"tint",
         [&] {
             sprite->setColor({166, 166, 166});
         }},
        {"flip", [&] { sprite->setFlipX(true); }},
        {"additive", [&] { sprite->setAdditive(true); }},
        {"text", [&] { label->setString("い"); }},
        {"alignment", [&] { label->setHorizontalAlignment(TextAlignment::Center); }},
        {"progress", [&] { bar->setPercentage(40); }},
    };
    // The sprite is hidden partway through, so the cases after it also check that changes to a
    // hidden node are noted.
    expectEachNotes(changes, true);
    // Relies on the pass above having left every value in place.
    expectEachNotes(changes, false);
    // Kept apart from the list above because repeating them need not be idle: adding a new child
    // is a change every time. The dot comes before the clearing, which needs something to clear.
    expectEachNotes({{"z order", [&] { sprite->setZOrder(2); }},
                     {"a child added", [&] { parent->addChild(Node::create()); }},
                     {"a child removed", [&] { parent->removeChild(sprite.get()); }},
                     {"a dot drawn",
                      [&] {
                          dots->drawDot({0, 0}, 2, {255, 0, 0, 255});
                      }},
                     {"the dots cleared", [&] { dots->clear(); }}},
                    true);
    expectEachNotes({{"the cleared dots cleared again", [&] { dots->clear(); }}}, false);
}

TEST_F(PictureChangeTest, AnActionNotesChangesWhileItMovesAndNoneOnceItStands)
{
    Ptr<Node> node = Node::create();
    // The node is in no scene, so the test enters and leaves it by hand.
    node->onEnter();
    node->runAction(MoveBy::create(0.5f, {10, 0}));
    uint64_t before = Node::pictureChanges();
    frames(6);
    EXPECT_NE(Node::pictureChanges(), before) << "moving";
    frames(12);
    // Read afresh after eighteen frames, which must outlast the half-second move, its last step
    // included.
    before = Node::pictureChanges();
    frames(12);
    EXPECT_EQ(Node::pictureChanges(), before) << "done moving";
    node->onExit();
}

}  // namespace
