// Time to draw one table-like frame at 1280x720 with the software renderer (the headless
// backend): a full-screen felt, 60 cards (a fanned hand, three hands of backs, a trick, two
// cards mid-flip) and 10 labels. Target for the full table: at most 4 ms per frame.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using namespace platform;

// An opaque picture, or a card: a light face with transparent rounded-off corners.
Bitmap Picture(int w, int h, Uint8 r, Uint8 g, Uint8 b, bool card) {
    Bitmap picture = Bitmap::Create(w, h);
    picture.Fill(Rgba(r, g, b));
    if (card) {
        const int radius = 10;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int dx = x < radius ? radius - x : (x >= w - radius ? x - (w - radius - 1) : 0);
                int dy = y < radius ? radius - y : (y >= h - radius ? y - (h - radius - 1) : 0);
                if (dx * dx + dy * dy > radius * radius) picture.SetPixel(x, y, Rgba(0, 0, 0, 0));
            }
        }
    }
    return picture;
}

class Table {
public:
    Table() {
        Engine::Instance().Reset();
        TextureRegistry::Clear();
        renderer = Renderer::CreateHeadless(1280, 720);
        TextureRegistry::RegisterBitmap("felt", Picture(1280, 720, 20, 110, 60, false));
        TextureRegistry::RegisterBitmap("face", Picture(140, 196, 250, 250, 245, true));
        TextureRegistry::RegisterBitmap("back", Picture(140, 196, 40, 60, 160, true));
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        Add(root, "felt", {640, 360}, {1280, 720}, 0);
        // South's fanned hand.
        for (int i = 0; i < 13; ++i)
            Add(root, "face", {400 + i * 40.0f, 90}, {100, 140}, (6 - i) * 3.0f);
        // Three bots' hands of backs.
        for (int i = 0; i < 13; ++i) {
            Add(root, "back", {400 + i * 40.0f, 650}, {70, 98}, 180 + (6 - i) * 3.0f);
            Add(root, "back", {80, 200 + i * 25.0f}, {70, 98}, 90);
            Add(root, "back", {1200, 200 + i * 25.0f}, {70, 98}, -90);
        }
        // The trick in the middle, and cards turning over.
        for (int i = 0; i < 4; ++i)
            Add(root, "face", {560 + i * 50.0f, 360}, {100, 140}, i * 7.0f - 10);
        for (int i = 0; i < 2; ++i) {
            Image* turning = Add(root, "face", {300 + i * 680.0f, 400}, {100, 140}, 0);
            turning->transform()->SetLocalEulerAngles({0, 50.0f + i * 20, 5});
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* o = GameObject::Create("Label", root, true);
            o->rectTransform()->SetAnchors({0, 0}, {0, 0});
            o->rectTransform()->SetSizeDelta({260, 40});
            o->rectTransform()->SetAnchoredPosition(
                {150 + (i % 5) * 240.0f, 500 + (i / 5) * 60.0f});
            Text* t = o->AddComponent<Text>();
            t->SetFontSize(24);
            t->SetAlignment(TextAnchor::MiddleCenter);
            t->SetText(i % 2 ? "<b>Bid</b> 4  <color=#FFD700>120</color>" : "Tricks 3 / 5");
        }
    }
    ~Table() {
        renderer.reset();
        TextureRegistry::Clear();
        Engine::Instance().Reset();
    }

    Image* Add(GameObject* root, const char* sprite, glm::vec2 at, glm::vec2 size, float tilt) {
        GameObject* o = GameObject::Create(sprite, root, true);
        o->rectTransform()->SetAnchors({0, 0}, {0, 0});
        o->rectTransform()->SetSizeDelta(size);
        o->rectTransform()->SetAnchoredPosition(at);
        o->transform()->SetLocalEulerAngles({0, 0, std::getenv("NOTILT") ? 0.0f : tilt});
        Image* image = o->AddComponent<Image>();
        image->SetSprite(MakeSprite(sprite));
        return image;
    }

    std::unique_ptr<Renderer> renderer;
};

void BM_DrawTableFrame(benchmark::State& state) {
    Table table;
    table.renderer->Draw();  // textures made once, as in play
    for (auto _ : state) {
        table.renderer->Invalidate();
        table.renderer->Draw();
    }
    state.counters["draws"] = table.renderer->lastFrameDrawCount();
    if (const char* path = std::getenv("RENDER_BENCH_SHOT")) table.renderer->SaveScreenshot(path);
}
BENCHMARK(BM_DrawTableFrame)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: what a still table costs per frame.
void BM_DrawStillFrame(benchmark::State& state) {
    Table table;
    table.renderer->Draw();
    for (auto _ : state)
        table.renderer->Draw();
}
BENCHMARK(BM_DrawStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
