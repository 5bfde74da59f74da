// The Debian package's sources agree with the tree: debian/changelog names the version CMakeLists.txt
// sets, Build-Depends lists what scripts/setup.sh installs, and what only the tests need is
// suggested. (scripts/package.sh builds, checks and starts the package itself.)
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "tests/core/harness.h"

namespace {

std::string source(const std::string& relative) {
    return testing_support::readFile(std::string(build::sourceResources) + "/../" + relative);
}

// A field of debian/control's paragraphs, its continuation lines joined.
std::string controlField(const std::string& control, const std::string& name) {
    std::istringstream lines(control);
    std::string line, value;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.starts_with('#')) continue;
        if (inside && (line.starts_with(' ') || line.starts_with('\t')))
            value += line;
        else if (inside)
            break;
        else if (line.starts_with(name + ":")) {
            value = line.substr(name.size() + 1);
            inside = true;
        }
    }
    return value;
}

struct Dependency {
    std::string name;
    bool testsOnly = false;   // marked <!nocheck>
};

// The first package of each comma-separated relation, and whether only the tests need it.
std::vector<Dependency> relations(const std::string& field) {
    std::vector<Dependency> out;
    std::istringstream items(field);
    std::string item;
    while (std::getline(items, item, ',')) {
        std::istringstream words(item);
        Dependency d;
        if (!(words >> d.name)) continue;
        d.testsOnly = item.find("<!nocheck>") != std::string::npos;
        out.push_back(d);
    }
    return out;
}

// The words of setup.sh's packages=( ... ) list, without the extras added for fuzzing.
std::set<std::string> setupPackages() {
    const std::string script = source("scripts/setup.sh");
    const std::size_t start = script.find("packages=(");
    const std::size_t end = script.find(')', start);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::istringstream words(script.substr(start + 10, end - start - 10));
    std::set<std::string> out;
    for (std::string word; words >> word;) out.insert(word);
    return out;
}

}   // namespace

TEST(DebianPackage, ChangelogNamesTheProjectVersion) {
    const std::string changelog = source("debian/changelog");
    const std::string first = changelog.substr(0, changelog.find('\n'));
    EXPECT_EQ(first.substr(0, first.find(')') + 1), "marquill (" + std::string(build::version) + "-1)")
        << "debian/changelog's newest entry must name the version of CMakeLists.txt's project()";
}

TEST(DebianPackage, BuildDependsAreWhatSetupInstalls) {
    const std::string control = source("debian/control");
    std::set<std::string> buildDepends;
    for (const Dependency& d : relations(controlField(control, "Build-Depends")))
        if (d.name != "debhelper-compat") buildDepends.insert(d.name);
    ASSERT_FALSE(buildDepends.empty());
    EXPECT_EQ(buildDepends, setupPackages())
        << "scripts/setup.sh and debian/control's Build-Depends must list the same packages "
           "(those only the tests need marked <!nocheck>)";
}

TEST(DebianPackage, WhatOnlyTheTestsRunIsSuggested) {
    const std::string control = source("debian/control");
    std::set<std::string> suggested, recommended;
    for (const Dependency& d : relations(controlField(control, "Suggests"))) suggested.insert(d.name);
    for (const Dependency& d : relations(controlField(control, "Recommends"))) recommended.insert(d.name);
    ASSERT_TRUE(recommended.count("chromium"));
    for (const Dependency& d : relations(controlField(control, "Build-Depends"))) {
        // Libraries and headers are built in; a program the tests run is one a user may want.
        const bool program = !d.name.starts_with("lib") && !d.name.ends_with("-dev");
        if (d.testsOnly && program && !recommended.count(d.name)) {
            EXPECT_TRUE(suggested.count(d.name)) << d.name << " is only for the tests: add it to Suggests";
        }
    }
}
