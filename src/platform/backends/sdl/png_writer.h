#pragma once

#include <optional>
#include <string>

#include "platform/draw/draw_list.h"

namespace spellspin::platform {
class Engine;
class Log;
}  // namespace spellspin::platform

namespace spellspin::platform::sdl {

class FontSet;

// Paints a draw list into a PNG of the list's canvas size with SDL's software
// renderer, without a window. The reason when it cannot.
std::optional<std::string> PaintToPng(const draw::DrawList& list, int width, int height, FontSet& fonts,
                                      const std::string& artDir, Log& log, const std::string& file);

// The engine's current frame as a PNG of the display's size, or of
// width x height when given (of the same orientation: turning the window
// moves objects, which takes a frame). Works with or without a window.
std::optional<std::string> RenderPng(Engine& engine, const std::string& file, std::optional<int> width = {},
                                     std::optional<int> height = {});

}  // namespace spellspin::platform::sdl
