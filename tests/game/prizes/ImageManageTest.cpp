// The row of labels and pictures filled from the fixed lists: the part after each "-", and lists of
// different lengths filled as far as both go.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prizes/ImageManage.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

class ImageManageTest : public PrizeFixture {};

TEST_F(ImageManageTest, LabelsTakeThePartAfterTheDashAndImagesTheirPictures) {
    SceneObject* row = world.CreateObject("Row");
    row->SetActive(false);
    auto* manage = row->AddComponent<ImageManage>();
    std::vector<Text*> labels;
    for (int i = 0; i < 12; ++i) { // more labels than texts: the last two keep theirs
        Text* t = world.CreateObject("Label", row)->AddComponent<Text>();
        t->SetText("keep");
        labels.push_back(t);
        manage->texts.emplace_back(t);
    }
    Image* a = world.CreateObject("A", row)->AddComponent<Image>();
    manage->images = {Ref<Image>(a)};
    manage->imageList = {"Icons/Coin", "Icons/Brawn"}; // more pictures than images
    row->SetActive(true);
    Step(kFrame);
    EXPECT_EQ(labels[0]->text, "随机汽车");
    EXPECT_EQ(labels[8]->text, "手雷*10");
    EXPECT_EQ(labels[9]->text, "子弹无限");
    EXPECT_EQ(labels[10]->text, "keep");
    EXPECT_EQ(a->sprite, "Icons/Coin");
}

} // namespace
} // namespace ps::game::test
