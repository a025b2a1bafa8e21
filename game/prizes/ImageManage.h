#pragma once
// Fills a row of labels and pictures from fixed lists on first activation: label i gets the part
// of dirs[i] after its "-", image i gets imageList[i]. Lists of different lengths fill what both have.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ps::game {

class ImageManage : public Behaviour {
public:
    static void Describe(TypeBuilder<ImageManage>& b);

    std::vector<std::string> imageList;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    std::vector<std::string> dirs;

    void OnFirstActivate() override { LoadAllPic(); }
    void LoadAllPic();
    static std::vector<std::string> DefaultDirs();
};

} // namespace ps::game
