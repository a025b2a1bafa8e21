#include "game/host/QOperateFunction.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

void QOperateFunction::AcceptOperate(const std::string& type) {
    Log::Info("接收到类型" + type + ",请求显示");
    const std::string* chosen = nullptr;
    if (type == "Lucky bag rain") {
        Log::Info("福袋雨事件处理");
        chosen = &LBR;
    } else if (type == "Random props") {
        Log::Info("随机道具事件处理");
        chosen = &RP;
    } else {
        return;
    }
    if (chosen->empty()) return;
    if (SceneObject* copy = Resources::Instantiate(*chosen, gameObject())) copy->SetActive(true);
}

} // namespace ps::game
