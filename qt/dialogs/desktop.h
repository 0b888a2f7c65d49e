// The desktop and registry as the About box finds them on Linux.
#pragma once
#include "desktop_services.h"
#include "registry.h"

namespace qzr::gui {

// Opens addresses with QDesktopServices and starts programs detached, without a shell.
class QtDesktopServices : public DesktopServices {
public:
    bool openAddress(const std::string& address) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    bool fileExists(const std::string& path) override;
    std::optional<std::string> findOnPath(const std::string& program) override;
};

// Linux has no registry: every value is missing.
class LinuxRegistry : public Registry {
public:
    std::optional<RegistryValue> query(RegistryRoot, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace qzr::gui
