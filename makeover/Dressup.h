#pragma once
// The dress-up, level 6: the whole bride in the middle with the makeup chosen earlier, a column
// of tools on the left (hairdo, necklace, dress, top, skirt, headpiece, bouquet, shoes) and the
// five items of the chosen tool on the right. Items go on and come off as in the makeup; the
// dress and the two-piece outfit replace each other.

#include "common/AssetNames.h"
#include "common/BrideLook.h"
#include "makeover/LookActivity.h"

#include <array>

namespace salon {
class Dressup final : public LookActivity {
  public:
    static constexpr int kTools = 9;
    // Tool 9 (the corsage) is built but never shown: the photo shoot alone draws it.
    static constexpr int kOfferedTools = 8;
    static constexpr NumberedNames kToolPictures{"DressupTool%d.png", 1, kTools};

    // What each tool changes.
    struct Tool {
        int slot;
        // Scale of the item pictures inside the item buttons.
        float thumbScale;
        eng::Vec2 burst;
        // The bride's picture its items go on: a face layer or a garment (0: neither).
        int faceLayer = 0;
        int garment = 0;
    };
    static constexpr std::array<Tool, kTools + 1> kToolTable{{
        {0, 0, {0, 0}, 0, 0},
        {LookRecord::MakeupSlot(1), 0.1f, {315, 1005}, 1, 0},
        {LookRecord::MakeupSlot(9), 0.35f, {315, 855}, 9, 0},
        {LookRecord::GarmentSlot(1), 0.17f, {322, 619}, 0, 1},
        {LookRecord::GarmentSlot(2), 0.25f, {317, 730}, 0, 2},
        {LookRecord::GarmentSlot(3), 0.15f, {323, 491}, 0, 3},
        {LookRecord::GarmentSlot(7), 0.7f, {312, 946}, 0, 7},
        {LookRecord::GarmentSlot(4), 0.45f, {168, 524}, 0, 4},
        {LookRecord::GarmentSlot(5), 0.45f, {328, 154}, 0, 5},
        {LookRecord::GarmentSlot(6), 0.4f, {0, 0}, 0, 0},
    }};

    struct DressupPictures {
        // By tool 1 to 9; entry 0 stays empty.
        std::array<eng::Sprite*, kTools + 1> tools{};
        std::array<eng::Sprite*, kItems + 1> itemImages{};
        DressedBride bride;
        eng::Sprite* panel = nullptr;
    };

    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<Dressup> create();
    [[nodiscard]] const char* className() const override { return "Dressup"; }
    bool init() override;

    // The picture `tool`'s item `item` shows (the same picture stands in its item button).
    static std::string itemPicture(int tool, int item) {
        return LookRecord::MaintainedItemPicture(kToolTable[static_cast<size_t>(tool)].slot, item);
    }
    // The sprite on the bride that `tool` changes.
    [[nodiscard]] eng::Sprite* changedBy(int tool) const;
    [[nodiscard]] const DressupPictures& dressupPictures() const { return dressup_; }

  protected:
    void showItem(int item) override;
    void playItemBurst() override;
    void checkComplete() override;
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void buildTools();
    void buildItemList();
    // The dressed bride from the look record.
    void createBride();
    void pickTool(int tool);
    void reloadItems();
    // The two-piece outfit is worn from now on.
    void wearTwoPiece();
    // Done: the tools and the panels go, the share and next buttons come.
    void finishLook();

    DressupPictures dressup_;
};

} // namespace salon
