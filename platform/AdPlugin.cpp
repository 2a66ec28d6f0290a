#include "platform/AdPlugin.h"

namespace salon {
namespace {

// A build without an ad network: nothing ever loads and no event ever comes.
class NoAdPlugin final : public AdPlugin {
  public:
    void init() override {}
    void setListener(AdPluginListener* /*listener*/) override {}
    void cache(const std::string& /*name*/) override {}
    bool isAvailable(const std::string& /*name*/) override { return false; }
    void show(const std::string& /*name*/) override {}
    void hide(const std::string& /*name*/) override {}
    int getCurrentBannerHeightInPixels(const std::string& /*name*/) override { return 0; }
};

NoAdPlugin& noPlugin() {
    static NoAdPlugin p;
    return p;
}

AdPlugin*& installed() {
    static AdPlugin* p = nullptr;
    return p;
}

} // namespace

AdPlugin& AdPlugin::current() {
    return installed() ? *installed() : noPlugin();
}
void AdPlugin::install(AdPlugin* plugin) {
    installed() = plugin;
}

} // namespace salon
