#include "form/canberra_bell.h"

#include <QLibrary>

#include <memory>

namespace form::platform {

Canberra LoadCanberra() {
    QLibrary library(QStringLiteral("canberra"), 0);  // never unloaded
    Canberra c;
    c.create = reinterpret_cast<decltype(c.create)>(library.resolve("ca_context_create"));
    c.destroy = reinterpret_cast<decltype(c.destroy)>(library.resolve("ca_context_destroy"));
    c.changeProps =
        reinterpret_cast<decltype(c.changeProps)>(library.resolve("ca_context_change_props"));
    c.open = reinterpret_cast<decltype(c.open)>(library.resolve("ca_context_open"));
    c.play = reinterpret_cast<decltype(c.play)>(library.resolve("ca_context_play"));
    if (!c.create || !c.destroy || !c.changeProps || !c.open || !c.play) {
        return {};
    }
    return c;
}

SoundPlayer OpenCanberraBell(const Canberra& ca, const QByteArray& appName,
                             const QByteArray& appId) {
    ca_context* context = nullptr;
    if (!ca.create || ca.create(&context) != CA_SUCCESS) {
        return [] {};
    }
    std::shared_ptr<ca_context> owned(context, ca.destroy);
    ca.changeProps(context, CA_PROP_APPLICATION_NAME, appName.constData(), CA_PROP_APPLICATION_ID,
                   appId.constData(), nullptr);
    // An open that fails (no server, no sound card) is tried again at the next beep.
    auto opened = std::make_shared<bool>(ca.open(context) == CA_SUCCESS);
    return [ca, owned, opened] {
        if (!*opened) {
            *opened = ca.open(owned.get()) == CA_SUCCESS;
            if (!*opened) {
                return;
            }
        }
        // Asynchronous: returns while the sound plays.
        ca.play(owned.get(), 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Beep",
                nullptr);
    };
}

}  // namespace form::platform
