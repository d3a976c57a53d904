#pragma once

#include "platform/text/IniFile.h"

/// The settings-file class of the programs.
using TRealIniFile = platform::text::IniFile;
