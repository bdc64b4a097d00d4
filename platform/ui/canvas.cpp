/*
 * Tracks canvases in a process-wide registry and uses it to place root canvases on the screen and
 * to work out the order in which graphics are drawn. Size flows from the shared screen size
 * through a scaler's factor into SetScaleFactor, which ends in Refit for a root. Draw order is
 * rebuilt on request: the hierarchy is walked into layers, the layers are sorted and then
 * flattened back to front. Pointer hit testing reads that same list from its far end.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/graphic.h"

namespace platform {

glm::vec2 Canvas::screenSize_{1080.0f, 1920.0f};

namespace {

// Every canvas in memory, in creation order, so that finding the canvases (at every pointer
// event and every draw) walks canvases, not every component of the world. Never destroyed: a
// canvas may go after the program's statics.
std::vector<Canvas*>& Canvases() {
    static auto* all = new std::vector<Canvas*>();
    return *all;
}

// The canvases that are alive, active and enabled, in creation order.
std::vector<Canvas*> LiveCanvases() {
    // The registry also holds disabled canvases and ones on their way out, so the filter runs
    // afresh on every call.
    std::vector<Canvas*> live;
    for (Canvas* canvas : Canvases()) {
        if (!canvas->IsBeingDestroyed() && canvas->isActiveAndEnabled()) live.push_back(canvas);
    }
    return live;
}

struct Layer {
    int order = 0;
    std::vector<Graphic*> graphics;
};

// `layer` is an index, not a reference, because push_back below may move the vector's elements. It
// is passed by value, so a nested canvas redirects its own subtree while its siblings keep filling
// the parent's layer.
void Collect(GameObject* object, std::size_t layer, std::vector<Layer>& layers) {
    if (!object->activeInHierarchy()) return;
    for (Canvas* nested : object->GetComponents<Canvas>()) {
        if (!nested->enabled()) return;  // a disabled canvas draws nothing below it
        // A root already has its layer from GraphicsInDrawOrder; a nested canvas without
        // overrideSorting stays in the surrounding one.
        if (!nested->isRootCanvas() && nested->overrideSorting()) {
            layers.push_back(Layer{nested->sortingOrder(), {}});
            layer = layers.size() - 1;
        }
    }
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (g->enabled()) layers[layer].graphics.push_back(g);
    }
    for (GameObject* child : object->children())
        Collect(child, layer, layers);
}

}  // namespace

Canvas::Canvas() {
    Canvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Canvases(), this);
}

bool Canvas::isRootCanvas() const {
    GameObject* parent = gameObject() != nullptr ? gameObject()->parent() : nullptr;
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // No stop at the first canvas found: the last one met on the way up is the outermost.
    for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o != nullptr;
         o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    return root;
}

// A factor stored on a nested canvas has no effect while it stays nested, since the root's is
// reported.
float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // The negated comparison rejects NaN too. A refused factor leaves the old one in force, which
    // keeps the division in Refit away from zero.
    if (!(factor > 0.0f) || !std::isfinite(factor)) return;  // a zero factor would collapse the UI
    scaleFactor_ = factor;
    if (isRootCanvas()) Refit();
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
    screenSize_ = glm::max(pixels, glm::vec2(1.0f));
    // Scalers go first because Refit divides by the factor they set; the second loop also reaches
    // roots that have no scaler.
    for (CanvasScaler* scaler : FindObjectsOfType<CanvasScaler>())
        scaler->Apply();
    for (Canvas* canvas : LiveCanvases()) {
        if (canvas->isRootCanvas()) canvas->Refit();
    }
}

void Canvas::Refit() {
    if (!isRootCanvas()) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (rt == nullptr) return;
    // The size is in canvas units and the scale turns it back into pixels: a 1080x1920 screen at
    // factor 2 gives a 540x960 rect, scaled by 2 and centred at (540, 960). All values are
    // absolute, so repeated calls give the same placement.
    rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta(screenSize_ / scaleFactor_);
    rt->SetAnchoredPosition(screenSize_ * 0.5f);
    rt->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rt->SetLocalScale(glm::vec3(scaleFactor_, scaleFactor_, 1.0f));
}

void Canvas::Awake() {
    OnEnable();
}

void Canvas::OnEnable() {
    // A scaler added before the canvas could not reach it then.
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>()) scaler->Apply();
    Refit();
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : LiveCanvases()) {
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Layer> layers;
    for (Canvas* root : RootCanvasesInOrder()) {
        layers.push_back(Layer{root->sortingOrder(), {}});
        Collect(root->gameObject(), layers.size() - 1, layers);
    }
    // Layers of all roots are sorted together, so a nested layer can rise above another root: with
    // roots at 0 and 3 and a layer of order 5 inside the first, that layer lands on top of both.
    // On a tie the layer pushed first stays below, so a root precedes its own nested layers.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<Graphic*> all;
    for (Layer& layer : layers)
        all.insert(all.end(), layer.graphics.begin(), layer.graphics.end());
    return all;
}

// --- CanvasScaler ---

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode,
                                       float match) {
    if (!(reference.x > 0.0f) || !(reference.y > 0.0f) || !(screen.x > 0.0f) ||
        !(screen.y > 0.0f)) {
        return 1.0f;
    }
    // For a 1600x600 screen and an 800x600 reference the ratio is (2, 1): Expand gives 1, Shrink
    // gives 2, and a match of 0.5 gives 2^0.5, about 1.41.
    glm::vec2 ratio = screen / reference;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space so that doubling one side and halving the other at 0.5
            // leaves the scale unchanged.
            float t = std::clamp(match, 0.0f, 1.0f);
            float logScale = std::log2(ratio.x) * (1.0f - t) + std::log2(ratio.y) * t;
            return std::exp2(logScale);
        }
    }
}

void CanvasScaler::Apply() {
    Canvas* canvas = gameObject() != nullptr ? gameObject()->GetComponent<Canvas>() : nullptr;
    if (canvas == nullptr) return;
    float factor = uiScaleMode_ == ScaleMode::ConstantPixelSize
                       ? scaleFactor_
                       : ComputeScaleFactor(Canvas::ScreenSize(), referenceResolution_,
                                            screenMatchMode_, matchWidthOrHeight_);
    canvas->SetScaleFactor(factor);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Apply();
}
void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    referenceResolution_ = resolution;
    Apply();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    Apply();
}
// Takes effect in ConstantPixelSize mode; in the other mode the value is kept but Apply computes
// the factor instead.
void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    Apply();
}

void CanvasScaler::Awake() {
    Apply();
}
void CanvasScaler::OnEnable() {
    Apply();
}

}  // namespace platform
