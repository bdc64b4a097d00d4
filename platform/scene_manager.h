#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace platform {

// Progress of an asynchronous scene load; done on a later frame than the request.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    const std::string& sceneName() const { return sceneName_; }
    // Raised once, when the scene is built.
    Event<AsyncOperation&> completed;
    // Adds to `completed`; calls at once when the scene is already built.
    void AddCompleted(Callback callback);

private:
    friend class SceneManager;
    friend class Engine;

    void Finish();

    std::string sceneName_;
    long long requestFrame_ = 0;
    bool done_ = false;
    float progress_ = 0.0f;
};

// Scenes are builder functions registered by name. A single-mode load destroys every object
// not kept by DontDestroyOnLoad, then runs the builder; every Awake of the new scene runs
// after the builder returns, before any Start.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Outside a frame the scene is loaded at once; inside a frame it is loaded at the end of
    // that frame (so no caller is destroyed under its own feet). Unknown names are logged.
    static void LoadScene(const std::string& name);
    // nullptr (and a logged error) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Name of the last scene built ("" before any).
    static const std::string& ActiveSceneName();
    // Forgets every registration and pending load (tests).
    static void Reset();
};

}  // namespace platform
