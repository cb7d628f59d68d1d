#pragma once

#include <functional>

class MainWindow;

// Starts the program: the application object, Qt's own translations, the
// window centred on the screen. `aboutToShow` runs once the window is built,
// right before it is first shown (the start-up benchmark watches its first
// paint from there); the result is the event loop's.
int RunApplication(int argc, char* argv[],
                   const std::function<void(MainWindow&)>& aboutToShow = {});
