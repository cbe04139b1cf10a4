/*
 * One-shot actions that do their whole work in execute(), either calling a stored function or
 * changing the target node. Those that change the node do nothing without a target, while the
 * call-backs run regardless.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Ptr<CallFunc> CallFunc::create(std::function<void()> fn)
{
    return makeObject<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn)
{
    fn_ = std::move(fn);
    return true;
}

void CallFunc::execute()
{
    // The call may stop this action and drop the last reference to it; keep it alive meanwhile.
    Ptr<CallFunc> keep(this);
    if (fn_) fn_();
}

Ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn)
{
    return makeObject<CallFuncN>(std::move(fn));
}

bool CallFuncN::init(std::function<void(Node*)> fn)
{
    fn_ = std::move(fn);
    return true;
}

void CallFuncN::execute()
{
    Ptr<CallFuncN> keep(this);
    // The function may also remove the node, so it is held until the call returns. Without a
    // target the function receives null.
    Ptr<Node> node(target_);
    if (fn_) fn_(node.get());
}

void Show::execute()
{
    if (target_) target_->setVisible(true);
}

void Hide::execute()
{
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::execute()
{
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::execute()
{
    if (target_) target_->setPosition(position_);
}

void RemoveSelf::execute()
{
    if (!target_) return;
    // Leaving the parent may drop the last reference to the node, so it is held until the removal
    // has returned.
    Ptr<Node> node(target_);
    node->removeFromParent(cleanup_);
}

}  // namespace engine
