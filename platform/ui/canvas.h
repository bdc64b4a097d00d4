#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/scene_revision.h"

namespace platform {

class Graphic;
class RectTransform;

// Coordinates of the widget model
// --------------------------------
// Screen positions are pixels of the window with the origin at its bottom-left corner, x to the
// right and y UP (the input layer flips SDL's top-left mouse coordinates: y = height - sdlY).
// A root canvas places its RectTransform so that world space IS screen pixels: its rect covers
// the screen, its local scale is the scale factor, and canvas units x scaleFactor = pixels.
// Root canvases are expected at the root of the world or under untransformed objects.
//
// Draw order (and so which widget is on top for the pointer): root canvases by sortingOrder
// (equal orders by creation), a nested canvas with overrideSorting as a layer of its own; inside
// a layer the hierarchy depth-first, parents before children, later siblings on top.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        SceneRevision::Bump();
    }
    // For a nested canvas: draw in its own layer by its sortingOrder.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) {
        overrideSorting_ = value;
        SceneRevision::Bump();
    }

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* rootCanvas();
    // Of the root canvas; 1 until a scaler sets it.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    // Screen size in pixels, shared by every canvas; setting it re-fits the root canvases and
    // their scalers at once. The frame loop sets it from the window (or --window when headless).
    static void SetScreenSize(glm::vec2 pixels);
    static glm::vec2 ScreenSize() { return screenSize_; }

    // Every active, enabled graphic under the active root canvases, back to front.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // Active root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesInOrder();

    // Places this root canvas's RectTransform over the screen (see above).
    void Refit();

    void Awake() override;
    void OnEnable() override;

private:
    static glm::vec2 screenSize_;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

// Sets its canvas's scale factor: a constant factor, or a factor that fits a reference
// resolution to the screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0: match the width, 1: match the height, between: a blend in log space.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPixelSize uses this factor directly.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // The factor for a screen in a mode (pure; what Apply uses).
    static float ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode,
                                    float match);

    // Recomputes and hands the factor to the canvas on this object.
    void Apply();

    void Awake() override;
    void OnEnable() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace platform
