#pragma once
// The nail art, the nail studio's second scene: one big nail on a finger. Five buttons put layers
// on it (colour, glitter, pattern, diamond, bow), each tap the next item of its layer and, after
// the fifth, none; the shape button gives the nail its next shape and clears the layers. A cover
// (a copy of the background and the finger with a nail-shaped hole) lies over the nail, so
// whatever a layer draws past the nail's outline stays hidden. Finish saves the nail, cut to its
// outline, as the picture the hand shows on all five nails, and goes back to the hand.
//
// What the child has done is plain state (progress()); pictures() names what a finger touches.

#include "common/AssetNames.h"
#include "common/GameLayer.h"

#include "engine/core/Sprite.h"

#include <array>

namespace eng {
class ClipNode;
class RenderTexture;
} // namespace eng

namespace salon {
class HintAnimation;

class NailArt final : public ActivityLayer {
  public:
    static eng::Ptr<eng::Scene> createScene();
    [[nodiscard]] const char* className() const override { return "NailArt"; }
    bool init() override;

    // Per shape (SelectedNail): the nail, its outline (opaque exactly on the nail) and its shine.
    static constexpr NumberedNames kNailPictures{"NANail%d.png", 1, 5};
    static constexpr NumberedNames kOutlinePictures{"NANailWhite%d.png", 1, 5};
    static constexpr NumberedNames kShinePictures{"NANailShine%d.png", 1, 5};
    static constexpr int kLayerCount = 5;
    // Where the nail's parts stand, before the iGapY shift.
    static constexpr eng::Vec2 kNailCentre{326.83f, 792};

    struct Progress {
        // The nail's shape, 1 to 5.
        int shape = 1;
        // Finish was tapped: the nail is being saved and the hand comes back.
        bool finishing = false;
        // The finished nail was written this time.
        bool designSaved = false;
    };
    struct Pictures {
        eng::Sprite* background = nullptr;
        HintAnimation* overlay = nullptr;
        eng::Sprite* finishButton = nullptr;
        eng::Sprite* finger = nullptr;
        eng::Sprite* nailBase = nullptr;
        // Never seen: it punches the hole in the cover and cuts the finished nail.
        eng::Sprite* nailMask = nullptr;
        // Index 0 to 4: layers 1 colour, 2 glitter, 3 pattern, 4 diamond, 5 bow.
        std::array<eng::Sprite*, kLayerCount> nailLayers{};
        eng::Sprite* nailShine = nullptr;
        eng::RenderTexture* maskOverlay = nullptr;
        // Everything under the cover: drawn only where the cover lets it show (the hole and the
        // screen's gap bands, which the window-size cover does not reach).
        eng::ClipNode* underCover = nullptr;
        std::array<eng::Sprite*, kLayerCount> toolButtons{};
        eng::Sprite* shapeButton = nullptr;
    };

    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const Pictures& pictures() const { return pictures_; }
    void dumpProgress(nlohmann::json& out) const override;

  protected:
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void buildNail();
    void addNailMask();
    void clipUnderCoverToWhatShows();
    // Background and finger into the cover, with the nail's hole punched through.
    void drawCover();
    void nextLayerItem(size_t f);
    // Next shape; the layers come off and the cover gets the new shape's hole.
    void reshape();
    void finish();
    // Snapshots the decorated nail and, 0.3 s later, saves it cut to the outline.
    void snapshotNail();
    // The second half of snapshotNail: cut the snapshot to the outline and save it.
    void saveFinishedNail();
    // A new sprite: the part of `textureSprite` that lies under `maskSprite`, cut to the mask's
    // shape (the texture's colours where the mask is opaque, scaled by its alpha; transparent
    // elsewhere). Moves both sprites, sets their blend functions and hides `textureSprite`.
    eng::Ptr<eng::Sprite> cutToMask(eng::Sprite* textureSprite, eng::Sprite* maskSprite);

    Progress progress_;
    Pictures pictures_;
    bool shapePressed_ = false;
    std::array<bool, kLayerCount> layerPressed_{};
};

} // namespace salon
