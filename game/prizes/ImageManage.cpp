/*
 * Captions and sprites are matched to UI elements purely by position. A null text or image handle
 * is skipped but its index is still used up, so later entries keep their places.
 */
#include "game/prizes/ImageManage.h"

#include "engine/content/TypeRegistry.h"

namespace ps::game {

std::vector<std::string> ImageManage::DefaultDirs() {
    return {"1-随机汽车", "2-火箭筒",  "3-随即飞机", "4-散弹枪",  "5-手雷无限",
            "6-随机坦克", "7-双倍阳光", "8-冲锋枪",  "9-手雷*10", "10-子弹无限"};
}

void ImageManage::LoadAllPic() {
    dirs = DefaultDirs();
    for (size_t i = 0; i < dirs.size() && i < texts.size(); ++i) {
        Text* t = texts[i].Get();
        if (!t) continue;
        // Only the first dash splits the name: "9-手雷*10" shows "手雷*10", and a name without a dash
        // is shown whole.
        const size_t dash = dirs[i].find('-');
        t->SetText(dash == std::string::npos ? dirs[i] : dirs[i].substr(dash + 1));
    }
    for (size_t i = 0; i < imageList.size() && i < images.size(); ++i)
        if (Image* img = images[i].Get()) img->sprite = imageList[i];
}

void ImageManage::Describe(TypeBuilder<ImageManage>& b) {
    b.ResourceName("imageList", &ImageManage::imageList, "sprite")
        .Field("images", &ImageManage::images)
        .Field("texts", &ImageManage::texts);
}

} // namespace ps::game
