#pragma once

#include "tests/support/GameSession.h"

// The main-scene scenarios run the shared headless game session.
using MainSceneFixture = GameSession;
