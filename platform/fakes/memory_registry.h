// A registry for tests: values set by the test, every query logged.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "registry.h"

namespace qzr {

class MemoryRegistry : public Registry {
public:
    std::optional<RegistryValue> query(RegistryRoot root, const std::string& key,
                                       const std::string& valueName) override {
        queries.push_back(key + " : " + valueName);
        auto it = values.find({root, key, valueName});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }

    void set(RegistryRoot root, const std::string& key, const std::string& valueName, RegistryValue value) {
        values[{root, key, valueName}] = std::move(value);
    }
    // A REG_SZ value stored as the system stores it, with its terminating zero.
    static RegistryValue text(const std::string& s) {
        RegistryValue v{REG_SZ, {s.begin(), s.end()}};
        v.data.push_back(0);
        return v;
    }

    std::map<std::tuple<RegistryRoot, std::string, std::string>, RegistryValue> values;
    std::vector<std::string> queries;
};

} // namespace qzr
