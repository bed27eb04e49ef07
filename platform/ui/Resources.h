#pragma once
// Named resources embedded in the libraries (bitmaps and other binary data).
// A module registers its resources once, at start-up; lookups ignore case, as
// resource names do on the platform the library comes from.
#include <cstddef>
#include <string>

struct TResourceData {
    const unsigned char* Data = nullptr;
    size_t Size = 0;
};

// Registers (or replaces) a resource; the bytes must stay valid until it is unregistered.
void RegisterResource(const std::string& name, const unsigned char* data, size_t size);
// Removes the resource of that name if it is still the one with these bytes
// (a module that is unloaded takes back its own resources, nobody else's).
void UnregisterResource(const std::string& name, const unsigned char* data);
// The resource of that name, or an empty record.
TResourceData FindResource(const std::string& name);
