#pragma once

#include <cstdint>

#include "platform/device/display.h"

namespace spellspin::platform::draw {

// A rectangle from its top-left corner, y growing downwards.
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Box&) const = default;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
    bool Contains(float x, float y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    Box Intersect(const Box& other) const;
    // The smallest box holding both.
    Box Hull(const Box& other) const;
};

// The reference canvas the layouts are written for (1080 x 1920 when the
// window is portrait, 1920 x 1080 when it is landscape), fitted whole into the
// window's safe area at one scale and centred, so nothing is cut off or lies
// under a notch on any screen shape. Art that bleeds (the backdrop, the
// header and footer bands) reaches past it to the window's edges.
struct Canvas {
    static constexpr float kShortSide = 1080.0f;
    static constexpr float kLongSide = 1920.0f;

    float width = kShortSide;
    float height = kLongSide;
    float scale = 1.0f;    // window pixels per canvas pixel
    float offsetX = 0.0f;  // where the canvas starts in the window
    float offsetY = 0.0f;
    float windowWidth = kShortSide;  // the whole window, in window pixels
    float windowHeight = kLongSide;

    static Canvas For(const Display& display);
    bool operator==(const Canvas&) const = default;

    Box ToWindow(const Box& box) const {
        return {WindowX(box.left), WindowY(box.top), box.width * scale, box.height * scale};
    }
    // A window point in canvas pixels.
    float CanvasX(float windowX) const { return (windowX - offsetX) / scale; }
    float CanvasY(float windowY) const { return (windowY - offsetY) / scale; }
    float WindowX(float canvasX) const { return offsetX + canvasX * scale; }
    float WindowY(float canvasY) const { return offsetY + canvasY * scale; }
    Box bounds() const { return {0.0f, 0.0f, width, height}; }
    // The whole window, in canvas pixels: it starts left of and above the
    // canvas wherever the window is wider or taller.
    Box WindowBounds() const { return {CanvasX(0.0f), CanvasY(0.0f), windowWidth / scale, windowHeight / scale}; }
    // What art that bleeds fills: each edge of `box` that lies on the
    // canvas's edge, or past it, moves out to the window's edge.
    Box Bled(const Box& box) const;
};

}  // namespace spellspin::platform::draw
