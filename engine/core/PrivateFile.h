#pragma once

#include <functional>
#include <string>

namespace engine {

// Files and folders the game makes for its player. They are readable by their owner only
// (files 0600, folders 0700), and a file is never written through a symbolic link at its own
// name: whoever can plant a link beside the save (a save kept in a shared folder) cannot make
// the game overwrite or append to a file of the link's choosing.
namespace PrivateFile {

enum class Mode {
    kReplace,   // an existing file is emptied, a missing one created
    kAppend,    // writes go to the end of an existing file, or to a new one
    kCreateNew  // the file must not exist yet
};

// Opens `path` for writing. An existing plain file is opened where it is; a missing one is
// created exclusively (0600); a link, a folder, a pipe or a device is refused. The descriptor,
// or -1 with `error` saying why (the reason alone: callers name the file).
int openForWriting(const std::string& path, Mode mode, std::string& error);
// Opens an existing plain file for reading, refusing a link at its name; -1 with `error`.
int openForReading(const std::string& path, std::string& error);

// The whole of `bytes` written to `path`; false with `error` naming the file.
bool write(const std::string& path, const std::string& bytes, Mode mode, std::string& error);
// Writes `bytes` to a new file beside `path` (its name with ".new") and renames it over
// `path`, so a reader sees the old file or the new one, never half of one. A link at either
// name is replaced as a name, its target never touched. False with `error` naming the file.
bool replace(const std::string& path, const std::string& bytes, std::string& error);
// The same with content written by `writeContent` to the new file's descriptor (which it must
// not close); it returns false when the writing failed.
bool replace(const std::string& path, const std::function<bool(int fd)>& writeContent, std::string& error);

// Makes `folder` and each missing folder above it (0700); true when it is there afterwards,
// else false with `error` naming the folder.
bool makeFolders(const std::string& folder, std::string& error);
// The same for a folder the game keeps its own files in: one that is a link is refused.
bool makeOwnFolder(const std::string& folder, std::string& error);

}  // namespace PrivateFile

}  // namespace engine
