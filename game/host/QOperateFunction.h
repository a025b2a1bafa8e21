#pragma once
// The operate-event behaviour the receiver creates as its child from "Prefabs/QOperate". It keeps
// two lists the receiver uses: the main menu's entrance visibility from the channel profile and the
// built-in pictures for "CustomizeImg", and opens the lucky-bag screen of an accepted operate type.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class QOperateFunction : public Behaviour {
public:
    static void Describe(TypeBuilder<QOperateFunction>& b);

    std::vector<bool> entranceArr;
    std::vector<std::string> customizeImgArr; // sprite resource names for "CustomizeImg" 1, 2, 3
    std::string LBR;                          // resource template created for "Lucky bag rain"
    std::string RP;                           // resource template created for "Random props"

    void AcceptOperate(const std::string& type);
};

} // namespace ps::game
