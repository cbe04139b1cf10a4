#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/WindowLayout.h"

// The window's size, position and fullscreen state between runs, kept as a short text file in
// the data folder (never in the save store, which holds only the game's progress):
//
//   x=120
//   y=40
//   width=640
//   height=960
//   fullscreen=false
//
// A file that is damaged, foreign or incomplete is ignored as a whole (the window opens at its
// default place) and is replaced when the window closes.
class WindowGeometryFile {
public:
    static constexpr const char* kFileName = "window.conf";

    explicit WindowGeometryFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The remembered placement; nothing (with `problem` saying why, empty for an absent file)
    // when there is none worth using.
    std::optional<engine::WindowPlacement> read(std::string& problem) const;
    // Writes through a temporary file renamed over the old one, so a kill mid-write leaves the
    // old file or the new one, never half of either. False when it could not be written.
    bool write(const engine::WindowPlacement& placement) const;

    // Moves a file kept at an older place (beside the save) to this one, once: only when this one
    // does not exist yet. True when it moved; a failure leaves the old file where it was.
    bool takeOver(const std::filesystem::path& older, std::string& problem) const;

    static std::optional<engine::WindowPlacement> parse(const std::string& text, std::string& problem);
    static std::string format(const engine::WindowPlacement& placement);

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
};
