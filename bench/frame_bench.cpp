// One frame of the engine loop with a busy table's worth of work: 1,000 objects whose
// component updates every frame and 1,000 tweens running (moves, scales and rotations that
// loop forever, so the load stays the same for every measured frame). The run without tweens
// shows what the tweens themselves cost.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"

namespace {

using namespace platform;

// Stands for a view component that follows some state each frame.
class Drifter : public Component {
public:
    void Update() override {
        phase_ += Time::DeltaTime();
        if (phase_ > 1.0f) phase_ -= 1.0f;
        const glm::vec3 p = transform()->localPosition();
        transform()->SetLocalPosition(glm::vec3(p.x, p.y, phase_));
    }

private:
    float phase_ = 0.0f;
};

void BuildTable(int objects, int tweens) {
    Engine::Instance().Reset();
    GameObject* root = GameObject::Create("table");
    std::vector<GameObject*> made;
    made.reserve(objects);
    for (int i = 0; i < objects; ++i) {
        GameObject* card = GameObject::Create("card", root);
        card->AddComponent<Drifter>();
        made.push_back(card);
    }
    for (int i = 0; i < tweens; ++i) {
        Transform* t = made[i % objects]->transform();
        const float f = static_cast<float>(i % 17) * 0.05f;
        switch (i % 3) {
            case 0:
                DOLocalMove(t, glm::vec3(100.0f + f, 50.0f, 0.0f), 0.5f + f)
                    ->SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOScale(t, 1.2f + f, 0.3f + f)
                    ->SetEase(Ease::OutBack)
                    ->SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                DOLocalRotate(t, glm::vec3(0.0f, 0.0f, 90.0f), 0.4f + f)
                    ->SetEase(Ease::InOutSine)
                    ->SetLoops(-1, LoopType::Yoyo);
                break;
        }
    }
    Engine::Instance().RunFrame(Time::kHeadlessStep);  // Awake/Start out of the way
}

void BM_Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    BuildTable(objects, tweens);
    for (auto _ : state) {
        Engine::Instance().RunFrame(Time::kHeadlessStep);
    }
    state.counters["tweens"] = TweenManager::Instance().ActiveCount();
    Engine::Instance().Reset();
}

BENCHMARK(BM_Frame)->Args({1000, 0})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
