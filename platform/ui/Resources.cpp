/*
 * Keeps a process-wide map from upper-cased resource names to borrowed byte ranges, so
 * registration and lookup both ignore case.
 */
#include "platform/ui/Resources.h"

#include <map>

#include "platform/core/Strings.h"

namespace {

std::map<std::string, TResourceData>& Registry() {
    // A function-local static is built on first use, so modules may register during their own
    // static initialisation.
    static std::map<std::string, TResourceData> registry;
    return registry;
}

}  // namespace

void RegisterResource(const std::string& name, const unsigned char* data, size_t size) {
    Registry()[UpperCase(name)] = TResourceData{data, size};
}

void UnregisterResource(const std::string& name, const unsigned char* data) {
    const auto it = Registry().find(UpperCase(name));
    if (it != Registry().end() && it->second.Data == data) Registry().erase(it);
}

TResourceData FindResource(const std::string& name) {
    const auto it = Registry().find(UpperCase(name));
    return it == Registry().end() ? TResourceData{} : it->second;
}
