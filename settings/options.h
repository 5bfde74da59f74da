// The [Options] section of the settings file and the option fields of the state record.
#pragma once

namespace settings {

int LoadOptions();
int SaveOptions();

}   // namespace settings
