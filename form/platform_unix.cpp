#include "form/platform.h"

#include "form/canberra_bell.h"
#include "form/system_sound.h"

#include <cstdio>

namespace form::platform {

bool NeedsDisplayServer() {
    return true;
}

void ShowCommandLineAnswer(std::string_view output, std::string_view error) {
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fwrite(error.data(), 1, error.size(), stderr);
}

bool StartUpMayUseThreads() {
    return true;  // fontconfig and the plugin loader lock their own data
}

void AddFontStandIns() {}

void FitToPixels(QFont&) {}

// Opening may wait for the sound server (it runs on the bell's own thread).
SoundPlayer OpenSystemSound(const QByteArray& appName, const QByteArray& appId) {
    return OpenCanberraBell(LoadCanberra(), appName, appId);
}

}  // namespace form::platform
