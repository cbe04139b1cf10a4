#pragma once

class HelloWorld;

// Every hook and listener by which a lower layer of the game reaches a higher one, installed
// in one place at start and cleared at exit. What each save-store write sets off once these are
// installed is listed in save/StoreListeners.h.
namespace GameWiring {

// At launch, before the first scene: what the title already needs.
void installAtLaunch();
// When the main game scene is built: its registration, the catalogue and the listeners that
// reach the main scene.
void installMainScene(HelloWorld& main);
// When the main game scene goes.
void clearMainScene(HelloWorld& main);
// At exit, or before a restart on the same store: clears what the two above installed.
void clearAll();

}  // namespace GameWiring
