#pragma once
// The makeup, level 3: the bride's face large in the middle, a bar of nine makeup categories
// along the bottom and the five items of the shown category on the right. A tap puts an item on
// the face, a second tap takes it off; the choice goes into the look record, so the dress-up and
// the photo shoot show the same face.

#include "common/AssetNames.h"
#include "common/BrideLook.h"
#include "makeover/LookActivity.h"

#include "engine/ui/ScrollView.h"

#include <array>

namespace eng {
class ClipNode;
}

namespace salon {
class MakeOver final : public LookActivity {
  public:
    static constexpr int kCategories = LookRecord::kMakeupCategories;
    static constexpr NumberedNames kCategoryPictures{"MakeupTool%d.png", 1, kCategories};
    // The item thumbnails of each category (entry 0 unused).
    static constexpr std::array<NumberedNames, kCategories + 1> kThumbPictures{{
        {"", 0, 0},
        {"MakeupThumb1%d.png", 1, kItems},
        {"MakeupThumb2%d.png", 1, kItems},
        {"MakeupThumb3%d.png", 1, kItems},
        {"MakeupThumb4%d.png", 1, kItems},
        {"MakeupThumb5%d.png", 1, kItems},
        {"MakeupThumb6%d.png", 1, kItems},
        {"MakeupThumb7%d.png", 1, kItems},
        {"MakeupThumb8%d.png", 1, kItems},
        {"MakeupThumb9%d.png", 1, kItems},
    }};

    struct MakeupPictures {
        eng::ui::ScrollView* categoryBar = nullptr;
        // By category 1 to 9; entry 0 stays empty.
        std::array<eng::ui::Button*, kCategories + 1> categoryButtons{};
        eng::Layer* characterLayer = nullptr;
        MakeupFace face;
        eng::Sprite* panel = nullptr;
        // The background and the face, drawn only where the panel does not hide them.
        eng::ClipNode* underPanel = nullptr;
        eng::Sprite* subPanel = nullptr;
    };

    static eng::Ptr<eng::Scene> createScene();
    static eng::Ptr<MakeOver> create();
    [[nodiscard]] const char* className() const override { return "MakeOver"; }
    bool init() override;

    static std::string thumbPicture(int category, int item) {
        return NumberedName(kThumbPictures[static_cast<size_t>(category)], item);
    }
    [[nodiscard]] const MakeupPictures& makeupPictures() const { return makeup_; }

  protected:
    void showItem(int item) override;
    void playItemBurst() override;
    void checkComplete() override;
    bool onTouchBegan(eng::Touch& touch) override;

  private:
    void buildItemList();
    void buildCategoryBar();
    // Category button handler: shows another category's items.
    void selectCategory(eng::ui::Button* button, int category, eng::ui::TouchEventType event);
    void reloadItems();
    // Done: the panels go and the next button comes.
    void finishLook();

    MakeupPictures makeup_;
};

} // namespace salon
