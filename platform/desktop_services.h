// Desktop services of the About box: open an address, start a program, look for files and programs.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qzr {

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Opens an address (a web page) with the desktop's default handler; false when it could not.
    virtual bool openAddress(const std::string& address) = 0;
    // Starts a program with its arguments, without a shell, detached; false when it did not start.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // The full path of a program found on the PATH, or nothing.
    virtual std::optional<std::string> findOnPath(const std::string& program) = 0;
};

} // namespace qzr
