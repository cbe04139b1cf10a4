#pragma once

#include <string>

// The save file in a browser. The game's SQLite file lives in the page's memory file system;
// every time SQLite makes it durable (a sync of the save or its journal), the file and its
// journal are written, together and as one transaction, to the browser's storage (IndexedDB),
// and the sync returns only once the browser has them. So a commit the game counts as saved is
// in the browser's storage before the frame that shows it, as on the desktop's disk, and a
// failed write (storage full or refused) fails the commit, which the game shows as its save
// notice. The page reads the stored copy back into the file system before the game starts.
namespace browser_save {

// Where the page puts the save file (kept in step with the page's loader).
inline constexpr const char* kSavePath = "/save/save.db";

// Makes SQLite's default file layer the one that writes the save through to the browser's
// storage. Call before the first database is opened.
void install();

}  // namespace browser_save
