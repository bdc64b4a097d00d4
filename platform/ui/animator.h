#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/sequence.h"

namespace platform {

class GameObject;

// Plays clips chosen by boolean parameters. A parameter may have two clips, one played when it
// turns true (a panel's "Enable": its show clip) and one when it turns false (the hide clip).
// A clip is a tween sequence built, from the current state of the object, when it starts.
//
// Every clip that starts ends in its end event, exactly once: when it plays out, when the
// opposite value interrupts it (the old clip's end comes before the new clip starts), when it
// is killed, and when the animator or its object goes away. A clip asked for while the
// animator is inactive or disabled jumps to its end at once (and so ends at once). Setting a
// parameter to the value it has plays nothing.
class Animator : public Component {
public:
    // Builds a clip's sequence for the animator's object; may return nullptr (the clip then
    // ends at once).
    using ClipBuilder = std::function<SequencePtr(GameObject* target)>;

    struct Clip {
        ClipBuilder build;
        // Raised once each time the clip ends, however it ends.
        SceneEvent<> onEnd;
    };

    // Gives `parameter` its clips (either may be empty: such a clip ends at once).
    void SetBoolClips(const std::string& parameter, ClipBuilder whenTrue, ClipBuilder whenFalse);
    // The clip played when `parameter` turns to `value`; created empty when missing.
    Clip& GetClip(const std::string& parameter, bool value);

    void SetBool(const std::string& parameter, bool value);
    // False for a parameter never set.
    bool GetBool(const std::string& parameter) const;

    // A clip of `parameter` is running.
    bool IsPlaying(const std::string& parameter) const;
    // Stops every running clip where it is; each raises its end event.
    void StopAll();

    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        bool value = false;
        bool hasClips = false;
        Clip clips[2];  // [false], [true]
        std::weak_ptr<Sequence> playing;
        bool playingValue = false;
        unsigned playId = 0;      // id of the clip whose end is still owed; 0: none
        unsigned generation = 0;  // bumped by every change of the value
    };

    void Play(const std::string& name, Parameter& p, bool value);
    // Raises the end of the clip `id` if it is still owed.
    void End(const std::string& name, unsigned id);
    // Ends the running clip of `p`, jumping to its end or stopping where it is.
    void Finish(Parameter& p, bool complete);

    std::map<std::string, Parameter> parameters_;  // nodes stay put: Clip references are stable
    unsigned nextPlayId_ = 1;
};

}  // namespace platform
