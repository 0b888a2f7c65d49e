// The system registry as the About box reads it: one value by root, key and value name, as its type and bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qzr {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types the About box converts; any other type is passed through untouched.
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_DWORD = 4;

struct RegistryValue {
    uint32_t type = 0;
    std::vector<uint8_t> data; // the raw bytes, a string's terminating zero included when it was stored
};

class Registry {
public:
    virtual ~Registry() = default;
    // The value, or nothing when the key cannot be opened or has no such value.
    virtual std::optional<RegistryValue> query(RegistryRoot root, const std::string& key,
                                               const std::string& valueName) = 0;
};

} // namespace qzr
