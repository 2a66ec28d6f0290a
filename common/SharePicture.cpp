/*
 * Draws chosen nodes into a window-size picture, saves it and, if that worked, schedules the share
 * call. While drawing, the layer is at scale 1 and the unwanted nodes are invisible; both are put
 * back before the file is written. The list overloads only copy `hidden` into a vector and pass it
 * on.
 */
#include "common/SharePicture.h"

#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "platform/AdHelper.h"
#include "state/Globals.h"

#include <vector>

namespace salon {
bool SaveSharePicture(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                      std::initializer_list<eng::Node*> hidden) {
    // The explicit vector picks the other overload; passing the list as it is would call this one
    // again without end.
    return SaveSharePicture(layer, drawn, std::vector<eng::Node*>(hidden));
}

bool SaveSharePicture(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                      const std::vector<eng::Node*>& hidden) {
    eng::TextureCache& cache = eng::Director::get().getTextureCache();
    cache.removeAllTextures();
    cache.removeUnusedTextures();

    const eng::Size win = eng::Director::get().getWinSize();
    eng::Ptr<eng::RenderTexture> capture =
        eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    capture->setPosition(win.width * 0.5f, win.height * 0.5f);
    layer->setScale(1);
    // Keeps each node's earlier state, so one that was already invisible stays so. A node must not
    // be listed twice: its second record would be false, and restoring in order would leave it
    // hidden.
    std::vector<bool> wasVisible;
    for (eng::Node* node : hidden) {
        wasVisible.push_back(node->isVisible());
        node->setVisible(false);
    }
    capture->begin();
    for (eng::Node* node : drawn)
        capture->draw(node);
    capture->end();
    capture->flush();
    size_t i = 0;
    for (eng::Node* node : hidden)
        node->setVisible(wasVisible[i++]);
    // Sets the global scale, not the one the layer came with, so callers should pass a layer that
    // normally stands at iScaleX, iScaleY.
    layer->setScale(iScaleX, iScaleY);
    // saveToFile writes a temporary and renames it, and logs the one line when it cannot.
    return capture->saveToFile(kSharePicture);
}

void ShareScene(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                std::initializer_list<eng::Node*> hidden) {
    ShareScene(layer, drawn, std::vector<eng::Node*>(hidden));
}

void ShareScene(eng::Node* layer, std::initializer_list<eng::Node*> drawn,
                const std::vector<eng::Node*>& hidden) {
    // A failed save ends here, so an old or absent picture is not offered for sharing.
    if (!SaveSharePicture(layer, drawn, hidden)) return;
    layer->scheduleOnce([](float) { AdHelper::OpenShare(kSharePicture); }, kShareAfterSave, "OpenShare");
}

} // namespace salon
