#include "DisplayProbe.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace display {

bool xServerAnswers()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool answers = connection && xcb_connection_has_error(connection) == 0;
    if (connection) xcb_disconnect(connection);
    return answers;
}

}  // namespace display
