/*
 * Keeps one process-wide host pointer, null until something is installed; a later install replaces
 * it.
 */
#include "platform/HostBridge.h"

namespace salon {
namespace {
HostBridge*& installed() {
    static HostBridge* h = nullptr;
    return h;
}
} // namespace

HostBridge* HostBridge::current() {
    return installed();
}
void HostBridge::install(HostBridge* host) {
    installed() = host;
}

} // namespace salon
