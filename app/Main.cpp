// The game's entry point: reads the command line, sets up the devices (a window or the
// headless twins), loads the first scene and runs the main loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::fprintf(stderr, "quorbelin: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(AppOptions::HelpText().c_str(), stdout);
    return 0;
  }
  return GameApp(options).Run();
}
