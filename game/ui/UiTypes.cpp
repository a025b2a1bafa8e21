#include "game/ui/UiTypes.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClipLoader.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/AudioEffect.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LanguageImageComponent.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LanguageTextComponent.h"

namespace ps::game {
namespace {

// Clips are written in files as resource paths ("Sounds/Button").
std::shared_ptr<AudioClip> ReadClip(const Json& j, LoadContext& ctx, const char* field) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        ctx.Error(std::string("field ") + field + " wants a sound resource path");
        return nullptr;
    }
    auto clip = LoadAudioClip(j.get<std::string>());
    if (!clip) ctx.Error(std::string("field ") + field + ": no sound at " + j.get<std::string>());
    return clip;
}

Json WriteClip(const std::shared_ptr<AudioClip>& clip) { return clip ? Json(clip->path()) : Json(nullptr); }

template <class T>
void ClipField(TypeBuilder<T>& builder, const char* name, std::shared_ptr<AudioClip> T::*member) {
    builder.Custom(
        name, [member, name](T& c, const Json& j, LoadContext& ctx) { c.*member = ReadClip(j, ctx, name); },
        [member](const T& c) { return WriteClip(c.*member); });
}

} // namespace

void RegisterUiTypes() {
    auto& registry = TypeRegistry::Instance();

    auto music = registry.Register<BKMusic>("BKMusic");
    music.Field("talkVoiceRes", &BKMusic::talkVoiceRes);
    music.Custom(
        "BtnClips",
        [](BKMusic& m, const Json& j, LoadContext& ctx) {
            if (!j.is_array()) return ctx.Error("field BtnClips wants a list of sound resource paths");
            m.BtnClips.clear();
            for (const Json& item : j) m.BtnClips.push_back(ReadClip(item, ctx, "BtnClips"));
        },
        [](const BKMusic& m) {
            Json list = Json::array();
            for (const auto& clip : m.BtnClips) list.push_back(WriteClip(clip));
            return list;
        });

    auto effect = registry.Register<AudioEffect>("AudioEffect");
    ClipField(effect, "clipM4", &AudioEffect::clipM4);
    ClipField(effect, "clipItem", &AudioEffect::clipItem);
    ClipField(effect, "nextLevel", &AudioEffect::nextLevel);

    registry.Register<LanguageManager>("LanguageManager");
    registry.Register<LanguageTextComponent>("LanguageTextComponent")
        .Field("mText", &LanguageTextComponent::mText)
        .Field("ChineseText", &LanguageTextComponent::ChineseText)
        .Field("EnglishText", &LanguageTextComponent::EnglishText)
        .Field("TextArr", &LanguageTextComponent::TextArr)
        .Field("TextArr2", &LanguageTextComponent::TextArr2);
    registry.Register<LanguageImageComponent>("LanguageImageComponent")
        .Field("mImage", &LanguageImageComponent::mImage)
        .Field("ChineseSprite", &LanguageImageComponent::ChineseSprite)
        .Field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}

} // namespace ps::game
