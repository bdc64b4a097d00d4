/*
 * Turns a request for a sound event into a child object with its own audio source, held in one of
 * two lists. The static calls find the live manager and pass the request on; PlaySound looks up
 * the entry, checks the switches and starts the source. One-shots sit in playingAudioSources_,
 * which Update empties as they end; loops sit in loopingAudioSources_ until StopMusic removes the
 * music among them. Muting and stopping music walk both lists.
 */
#include "foundation/sound_manager.h"

#include <algorithm>

#include "foundation/sound_synth.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace foundation {

namespace {

// Indexed by the enum's values, so the order must match SoundEvent: 12 is NoMusic in both. The
// names also pick the clips and name the child objects.
constexpr const char* kEventNames[SoundManager::kSoundEventCount] = {
    "PlayCard",      "DealCards",   "MoveCardToPeal",
    "SpadesBroken",  "RoundEnded",  "YouWin",
    "YouLose",       "MoveCardUp",  "MoveCardDown",
    "BidMessage",    "ShowCards",   "ButtonClick",
    "NoMusic",       "Jazz",        "Piano",
    "Relax",         "Trick",       "HigherSpadesPlayed",
    "HideBidBubble", "PrepareGame", "Cheering"};

// NoMusic counts as music, so the effects switch does not hold it back and the next StopMusic
// removes its source.
bool IsMusic(SoundManager::SoundEvent se) {
    return se == SoundManager::SoundEvent::NoMusic || se == SoundManager::SoundEvent::Jazz ||
           se == SoundManager::SoundEvent::Piano || se == SoundManager::SoundEvent::Relax;
}

// Effects sit below the music in the mix only where they would crowd it.
float DefaultVolume(SoundManager::SoundEvent se) {
    switch (se) {
        case SoundManager::SoundEvent::Jazz:
        case SoundManager::SoundEvent::Piano:
        case SoundManager::SoundEvent::Relax:
            return 0.45f;
        case SoundManager::SoundEvent::ButtonClick:
            return 0.6f;
        case SoundManager::SoundEvent::Cheering:
            return 0.7f;
        default:
            return 1.0f;
    }
}

SoundManager* LiveManager() {
    // Sounds asked for while the application quits are dropped quietly.
    if (SingletonBase::Quitting) return nullptr;
    return SoundManager::Instance();
}

}  // namespace

std::string SoundManager::EventName(SoundEvent se) {
    const int index = static_cast<int>(se);
    // A value outside the list comes back as its digits, so 21 gives "21" and a log line can still
    // name it.
    if (index < 0 || index >= kSoundEventCount) return std::to_string(index);
    return kEventNames[index];
}

std::optional<SoundManager::SoundEvent> SoundManager::FromName(std::string_view name) {
    for (int i = 0; i < kSoundEventCount; ++i) {
        if (kEventNames[i] == name) return static_cast<SoundEvent>(i);
    }
    return std::nullopt;
}

std::vector<SoundManager::SoundInfo> SoundManager::DefaultSoundInfos() {
    std::vector<SoundInfo> infos;
    infos.reserve(kSoundEventCount);
    for (int i = 0; i < kSoundEventCount; ++i) {
        const auto se = static_cast<SoundEvent>(i);
        SoundInfo info;
        info.soundEvent = se;
        info.audioClip = SoundSynth::Clip(EventName(se));
        info.type = IsMusic(se) ? SoundType::Music : SoundType::SoundEffect;
        info.clipVolume = DefaultVolume(se);
        infos.push_back(std::move(info));
    }
    return infos;
}

std::array<int, SoundManager::kSoundEventCount>& SoundManager::Counts() {
    static std::array<int, kSoundEventCount> counts{};
    return counts;
}

int SoundManager::PlayedCount(SoundEvent se) {
    const int index = static_cast<int>(se);
    if (index < 0 || index >= kSoundEventCount) return 0;
    return Counts()[index];
}

void SoundManager::ClearPlayed() {
    Counts().fill(0);
}

std::optional<SoundManager::Settings> SoundManager::LiveSettings() const {
    // Read at every use: the stored switches apply whichever manager started first.
    if (settingsSource) return settingsSource();
    return std::nullopt;
}

void SoundManager::Play(SoundEvent se) {
    Play(se, false, 0.0f, false);
}

void SoundManager::Play(SoundEvent se, bool loop, float playDelay, bool mute) {
    const int index = static_cast<int>(se);
    // Counted before the manager and the switches are asked, so a play that stays silent still
    // counts.
    if (index >= 0 && index < kSoundEventCount) ++Counts()[index];
    if (SoundManager* manager = LiveManager()) manager->PlaySound(se, loop, playDelay, mute);
}

void SoundManager::MuteMusic(bool value) {
    if (SoundManager* manager = LiveManager()) manager->MuteMusicSources(value);
}

void SoundManager::OnMusicChanged(int id) {
    SoundManager* manager = LiveManager();
    if (manager == nullptr) return;
    // Runs before the lookup, so an unknown id leaves silence instead of the old music.
    manager->StopMusic();
    const std::optional<SoundEvent> music =
        manager->musicOfItem ? manager->musicOfItem(id) : std::nullopt;
    if (!music) {
        platform::Log::Error("[SoundManager] There is no music item with the id " +
                             std::to_string(id));
        return;
    }
    const std::optional<Settings> settings = manager->LiveSettings();
    // With music switched off the loop starts muted, so MuteMusic(false) can bring it in later
    // without a new play.
    manager->PlaySound(*music, true, 0.0f, !(settings && settings->isMusicOn));
}

void SoundManager::OnBecameInstance() {
    if (soundInfos.empty()) soundInfos = DefaultSoundInfos();
}

void SoundManager::Start() {
    // An unset startMusic means Piano; one that returns none means no start music.
    const std::optional<SoundEvent> music = startMusic ? startMusic() : SoundEvent::Piano;
    if (!music) return;
    const std::optional<Settings> settings = LiveSettings();
    PlaySound(*music, true, 0.0f, !(settings && settings->isMusicOn));
}

void SoundManager::Update() {
    for (auto it = playingAudioSources_.begin(); it != playingAudioSources_.end();) {
        platform::AudioSource* source = it->audioSource.Get();
        // Loops are not looked at here. A source that waits out its delay counts as playing and
        // stays; one destroyed elsewhere leaves a null handle, and just its entry goes.
        if (source == nullptr || !source->isPlaying()) {
            if (source != nullptr) platform::Object::Destroy(source->gameObject());
            it = playingAudioSources_.erase(it);
        } else {
            ++it;
        }
    }
}

// The pointer leads into soundInfos and holds only until that list changes.
const SoundManager::SoundInfo* SoundManager::FindInfo(SoundEvent se) {
    // A manager made on demand while a scene is being built has not woken yet.
    if (soundInfos.empty()) soundInfos = DefaultSoundInfos();
    for (const SoundInfo& info : soundInfos) {
        if (info.soundEvent == se) return &info;
    }
    return nullptr;
}

void SoundManager::StopMusic() {
    // Music asked for without looping sits in the first list, so both are searched.
    for (std::vector<PlayingSound>* list : {&playingAudioSources_, &loopingAudioSources_}) {
        for (auto it = list->begin(); it != list->end();) {
            if (it->soundInfo.type != SoundType::Music) {
                ++it;
                continue;
            }
            if (platform::AudioSource* source = it->audioSource.Get()) {
                // Stopped first, so the voice ends now, whenever the destroyed object is taken
                // down.
                source->Stop();
                platform::Object::Destroy(source->gameObject());
            }
            it = list->erase(it);
        }
    }
}

void SoundManager::MuteMusicSources(bool value) {
    for (std::vector<PlayingSound>* list : {&playingAudioSources_, &loopingAudioSources_}) {
        for (PlayingSound& playing : *list) {
            if (playing.soundInfo.type != SoundType::Music) continue;
            if (platform::AudioSource* source = playing.audioSource.Get()) source->SetMute(value);
        }
    }
}

void SoundManager::PlaySound(SoundEvent se, bool loop, float playDelay, bool mute) {
    // Comes before the lookup, so the music stops even when NoMusic has no entry. With one, the
    // call goes on and plays that entry like any other sound.
    if (se == SoundEvent::NoMusic) StopMusic();
    const SoundInfo* info = FindInfo(se);
    if (info == nullptr) {
        platform::Log::Error("[SoundManager] There is no Sound Info with the given id: " +
                             EventName(se));
        return;
    }
    const std::optional<Settings> settings = LiveSettings();
    if (!settings) return;
    // The music switch is not tested here: callers express it through `mute`.
    if (info->type == SoundType::SoundEffect && !settings->isSoundEffectsOn) return;

    platform::GameObject* object =
        platform::GameObject::Create("sound_" + EventName(se), gameObject());
    auto* source = object->AddComponent<platform::AudioSource>();
    source->clip = info->audioClip;
    source->loop = loop;
    source->volume = info->clipVolume;
    source->SetMute(mute);
    if (playDelay > 0.0f) {
        source->PlayDelayed(playDelay);
    } else {
        source->Play();
    }
    // Holds a copy of the entry, so a later change to soundInfos does not disturb what is playing;
    // `loop` alone picks the list.
    PlayingSound playing{*info, platform::WeakRef<platform::AudioSource>(source)};
    (loop ? loopingAudioSources_ : playingAudioSources_).push_back(std::move(playing));
}

}  // namespace foundation
