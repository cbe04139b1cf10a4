#pragma once

#include <functional>

#include "engine/core/RefCounted.h"

namespace engine {
class Node;
}

// Builds the screens the shell hosts, by the shell's child tag (GameLayer's kTag...Layer): the
// four tab screens (shop, lab, recipe book, rewards) and the two lists of the task menu (how to
// play, objectives). Each returns null for a tag that names none of its screens; the shell then
// leaves the place empty. Screens are built fresh from the save store on every call.
namespace TabScreenFactory {

engine::Ptr<engine::Node> createTabScreen(int tag);
engine::Ptr<engine::Node> createTaskList(int tag);

// Whether the lab screen has a recipe book open inside its main screen (the top bar then
// keeps only the task button).
bool labShowsRecipeBook(engine::Node* lab);

// Tests replace the builders with their own (null restores the real ones): `tabs` for the tab
// screens, `lists` for the task menu's lists. Each gets the shell's child tag and may return null.
using Builder = std::function<engine::Ptr<engine::Node>(int tag)>;
void setBuilderForTests(Builder tabs, Builder lists = nullptr);

}  // namespace TabScreenFactory
