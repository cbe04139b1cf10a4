#pragma once

// What the lab lends the layers below it, registered once at start-up: the item card that the
// shop's tiles and the recommended rows open, and the recipe present of the set builder's tutorial.
namespace LabHooks {

void install();

}  // namespace LabHooks
