#pragma once
// The one place where an event handler's exceptions stop. Errors the builder
// should read (a file that cannot be written, a damaged project file) are
// shown by the commands themselves; whatever still escapes a handler is a
// programming error, such as a table index out of range. It is handed to the
// front end as a failure to log, never as a message for the builder, and
// the rest of the program carries on.

#include <exception>
#include <string_view>
#include <utility>

#include "app/application.h"
#include "app/ui.h"

namespace bravik {

// Runs `handler` for the event named `event` ("dessin.dessine_Click").
// Returns false when it stopped on an exception. Either way the
// application's revision moves on, since the handler may have changed
// models before it stopped.
template <class Handler>
bool RunEvent(Application& app, Ui& ui, std::string_view event, Handler&& handler) noexcept {
    bool done = false;
    try {
        std::forward<Handler>(handler)();
        done = true;
    } catch (const std::exception& e) {
        ui.EventFailed(event, e.what());
    } catch (...) {
        ui.EventFailed(event, "unknown exception");
    }
    ++app.revision;
    return done;
}

}  // namespace bravik
