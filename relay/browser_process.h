// The browser started with its DevTools protocol on a private pipe.
#pragma once

#include <sys/types.h>

#include <string>

namespace relay {

struct BrowserProcess {
    pid_t pid = -1;
    int toBrowser = -1;     // the browser reads it as its descriptor 3
    int fromBrowser = -1;   // the browser writes it as its descriptor 4
};

// Starts program --remote-debugging-pipe url in the current folder. The browser gets the
// standard descriptors and the two of the pipe, nothing else. pid -1 when it could not start.
BrowserProcess StartBrowser(const std::string& program, const std::string& url);

}   // namespace relay
