/*
 * Keeps the stack of scenes and moves the program on by one frame at a time. A scene being brought
 * in by a fade takes the top of the stack at once, while transition_ is drawn in its place and
 * holds the old one until finishTransition(). A scene gets onEnter() before
 * onEnterTransitionDidFinish(), and one leaving for good gets onExit() before cleanup(). The
 * single instance is made on first use, and again after reset().
 */
#include "engine/runtime/Director.h"

#include "engine/runtime/FadeTransition.h"
#include "engine/store/StoreTransaction.h"

namespace engine {

namespace {
Director*& slot()
{
    static Director* d = nullptr;
    return d;
}
}  // namespace

Director::Director() : clock_(std::make_shared<SystemWallClock>()), random_(std::make_shared<RandomSource>()) {}

Director& Director::instance()
{
    if (!slot()) slot() = new Director();
    return *slot();
}

void Director::reset()
{
    Director* d = slot();
    if (!d) return;
    // Take the scenes off the stage first so their exit handlers still find the services.
    Ptr<Scene> transition = d->transition_;
    // Iterating a copy keeps the loop valid if an exit handler changes the director's stack.
    auto stack = d->stack_;
    if (transition) {
        FadeTransition* t = static_cast<FadeTransition*>(transition.get());
        if (t->isRunning()) t->onExit();
        if (t->incoming()->isRunning()) t->incoming()->onExit();
        t->incoming()->cleanup();
        if (t->outgoing()) {
            if (t->outgoing()->isRunning()) t->outgoing()->onExit();
            t->outgoing()->cleanup();
        }
        t->cleanup();
    }
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isRunning()) (*it)->onExit();
        (*it)->cleanup();
    }
    d->transition_.reset();
    d->next_.reset();
    d->stack_.clear();
    stack.clear();
    transition.reset();
    d->touches_.clear();
    d->actions_.removeAll();
    d->scheduler_.clear();
    slot() = nullptr;
    delete d;
}

void Director::runWithScene(const Ptr<Scene>& scene)
{
    if (!scene || !stack_.empty()) return;
    Node::notePictureChange();
    stack_.push_back(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds)
{
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    Node::notePictureChange();
    // A fade still under way is completed first, so its outgoing scene gets its exit and cleanup
    // before transition_ is overwritten.
    if (transition_) finishTransition();
    Ptr<Scene> old = stack_.back();
    if (fadeSeconds > 0) {
        transition_ = FadeTransition::create(fadeSeconds, scene, old);
        // The new scene is on top before the fade enters it, so runningScene() already returns it
        // inside its onEnter().
        stack_.back() = scene;
        transition_->onEnter();
        return;
    }
    stack_.back() = scene;
    old->onExit();
    old->cleanup();
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::pushScene(const Ptr<Scene>& scene)
{
    if (!scene) return;
    Node::notePictureChange();
    // No cleanup() here: the covered scene stays on the stack and is entered again by popScene().
    if (!stack_.empty()) stack_.back()->onExit();
    stack_.push_back(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::popScene()
{
    if (stack_.size() < 2) return;
    Node::notePictureChange();
    Ptr<Scene> top = stack_.back();
    stack_.pop_back();
    top->onExit();
    top->cleanup();
    stack_.back()->onEnter();
    stack_.back()->onEnterTransitionDidFinish();
}

Scene* Director::runningScene() const
{
    return stack_.empty() ? nullptr : stack_.back().get();
}

Node* Director::sceneToDraw() const
{
    if (transition_) return transition_.get();
    return runningScene();
}

bool Director::isInTransition() const
{
    return transition_ != nullptr;
}

void Director::end()
{
    ended_ = true;
}

void Director::finishTransition()
{
    Ptr<Scene> t = transition_;
    // Cleared before the handlers run, so they see no transition and can start another; `t` keeps
    // this fade alive.
    transition_.reset();
    Node::notePictureChange();
    auto* fade = static_cast<FadeTransition*>(t.get());
    if (Scene* out = fade->outgoing()) {
        if (out->isRunning()) out->onExit();
        out->cleanup();
    }
    t->onExit();
    t->cleanup();
    fade->incoming()->onEnterTransitionDidFinish();
}

void Director::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(task));
}

void Director::drawFrame(float dt)
{
    // Everything this frame writes is committed together, durably, before it is drawn.
    StoreTransaction frame;
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Swapping under the lock and running outside it lets a task call post() without deadlock;
        // what it posts waits for the next frame.
        tasks.swap(posted_);
    }
    for (auto& t : tasks) t();
    if (!paused_) scheduler_.update(dt);
    // Checked after the scheduler so that a fade reaching its end in this update finishes in the
    // same frame.
    if (transition_ && static_cast<FadeTransition*>(transition_.get())->isFinished()) finishTransition();
    ++frames_;
}

void Director::setFrameSize(float w, float h)
{
    if (!(frameSize_ == Size{w, h})) Node::notePictureChange();
    frameSize_ = {w, h};
}

void Director::setDesignResolution(float width, float height)
{
    design_ = {width, height};
}

Size Director::visibleSize() const
{
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return design_;
    // Width sets the scale: a 640 by 1136 frame with a 320 by 480 design gives scale 2 and a
    // visible size of 320 by 568.
    float scale = frameSize_.width / design_.width;
    return {design_.width, frameSize_.height / scale};
}

float Director::pointsToPixels() const
{
    return design_.width > 0 ? frameSize_.width / design_.width : 1.0f;
}

}  // namespace engine
