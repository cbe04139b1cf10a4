#pragma once

#include <functional>

#include "engine/scene/MenuItem.h"

// A dialog's OK or cancel handler: a member function of the dialog's target, called with the
// dialog node. An empty function means "not given".
using AlertHandler = engine::MenuItem::Callback;

// Binds a member function of `target` as a dialog handler.
template <class T>
AlertHandler alertHandler(T* target, void (T::*handler)(engine::Node*))
{
    return [target, handler](engine::Node* sender) { (target->*handler)(sender); };
}
