#pragma once

namespace foundation {

// Marks the singletons that belong to one table design; they are destroyed before another
// design's scene is loaded (LocalSingletonsRemover).
class ILocalSingleton {
public:
    virtual ~ILocalSingleton() = default;
};

}  // namespace foundation
