/*
 * Checks how a run's language is chosen and how it reaches labels and pictures. The manager takes
 * it from the device language when it is made and keeps it in static fields. A scene load then
 * applies it to the language components present, while components activated later pick it up
 * themselves. Because that state is static, each test works through LanguageRun, which resets the
 * session and sets the device language before a manager is made.
 */
#include "game/ui/LanguageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/ui/LanguageImageComponent.h"
#include "game/ui/LanguageTextComponent.h"
#include "tests/game/ui/UiFixture.h"

namespace ps::game {
namespace {

// A fresh run with the device language given by the override (as `--lang` or a locale would).
class LanguageRun {
public:
    // The member `f` is built before this body runs, so the reset and the override come after the
    // fixture is in place but before a test can make a manager.
    explicit LanguageRun(const char* device) {
        GameSession::Reset();
        DeviceLanguage::SetOverride(device);
    }
    // Runs while `f` is still alive, since members are destroyed after the destructor's body.
    // Clearing the override keeps one test's device language out of the next.
    ~LanguageRun() {
        DeviceLanguage::ClearOverride();
        GameSession::Reset();
    }
    LanguageManager* MakeManager(const std::string& name = "LanguageManager") {
        return f.world.CreateObject(name)->AddComponent<LanguageManager>();
    }
    LanguageTextComponent* MakeText(const std::string& chinese, const std::string& english, bool active = true) {
        SceneObject* o = f.world.CreateObject("Label");
        // Set before the components are added, so that on an inactive object they do not activate
        // while both texts are still empty.
        o->SetActive(active);
        o->AddComponent<Text>();
        auto* t = o->AddComponent<LanguageTextComponent>();
        t->ChineseText = chinese;
        t->EnglishText = english;
        return t;
    }
    static std::string Shown(LanguageTextComponent* t) { return t->owner()->GetComponent<Text>()->text; }

    test::UiFixture f;
};

TEST(LanguageManager, LanguageComesFromTheDevice) {
    struct Case {
        const char* device;
        Language expected;
    };
    // Chinese is recognised with a region, an encoding or a script attached. The other languages
    // listed, French and Japanese included, fall back to English.
    const std::vector<Case> cases = {
        {"zh", Language::Chinese},     {"zh_CN.UTF-8", Language::Chinese}, {"zh_TW.UTF-8", Language::Chinese},
        {"zh-Hant", Language::Chinese}, {"en", Language::English},         {"fr_FR.UTF-8", Language::English},
        {"ja_JP", Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // A new run for each device puts mLanguage back to English, which the check before
        // MakeManager relies on.
        LanguageRun run(c.device);
        EXPECT_EQ(LanguageManager::mLanguage, Language::English); // before any manager
        run.MakeManager();
        EXPECT_EQ(LanguageManager::mLanguage, c.expected);
        EXPECT_TRUE(LanguageManager::isLoad);
    }
}

TEST(LanguageManager, ASecondManagerDestroysItselfAndChangesNothing) {
    LanguageRun run("zh");
    SceneObject* first = Resources::Instantiate("Prefabs/LanguageManager");
    ASSERT_TRUE(first && first->GetComponent<LanguageManager>());
    EXPECT_TRUE(first->keepAcrossScenes());
    // The device now reports English, so the language would change if the second manager applied
    // it before destroying itself.
    DeviceLanguage::SetOverride("en");
    Ref<SceneObject> second = run.MakeManager("LanguageManager (later scene)")->owner();
    run.f.Step(test::UiFixture::kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
}

TEST(LanguageManager, EverySceneLoadAppliesTheLanguageToActiveAndInactiveComponents) {
    LanguageRun run("zh");
    run.MakeManager();
    // Kept across the load and never activated, so only the manager can have set them.
    LanguageTextComponent* label = run.MakeText("保留", "Kept", false);
    // Without this the label would go away with the old scene when the new one loads.
    run.f.world.KeepAcrossScenes(label->owner());
    SceneObject* pictureObject = run.f.world.CreateObject("Picture");
    pictureObject->SetActive(false);
    Image* image = pictureObject->AddComponent<Image>();
    auto* picture = pictureObject->AddComponent<LanguageImageComponent>();
    picture->ChineseSprite = "UI/start_cn";
    picture->EnglishSprite = "UI/start_en";
    run.f.world.KeepAcrossScenes(pictureObject);
    // Still empty although a manager exists: adding an inactive label does not fill it, which
    // leaves the load below as the only source of the text.
    EXPECT_EQ(LanguageRun::Shown(label), "");

    LogCapture log;
    // A scene with no objects is enough, because the load itself triggers the pass over the
    // components that were kept.
    ASSERT_TRUE(SceneLoader::LoadNow("menu", 2, Json{{"objects", Json::array()}}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Chinese======================="));
    EXPECT_EQ(LanguageRun::Shown(label), "保留");
    EXPECT_EQ(image->sprite, "UI/start_cn");
}

// A panel made from a template after the scene load (a shop, a reward window) never saw the load's
// pass: its pictures and labels pick the run's language themselves when they activate.
TEST(LanguageManager, APanelFromATemplateAfterTheLoadShowsTheRunsLanguage) {
    // The template names its components by type string, so those types have to be registered
    // before it can be instantiated.
    ps::RegisterUiTypes();
    LanguageRun run("zh");
    run.MakeManager();
    // The load comes before the panel exists, so its pass cannot be what sets the panel's
    // language.
    ASSERT_TRUE(SceneLoader::LoadNow("menu", 2, Json{{"objects", Json::array()}}));
    Template panel;
    panel.path = "Prefabs/TestPanel";
    // The pictures exist as far as any sprite lookup registered by an earlier test can tell.
    for (const char* name : {"UI/title_en", "UI/title_cn", "UI/hidden_en", "UI/hidden_cn"})
        SpriteLibrary::Instance().RegisterPainter(name, [] { return DecodedImage{}; });
    // The sprites and the caption start out in English, so a Chinese result proves that the
    // language components changed them.
    panel.root = Json::parse(R"({"name": "Panel", "children": [
        {"name": "Title", "components": [{"type": "Image", "sprite": "UI/title_en"},
            {"type": "LanguageImageComponent", "ChineseSprite": "UI/title_cn", "EnglishSprite": "UI/title_en"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Image", "sprite": "UI/hidden_en"},
            {"type": "LanguageImageComponent", "ChineseSprite": "UI/hidden_cn", "EnglishSprite": "UI/hidden_en"}]},
        {"name": "Caption", "components": [{"type": "Text", "text": "Buy"},
            {"type": "LanguageTextComponent", "ChineseText": "购买", "EnglishText": "Buy"}]}]})");
    LogCapture log;
    SceneObject* shown = Resources::Instantiate(panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    EXPECT_EQ(shown->transform().Find("Title")->gameObject()->GetComponent<Image>()->sprite, "UI/title_cn");
    EXPECT_EQ(shown->transform().Find("Caption")->gameObject()->GetComponent<Text>()->text, "购买");
    SceneObject* hidden = shown->transform().Find("Hidden")->gameObject();
    // This child stayed inactive while the panel was made, so it shows that a picture activated
    // later also gets the run's language.
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<Image>()->sprite, "UI/hidden_cn") << "a picture shown later";
}

TEST(LanguageManager, ImagesShowTheSpriteOfTheLanguage) {
    LanguageRun run("en");
    SceneObject* o = run.f.world.CreateObject("Picture");
    Image* image = o->AddComponent<Image>();
    auto* picture = o->AddComponent<LanguageImageComponent>();
    picture->ChineseSprite = "UI/start_cn";
    picture->EnglishSprite = "UI/start_en";
    // No manager is made here: the argument alone decides, so Chinese is shown even in a run whose
    // device is English.
    picture->ChangLanguage(Language::Chinese);
    EXPECT_EQ(image->sprite, "UI/start_cn");
    picture->ChangLanguage(Language::English);
    EXPECT_EQ(image->sprite, "UI/start_en");
}

TEST(LanguageTextComponent, ActivationSwapsStockCaptionsAndBreaksLines) {
    struct Case {
        const char* chinese;
        const char* english;
        Language language;
        const char* shown;
    };
    // In Chinese, six short captions are replaced by fixed ones; in English the text stays as
    // given. In both, `*` and a written-out backslash-n become line breaks, so `a\n*b` holds two
    // markers and shows an empty line between a and b.
    const std::vector<Case> cases = {
        {"对", "OK", Language::Chinese, "确定"},
        {"不", "Cancel", Language::Chinese, "取消"},
        {"加载", "Loading", Language::Chinese, "加载中"},
        {"戏", "Start", Language::Chinese, "开始"},
        {"附件", "Parts", Language::Chinese, "配件"},
        {"范围", "Shoot", Language::Chinese, "开始射击"},
        {"对不起", "Sorry", Language::Chinese, "对不起"}, // only whole texts are swapped
        {"对", "OK", Language::English, "OK"},
        {"开始*游戏", "Start*Game", Language::English, "Start\nGame"},
        {"开始\\n游戏", "Start\\nGame", Language::Chinese, "开始\n游戏"},
        {"a\\n*b", "", Language::Chinese, "a\n\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chinese);
        LanguageRun run(c.language == Language::Chinese ? "zh" : "en");
        run.MakeManager();
        // Created inactive so that both texts are in place before activation, the step that swaps
        // captions and breaks lines.
        LanguageTextComponent* t = run.MakeText(c.chinese, c.english, false);
        t->owner()->SetActive(true);
        EXPECT_EQ(LanguageRun::Shown(t), c.shown);
    }
}

TEST(LanguageTextComponent, WithoutALabelNothingHappens) {
    LanguageRun run("zh");
    SceneObject* o = run.f.world.CreateObject("NoLabel");
    auto* t = o->AddComponent<LanguageTextComponent>();
    t->ChineseText = "对";
    // The object has no Text, so mText stays null and the call must return without writing through
    // it.
    t->ChangLanguage(Language::Chinese);
    EXPECT_FALSE(t->mText);
}

} // namespace
} // namespace ps::game
