#pragma once

#include <SDL.h>

#include <string>

#include <glm/glm.hpp>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"

namespace platform::testing_support {

// A headless renderer over a fresh world with one root canvas at 1 unit = 1 pixel.
class RenderScene {
public:
    RenderScene(int width, int height) {
        Engine::Instance().Reset();
        TextureRegistry::Clear();
        renderer = Renderer::CreateHeadless(width, height);
        canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
    }
    ~RenderScene() {
        renderer.reset();
        TextureRegistry::Clear();
        Engine::Instance().Reset();
    }

    // A rect object under `parent` (the canvas by default) centred at `center` pixels from
    // the screen's bottom-left corner.
    GameObject* Rect(const std::string& name, glm::vec2 center, glm::vec2 size,
                     GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? parent : canvasObject, true);
        RectTransform* rt = o->rectTransform();
        if (parent == nullptr) rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return o;
    }
    Image* ImageAt(const std::string& name, glm::vec2 center, glm::vec2 size, Color color,
                   GameObject* parent = nullptr) {
        Image* image = Rect(name, center, size, parent)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // The drawn pixel at (x, y) of the model's screen (origin bottom-left, y up).
    SDL_Color PixelAt(int x, int y) {
        const Bitmap frame = renderer->CaptureFrame();
        const Rgba p = frame.PixelAt(x, frame.Height() - 1 - y);
        return SDL_Color{p.r, p.g, p.b, p.a};
    }

    std::unique_ptr<Renderer> renderer;
    GameObject* canvasObject = nullptr;
};

}  // namespace platform::testing_support
