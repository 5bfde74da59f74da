// The [Options] section read at window creation.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "tests/core/harness.h"

using testing_support::Harness;

TEST(LoadOptions, DefaultsAndValues) {
    struct Case {
        const char* rule;
        const char* settings;
        base::Options expected;
    };
    base::Options defaults;
    base::Options written = defaults;
    written.ToolbarView = 0;
    written.TagStyle = 1;
    written.LastImages = 0;
    written.Backup = -3;
    written.LogFileBool = 1;
    written.LogFileString = "/var/log/m.log";
    base::Options logOff = defaults;
    const Case cases[] = {
        {"a fresh settings file gives the defaults", "", defaults},
        {"keys in any letter case; non-numbers give 0; blanks and a sign are read",
         "[options]\r\ntoolbarview=0\r\nTAGSTYLE=1x\r\nLastImages=many\r\nBackup= -3\r\nLogFileBool=1\r\n"
         "LogFileString=/var/log/m.log\r\n",
         written},
        {"the log path is read only when logging is on", "[Options]\r\nLogFileString=/x.log\r\n", logOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Harness h("", c.settings);
        const base::Options& o = base::app().options;
        EXPECT_EQ(o.Backup, c.expected.Backup);
        EXPECT_EQ(o.TagStyle, c.expected.TagStyle);
        EXPECT_EQ(o.LastImages, c.expected.LastImages);
        EXPECT_EQ(o.ToolbarView, c.expected.ToolbarView);
        EXPECT_EQ(o.LogFileBool, c.expected.LogFileBool);
        EXPECT_EQ(o.LogFileString, c.expected.LogFileString);
    }
}
