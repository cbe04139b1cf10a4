/*
 * Covers a scene change with a black veil whose opacity follows the elapsed time. onEnter() also
 * enters the incoming scene, but exiting the outgoing one and cleaning up are left to the
 * Director, which watches isFinished().
 */
#include "engine/runtime/FadeTransition.h"

#include "engine/runtime/Director.h"

namespace engine {

Ptr<FadeTransition> FadeTransition::create(float seconds, const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing)
{
    return makeObject<FadeTransition>(seconds, incoming, outgoing);
}

bool FadeTransition::init(float seconds, const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing)
{
    if (!incoming) return false;
    Scene::init();
    duration_ = seconds;
    in_ = incoming;
    out_ = outgoing;
    veil_ = ColorLayer::create({0, 0, 0, 0});
    return veil_ != nullptr;
}

void FadeTransition::onEnter()
{
    Scene::onEnter();
    Director::instance().touchDispatcher().setEnabled(false);
    // The incoming scene joins the stage at once, as the game expects its layers to start then.
    in_->onEnter();
    scheduleUpdate();
}

void FadeTransition::onExit()
{
    Scene::onExit();
    Director::instance().touchDispatcher().setEnabled(true);
}

void FadeTransition::update(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    notePictureChange();
    float half = duration_ / 2;
    // Rises to 1 at the middle and falls back: over 1 second, 0.25 and 0.75 both give 0.5, an
    // opacity of 128. A last step past the end goes negative and is clamped to 0.
    float alpha = elapsed_ < half ? elapsed_ / half : 1.0f - (elapsed_ - half) / half;
    if (alpha < 0) alpha = 0;
    if (alpha > 1) alpha = 1;
    veil_->setOpacity(static_cast<uint8_t>(alpha * 255.0f + 0.5f));
    if (elapsed_ >= duration_) {
        finished_ = true;
        unscheduleUpdate();
    }
}

void FadeTransition::visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state)
{
    // The scenes swap at the midpoint, where the veil is darkest.
    Scene* shown = elapsed_ < duration_ / 2 ? out_.get() : in_.get();
    if (shown) shown->visit(canvas, parentWorld, state);
    veil_->visit(canvas, parentWorld, state);
}

}  // namespace engine
