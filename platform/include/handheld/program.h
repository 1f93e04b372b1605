// Program entry: every game's main() hands its name, its resources and its WinMain to
// RunProgram, which reads the command line (the README's options), starts the device
// over SDL2 or headless, calls WinMain and shuts the device down.
#pragma once

#include "handheld/resource_table.h"
#include "handheld/types.h"

namespace handheld {

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

struct ProgramInfo {
  const char* name;                 // "conduo": names the data folder and the lock
  const ResourceTable* resources;   // the program's own resource table
  WinMainFunction winMain;
};

int RunProgram(int argc, char** argv, const ProgramInfo& program);

}  // namespace handheld
