/*
 * Opens the screen for an accepted operate type: the type picks one of two configured template
 * names, and a copy of that template is created under this object and switched on. Describe fills
 * those names and the two lists from content data.
 */
#include "game/host/QOperateFunction.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/host/QOperate.h"

namespace ps::game {

void QOperateFunction::AcceptOperate(const std::string& type) {
    Log::Info("接收到类型" + type + ",请求显示");
    const std::string* chosen = nullptr;
    if (type == QOperate::LBR) {
        Log::Info("福袋雨事件处理");
        chosen = &LBR;
    } else if (type == QOperate::RP) {
        Log::Info("随机道具事件处理");
        chosen = &RP;
    } else {
        return;
    }
    // A template name left empty in the data means this type has no screen, so the accepted event
    // ends here quietly.
    if (chosen->empty()) return;
    if (SceneObject* copy = Resources::Instantiate(*chosen, gameObject())) copy->SetActive(true);
}

void QOperateFunction::Describe(TypeBuilder<QOperateFunction>& b) {
    // The flags are collected in a local list and moved over only after every element has passed,
    // so [true, 1] reports an error and leaves entranceArr as it was.
    b.Custom(
         "entranceArr",
         [](QOperateFunction& q, const Json& j, LoadContext& ctx) {
             if (!j.is_array()) return ctx.Error("field entranceArr wants a list of true/false");
             std::vector<bool> flags;
             for (const Json& f : j) {
                 if (!f.is_boolean()) return ctx.Error("field entranceArr wants a list of true/false");
                 flags.push_back(f.get<bool>());
             }
             q.entranceArr = std::move(flags);
         },
         [](const QOperateFunction& q) {
             Json a = Json::array();
             for (bool f : q.entranceArr) a.push_back(f);
             return a;
         })
        .ResourceName("customizeImgArr", &QOperateFunction::customizeImgArr, "sprite")
        .ResourceName("LBR", &QOperateFunction::LBR, "template")
        .ResourceName("RP", &QOperateFunction::RP, "template");
}

} // namespace ps::game
