// Not a benchmark: a still table in a real window, run by idle_cpu.sh to measure what the
// window build costs while nothing moves. It runs the frame loop app/main.cpp runs (input
// pump, engine frame, renderer hook, frame pacing at 60 per second) for the seconds given
// (default 12), then prints the frames run and painted per second; with IDLE_WINDOW_SHOT set
// it saves the window's last frame there (a check of the window's screenshot path).

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input_pump.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using namespace platform;

Bitmap Plain(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    Bitmap picture = Bitmap::Create(w, h);
    picture.Fill(Rgba(r, g, b));
    return picture;
}

void Add(GameObject* root, const char* sprite, glm::vec2 at, glm::vec2 size, float tilt) {
    GameObject* o = GameObject::Create(sprite, root, true);
    o->rectTransform()->SetAnchors({0, 0}, {0, 0});
    o->rectTransform()->SetSizeDelta(size);
    o->rectTransform()->SetAnchoredPosition(at);
    o->transform()->SetLocalEulerAngles({0, 0, tilt});
    o->AddComponent<Image>()->SetSprite(MakeSprite(sprite));
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    auto renderer = Renderer::CreateWindowed(1280, 720);
    if (renderer == nullptr) {
        std::fprintf(stderr, "idle_window: no window\n");
        return 1;
    }
    TextureRegistry::RegisterBitmap("felt", Plain(1280, 720, 20, 110, 60));
    TextureRegistry::RegisterBitmap("face", Plain(140, 196, 250, 250, 245));
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    Add(root, "felt", {640, 360}, {1280, 720}, 0);
    for (int i = 0; i < 13; ++i)
        Add(root, "face", {400 + i * 40.0f, 90}, {100, 140}, (6 - i) * 3.0f);
    GameObject* label = GameObject::Create("Label", root, true);
    label->rectTransform()->SetSizeDelta({600, 60});
    Text* text = label->AddComponent<Text>();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("Your turn");

    Engine& engine = Engine::Instance();
    engine.SetTargetFrameRate(60);
    engine.SetRenderHook([&] { renderer->Draw(); });
    InputPump pump(renderer.get());
    pump.Install();
    long long frames = 0;
    long long painted = 0;
    long long steadyFrames = 0;  // after the first second, once start-up work is done
    double steadyStart = 0.0;
    Uint64 start = SDL_GetPerformanceCounter();
    double dt = 1.0 / 60.0;
    auto elapsed = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    while (!pump.Poll() && !engine.IsQuitting() && elapsed() < seconds) {
        engine.RunFrame(dt);
        ++frames;
        if (renderer->lastFramePainted()) ++painted;
        if (steadyStart == 0.0 && elapsed() >= 1.0) steadyStart = elapsed();
        if (steadyStart > 0.0) ++steadyFrames;
        dt = pump.WaitForNextFrame(engine.TargetFrameRate());
    }
    double total = elapsed();
    double steady = steadyStart > 0.0 ? steadyFrames / (total - steadyStart) : frames / total;
    std::printf("frames per second: %.1f (steady), painted per second: %.2f\n", steady,
                painted / total);
    if (const char* shot = std::getenv("IDLE_WINDOW_SHOT")) renderer->SaveScreenshot(shot);
    return 0;
}
