// salon: the game. With no options it opens a 640 x 1136 window and plays; `salon --help` lists
// the options, among them --headless and --script for scripted, windowless runs.

#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/platform/LeakCheckSupport.h"
#include "session/Options.h"

#include <cstdio>

using namespace salon;

int main(int argc, char** argv) {
    eng::pinGlDriverForLeakChecks();
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "salon: %s (salon --help lists the options)\n", parsed.error.c_str());
        return Session::kExitBadInput;
    }
    if (parsed.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("salon (%s) %s\n", SALON_GAME_NAME, SALON_VERSION);
        return 0;
    }
    SalonOptions options = parsed.options;
    eng::setVerboseLog(options.verbose);
    options.installedAssets = SALON_INSTALLED_ASSETS;
    Session session(options);
    return session.run();
}
