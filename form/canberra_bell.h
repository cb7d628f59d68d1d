#pragma once

#include <QByteArray>

#include <canberra.h>

#include "form/system_sound.h"

// The sound theme's bell through libcanberra (Unix), its calls passed in so that
// a test can see what the bell asks the sound server for.
namespace form::platform {

// libcanberra's calls the bell makes; all null when the library is missing.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

// libcanberra, loaded at the first beep that needs it: a program that never
// beeps under Wayland does not load it and the sound libraries it pulls in.
[[nodiscard]] Canberra LoadCanberra();

// The player of the theme's "bell" event through `ca`. Without the library or a
// sound system every call fails at once and nothing sounds.
[[nodiscard]] SoundPlayer OpenCanberraBell(const Canberra& ca, const QByteArray& appName,
                                           const QByteArray& appId);

}  // namespace form::platform
