// The start-up load of the settings files into the window's tables.
#pragma once

#include <string>

#include "monitor/station.h"

namespace monitor {

// Loads every settings file, writing defaults for missing ones, and reports a low
// balance once. A file that cannot be loaded is shown once and left for
// TakeUpMendedFiles; the load goes on with the next file.
void LoadSettings(Station& st);

// Whether every line of a settings file stands in its cells: false while its
// last read failed or had to cut a line short. No save writes over such a file.
bool SettingsFileTakenIn(const Station& st, const std::string& file_name);

}  // namespace monitor
