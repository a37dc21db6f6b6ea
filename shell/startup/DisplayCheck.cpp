/*
 * Decides, before Qt starts, whether a display can be reached. The platform names come from the
 * command line, then the environment, then the session type, and are tried in order until one
 * answers. For xcb the open connection is kept and handed out inside the DisplayProbe, which owns
 * it; a Wayland attempt is closed at once and only its result is used. Other platform names count
 * as available without a test.
 */
#include "shell/startup/DisplayCheck.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

std::string envOr(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// The value of a Qt option given as "-name value", "--name value" or "-name=value".
std::string optionValue(int argc, char** argv, std::string_view name) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(2);
        else if (arg.starts_with("-")) arg.remove_prefix(1);
        else continue;
        if (arg == name && i + 1 < argc) return argv[i + 1];
        // The size test comes before the index, so a bare name is not read past its end. With name
        // "platform", "-platform=xcb" loses its dash, has '=' at index 8 and yields "xcb".
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=')
            return std::string(arg.substr(name.size() + 1));
    }
    return {};
}

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // start may equal the size, as after a trailing ';': substr then gives an empty item, which is
    // dropped. "wayland;xcb" is cut at 7 and resumes at 8, giving "wayland" and "xcb".
    while (start <= list.size()) {
        const std::size_t end = list.find(';', start);
        std::string item = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "xcb:option=value" names the plugin before the colon.
        if (const std::size_t colon = item.find(':'); colon != std::string::npos) item.resize(colon);
        if (!item.empty()) out.push_back(item);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// The open connection when the display answers, else null.
xcb_connection_t* connectXcb(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (connection != nullptr && xcb_connection_has_error(connection) == 0) return connection;
    // xcb_connect reports a failure through a connection object in an error state, which must
    // still be disconnected to be freed.
    if (connection) xcb_disconnect(connection);
    return nullptr;
}

bool waylandReachable() {
    std::string socketName = envOr("WAYLAND_DISPLAY", "wayland-0");
    if (!socketName.starts_with('/')) {
        const std::string runtime = envOr("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        socketName = runtime + "/" + socketName;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its terminator, which the zeroed address already holds.
    if (socketName.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, socketName.c_str(), socketName.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::vector<std::string> candidatePlatforms(int argc, char** argv) {
    std::string platform = optionValue(argc, argv, "platform");
    // An option given with an empty value falls through to the environment as well.
    if (platform.empty()) platform = envOr("QT_QPA_PLATFORM");
    if (platform.empty()) {
        const std::string session = envOr("XDG_SESSION_TYPE");
        platform = session == "wayland" ? "wayland;xcb" : "xcb";
    }
    return splitList(platform);
}

DisplayProbe::DisplayProbe(DisplayProbe&& other) noexcept
    : available_(other.available_), connection_(std::exchange(other.connection_, nullptr)) {}

DisplayProbe& DisplayProbe::operator=(DisplayProbe&& other) noexcept {
    // On self-assignment, release() would close the very connection that is to be kept.
    if (this != &other) {
        release();
        available_ = other.available_;
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

// Nulling the pointer lets the destructor run after an explicit release without disconnecting
// twice.
void DisplayProbe::release() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
    connection_ = nullptr;
}

DisplayProbe probeDisplay(int argc, char** argv) {
    for (const std::string& platform : candidatePlatforms(argc, argv)) {
        if (platform == "xcb") {
            std::string display = optionValue(argc, argv, "display");
            if (display.empty()) display = envOr("DISPLAY");
            // Without a display name xcb is passed over, so that a later candidate can still
            // answer.
            if (display.empty()) continue;
            if (xcb_connection_t* connection = connectXcb(display)) return DisplayProbe(true, connection);
        } else if (platform.starts_with("wayland")) {
            if (waylandReachable()) return DisplayProbe(true);
        } else {
            return DisplayProbe(true);  // offscreen, minimal, vnc, eglfs, linuxfb: no display server to reach
        }
    }
    return DisplayProbe(false);
}
