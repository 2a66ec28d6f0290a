/*
 * Assembles the bride from the pictures the look record currently names. BuildMakeupFace makes a
 * face on whatever parent it is given, and BuildDressedBride reuses it on a shrunken layer between
 * the garments. The returned structs keep plain pointers indexed by category or garment number,
 * and WearOutfit later switches visibility through them.
 */
#include "common/BrideLook.h"

#include "common/BrideBust.h"
#include "common/SpriteHelpers.h"
#include "state/Globals.h"

namespace salon {
namespace {

eng::Sprite* addMakeupLayer(eng::Node* parent, MakeupFace& face, const MakeupPlace& place) {
    eng::Sprite* layer =
        createSprite(parent, LookRecord::CurrentPicture(LookRecord::MakeupSlot(place.category)), place.at);
    // Indexed by category, not drawing order: the first layer over the face lands in layers[7].
    face.layers[static_cast<size_t>(place.category)] = layer;
    return layer;
}

eng::Sprite* addGarment(eng::Node* parent, DressedBride& bride, int garment) {
    eng::Sprite* sprite = createSprite(parent, LookRecord::CurrentPicture(LookRecord::GarmentSlot(garment)),
                                       kGarmentAt[static_cast<size_t>(garment)]);
    bride.garments[static_cast<size_t>(garment)] = sprite;
    return sprite;
}

} // namespace

MakeupFace BuildMakeupFace(eng::Node* parent, const std::string& facePicture) {
    MakeupFace face;
    face.eyeWhite = createSprite(parent, "SpaWhitePart.png", kBustEyeWhiteAt);
    // Must precede the face picture, which would otherwise lie under the eye colour.
    addMakeupLayer(parent, face, kMakeupUnderFace);
    face.face = createSprite(parent, facePicture, kFacePictureAt);
    for (const MakeupPlace& place : kMakeupOverFace)
        addMakeupLayer(parent, face, place);
    return face;
}

DressedBride BuildDressedBride(eng::Node* parent, bool withCorsage) {
    DressedBride bride;
    bride.backLayer = createSprite(parent, LookRecord::kBackLayerPicture, kBackLayerAt);
    bride.backLayer->setVisible(false);
    bride.body = createSprite(parent, NumberedName(kBrideBodies, SelectedChar), kBodyAt);
    for (int garment : {LookRecord::kDress, LookRecord::kUpperPart, LookRecord::kLowerPart})
        addGarment(parent, bride, garment);
    // Needs the back layer and the three garments above, since it uses their pointers unchecked.
    WearOutfit(bride);

    eng::Ptr<eng::Layer> faceLayer = eng::Layer::create();
    faceLayer->setPosition(kSmallFaceCorner);
    // The face keeps its full-size coordinates: parts 100 points apart end up 33 apart on the
    // body.
    faceLayer->setScale(kSmallFaceScale);
    parent->addChild(faceLayer);
    bride.faceLayer = faceLayer.get();
    bride.face = BuildMakeupFace(bride.faceLayer, NumberedName(kBrideHeads, SelectedChar));

    addGarment(parent, bride, 4);
    addGarment(parent, bride, 5);
    // Scale 0 hides the corsage yet keeps garments[6] filled, so it can be shown later by scaling.
    addGarment(parent, bride, 6)->setScale(withCorsage ? 1.0f : 0.0f);
    addGarment(parent, bride, 7);
    bride.finger = createSprite(parent, NumberedName(kBrideFingers, SelectedChar), kFingerAt);
    return bride;
}

void WearOutfit(DressedBride& bride) {
    bride.garments[LookRecord::kDress]->setVisible(isDress);
    bride.garments[LookRecord::kUpperPart]->setVisible(!isDress);
    bride.garments[LookRecord::kLowerPart]->setVisible(!isDress);
    bride.backLayer->setVisible(LookRecord::BackLayerShown());
}

} // namespace salon
