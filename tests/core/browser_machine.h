// A machine of the tests' own for the browser commands: programs on a PATH of its own, desktop
// settings and a runtime folder in a temporary folder, the real ones out of reach.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/core/harness.h"
#include "tests/core/scoped_environment.h"

namespace testing_support {

class BrowserMachine {
public:
    BrowserMachine() {
        for (const char* folder : {"bin", "config", "etc", "data/applications", "share", "runtime", "tmp"})
            std::filesystem::create_directories(dir.path() / folder);
        chmod(dir.file("runtime").c_str(), 0700);
        environment.set("PATH", dir.file("bin"));
        environment.set("HOME", dir.path().string());
        environment.set("XDG_CONFIG_HOME", dir.file("config"));
        environment.set("XDG_CONFIG_DIRS", dir.file("etc"));
        environment.set("XDG_DATA_HOME", dir.file("data"));
        environment.set("XDG_DATA_DIRS", dir.file("share"));
        environment.set("XDG_RUNTIME_DIR", std::nullopt);
        // Where the relay's fallback folder goes.
        environment.set("TMPDIR", dir.file("tmp"));
    }

    // A file at the path, made executable or not; its folders are made as needed.
    std::string program(const std::string& path, bool executable = true,
                        std::string_view text = "#!/bin/sh\nexit 0\n") const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        writeFile(path, text);
        chmod(path.c_str(), executable ? 0755 : 0644);
        return path;
    }
    std::string onPath(const std::string& name, bool executable = true) const {
        return program(dir.file("bin/" + name), executable);
    }
    std::string runtime() const { return dir.file("runtime"); }
    void useRuntimeFolder() { environment.set("XDG_RUNTIME_DIR", runtime()); }

    TempDir dir;
    ScopedEnvironment environment;
};

}   // namespace testing_support
