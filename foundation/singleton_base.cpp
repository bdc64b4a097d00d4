/*
 * Holds the type-independent part of the singletons: the shared quit flags and the texts used by
 * the lookup. The flags steer Instance() for every singleton type at once.
 */
#include "foundation/singleton_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation {

void SingletonBase::OnApplicationQuit() {
    // The flags are set before Clear, so a clean-up step that looks up a singleton gets null
    // instead of creating one.
    Quitting = true;
    QuittingLocal = true;
    Persistent = true;
    Clear();
}

// Static flags outlive the objects that set them, so tests must restore them explicitly.
void SingletonBase::ResetFlags() {
    Quitting = false;
    QuittingLocal = false;
    Persistent = false;
}

std::string SingletonBase::QuittingWarning(const std::string& typeName) {
    return "[Singleton<" + typeName +
           ">] Instance will not be returned because the application is quitting.";
}

std::string SingletonBase::CreatingInfo(const std::string& typeName) {
    return "[Singleton<" + typeName +
           ">] An instance is needed in the scene and no existing instances were found, so a new "
           "instance will be created.";
}

std::string SingletonBase::SeveralWarning(const std::string& typeName, int found) {
    return "[Singleton<" + typeName + ">] There should never be more than one Singleton of type " +
           typeName + " in the scene, but " + std::to_string(found) +
           " were found. The first instance found will be used, and all others will be destroyed.";
}

std::string SingletonBase::CreatedObjectName(const std::string& typeName) {
    return "(Singleton)" + typeName;
}

std::string SingletonBase::FullName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace foundation
