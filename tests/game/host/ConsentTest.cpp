// The consent scene: the prompt, the health advice, the router the host reaches and the privacy
// details view beside the receiver.
#include <gtest/gtest.h>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/host/QPP.h"
#include "game/host/QPPDetails.h"
#include "game/host/QPrivacyPolicy.h"
#include "game/state/SaveKeys.h"
#include "HostFixture.h"

namespace ps::game::testing {
namespace {

using Cmd = FakeHost::Command;
// The tests write consent under this key and read it back under it, so a stored value and a value
// saved by the prompt go through the same entry.
const std::string kKey{SaveKeys::kPrivacyAgreed};

// The fixture opens an empty in-memory store for each test. A test that wants earlier consent
// writes kKey before it calls Start(), because the decision has been made by the time Start()
// returns.
class ConsentTest : public HostFixture {
protected:
    void SetUp() override {
        RegisterRenderTypes(); // the start scene's camera
        HostFixture::SetUp();
    }
    // Starts the first scene and runs its first frame; the consent screen has decided by then.
    QPP& Start() {
        // StartReceiver() has already run a frame, so two have passed when this returns. The QPP
        // belongs to the consent scene: the tests stop using the reference once another scene has
        // opened.
        StartReceiver();
        world.Frame(1 / 60.f);
        QPP* q = world.FindObjectOfType<QPP>();
        EXPECT_NE(q, nullptr);
        return *q;
    }
    // Steps simulated time in whole frames, so Run(1.4f) is about 84 frames and takes no real
    // waiting. The last frame may carry the world slightly past the time asked for, which is why
    // the checks keep some distance from the moment they test.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) world.Frame(1 / 60.f);
    }
    // An empty reference counts as not showing, and so does an object that is active itself under
    // an inactive parent.
    static bool Active(const Ref<SceneObject>& o) { return o.Get() && o->activeInHierarchy(); }
};

TEST_F(ConsentTest, AFirstStartWaitsForAgreementThenShowsTheAdviceAndOpensTheStartScene) {
    QPP& q = Start();
    EXPECT_TRUE(Active(q.ppView));
    EXPECT_FALSE(Active(q.hdView));
    EXPECT_EQ(host.CountSent("onEnterGame"), 0);
    // Three seconds is longer than the advice lasts, so a countdown wrongly started along with the
    // prompt would already have opened the start scene.
    Run(3);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy") << "the prompt waits for the player";

    // No frame runs between the agreement and the checks down to the advice view: saving, both
    // host messages and the change of view all happen inside the call.
    q.onEnter();
    EXPECT_EQ(store->GetString(kKey), "Agreed");
    EXPECT_EQ(host.CountSent("onEnterGame"), 1);
    EXPECT_EQ(host.CountSent("onChannelInfo"), 1);
    EXPECT_FALSE(Active(q.ppView));
    EXPECT_TRUE(Active(q.hdView));
    // The checks at 1.4 s and 1.6 s bracket the length of the advice without tying the test to one
    // exact frame.
    Run(1.4f);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
    Run(0.2f);
    EXPECT_EQ(world.sceneName(), "start");
}

TEST_F(ConsentTest, StoredConsentSkipsThePromptAndGoesThroughTheAdvice) {
    store->SetString(kKey, "Agreed");
    QPP& q = Start();
    EXPECT_FALSE(Active(q.ppView));
    EXPECT_TRUE(Active(q.hdView));
    EXPECT_EQ(host.CountSent("onEnterGame"), 1);
    Run(1.6f);
    EXPECT_EQ(world.sceneName(), "start");
}

TEST_F(ConsentTest, AnyOtherStoredValueIsNoConsent) {
    // Differs from the accepted value in its first letter's case alone, so the comparison has to
    // be exact.
    store->SetString(kKey, "agreed");
    QPP& q = Start();
    EXPECT_TRUE(Active(q.ppView));
    EXPECT_EQ(host.CountSent("onEnterGame"), 0);
}

TEST_F(ConsentTest, DecliningSendsOnlyTheQuitRequestAndThePromptStays) {
    QPP& q = Start();
    // Drops what the start itself sent. The check below compares the whole list, so a stray
    // onEnterGame after declining would fail it too.
    host.ClearSent();
    q.onExit();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"ADShowQuit", ""}}));
    EXPECT_EQ(store->GetString(kKey), "");
    Run(2);
    EXPECT_TRUE(Active(q.ppView));
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
}

TEST_F(ConsentTest, ThePolicyButtonAsksTheHostForItsPage) {
    QPP& q = Start();
    host.ClearSent();
    q.showPP();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"YinSiZhengCe", ""}}));
}

TEST_F(ConsentTest, TheAdviceShowsTheBadgeOfRatingsOneToFourAndTheRegistrationLabels) {
    struct Case {
        int age;
        size_t pictures; // badges in AGEImgArr
        bool badge;
        std::string sprite;
    };
    // A rating n from 1 to 4 picks entry n - 1 of AGEImgArr, provided the list is long enough.
    // Rating 3 takes entry 2, "Badges/Age16", out of four; cut to two entries, the list has no
    // entry 2 and the badge stays hidden.
    const std::vector<Case> cases = {
        {0, 4, false, ""}, {1, 4, true, "Badges/Age8"}, {3, 4, true, "Badges/Age16"}, {4, 4, true, "Badges/Age18"},
        {5, 4, false, ""}, {-1, 4, false, ""},
        {3, 2, false, ""}, // a short list: no badge rather than a read past its end
    };
    store->SetString(kKey, "Agreed");
    QPP& q = Start();
    const std::vector<std::string> badges = q.AGEImgArr;
    // Waiting requests are answered oldest first. Left open, this one would take the first case's
    // profile and shift every later answer by one.
    host.Answer("callChannel", ""); // the start's own request
    for (const Case& c : cases) {
        SCOPED_TRACE("AGE " + std::to_string(c.age) + " with " + std::to_string(c.pictures) + " badges");
        // Starts from the full list again, since growing a shortened vector would fill it up with
        // empty names instead of the badges cut off before.
        q.AGEImgArr = badges;
        q.AGEImgArr.resize(c.pictures);
        // No frame runs inside the loop, so the advice's time does not pass and the consent scene,
        // with q in it, stays loaded through all the cases.
        q.showHealthAdvice(); // hides the badge and labels, asks for the profile again
        EXPECT_FALSE(Active(q.AGE));
        host.Answer("callChannel", R"({"AGE": )" + std::to_string(c.age) +
                                       R"(, "SCIauthor": "Studio", "SCInumber": "2026SR1"})");
        EXPECT_EQ(Active(q.AGE), c.badge);
        if (c.badge) {
            EXPECT_EQ(q.AGE->GetComponent<Image>()->sprite, c.sprite);
        }
        // The labels are expected in every case, with or without a badge: a rating that has no
        // picture must not hold back the registration data.
        EXPECT_TRUE(Active(q.SCI_author));
        EXPECT_EQ(q.SCI_author->GetComponent<Text>()->text, "Studio");
        EXPECT_EQ(q.SCI_number->GetComponent<Text>()->text, "2026SR1");
    }
}

TEST_F(ConsentTest, WithoutAProfileTheAdviceStillEndsAfterItsTimeWithNoBadgeOrLabels) {
    store->SetString(kKey, "Agreed");
    QPP& q = Start();
    // The profile request stays unanswered here, so the end of the advice must come from its own
    // time and not from the host's reply.
    Run(1.4f);
    EXPECT_FALSE(Active(q.AGE));
    EXPECT_FALSE(Active(q.SCI_author));
    EXPECT_FALSE(Active(q.SCI_number));
    Run(0.2f);
    EXPECT_EQ(world.sceneName(), "start");
}

TEST_F(ConsentTest, AProfileArrivingAfterTheConsentSceneIsGoneTouchesNothing) {
    store->SetString(kKey, "Agreed");
    Start();
    Run(1.6f);
    ASSERT_EQ(world.sceneName(), "start");
    // The start scene's own requests wait behind the advice's one, which is answered first.
    host.Answer("callChannel", R"({"AGE": 2, "SCIauthor": "late"})");
    // Gives work put off to the next frame the chance to run and log its error before the count is
    // taken.
    Run(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(ConsentTest, TheRouterBesideTheReceiverServesTheHostInEveryScene) {
    store->SetString(kKey, "Agreed");
    Start();
    Run(1.6f);
    ASSERT_EQ(world.sceneName(), "start");
    LoadSceneJson("level", Json::array({{{"name", "Crate"}}}));
    world.Frame(1 / 60.f);
    // The value of the answer picks the scene: "jump" leads to the start scene, "show" to the
    // consent scene.
    host.Answer("callSHowPP", "jump");
    world.Frame(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "start");

    LoadSceneJson("level", Json::array({{{"name", "Crate"}}}));
    world.Frame(1 / 60.f);
    host.Answer("callSHowPP", "show");
    world.Frame(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
    // Back in the consent scene the stored consent leads through the advice once more, not in a loop.
    Run(0.5f);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
    Run(1.2f);
    EXPECT_EQ(world.sceneName(), "start");
    // Stays in the start scene for another second, so that a router sending the player back to the
    // consent scene would be noticed.
    Run(1.0f);
    EXPECT_EQ(world.sceneName(), "start");

    host.Answer("OpenPrivacyPolicy", "");
    world.Frame(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(ConsentTest, TheConsentSceneDoesNotPassOnByItselfButARouterInAnotherSceneDoes) {
    Start();
    Run(2);
    EXPECT_EQ(world.sceneName(), "QPrivacyPolicy");
    // No consent is stored here. The router in the consent scene leaves the player at the prompt,
    // while the same component in a scene of another name leads on to the start scene.
    LoadSceneJson("relay", Json::array({{{"name", "Router"}, {"components", Json::array({{{"type", "QPrivacyPolicy"}}})}}}));
    Run(0.1f);
    EXPECT_EQ(world.sceneName(), "start");
}

TEST_F(ConsentTest, TheRouterAgreesAndDeclinesLikeThePrompt) {
    Start();
    QPrivacyPolicy* router = ClientIdeMessage::Instance->gameObject()->GetComponent<QPrivacyPolicy>();
    ASSERT_NE(router, nullptr);
    host.ClearSent();
    router->onExit();
    router->showPP();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"ADShowQuit", ""}, {"YinSiZhengCe", ""}}));
    router->onEnter();
    EXPECT_EQ(store->GetString(kKey), "Agreed");
    // One frame is enough: agreeing through the router opens the start scene directly, without the
    // timed advice that follows the prompt's onEnter().
    world.Frame(1 / 60.f);
    EXPECT_EQ(world.sceneName(), "start");
}

class PrivacyDetailsTest : public ConsentTest {
protected:
    // Looks under the receiver's object and not in the loaded scene, because the details view
    // lives with the receiver and outlasts scene loads.
    QPPDetails& Details() {
        Start();
        QPPDetails* d = ClientIdeMessage::Instance->gameObject()->GetComponentInChildren<QPPDetails>(true);
        EXPECT_NE(d, nullptr);
        return *d;
    }
};

TEST_F(PrivacyDetailsTest, BuiltInTextUntilTheHostAnswersAndMinusOneKeepsItScrolledToTheTop) {
    QPPDetails& d = Details();
    EXPECT_FALSE(Active(d.View));
    ASSERT_TRUE(d.contetText);
    std::string builtIn;
    // The trailing newlines are stripped below because the view shows the text without them.
    ASSERT_TRUE(Paths::ReadFile(Paths::Assets() + "/host/privacy.txt", builtIn));
    while (!builtIn.empty() && builtIn.back() == '\n') builtIn.pop_back();
    EXPECT_EQ(d.contetText->text, builtIn);

    d.show();
    EXPECT_EQ(host.LastSent("YinSiZhengCeVal"), "");
    EXPECT_FALSE(Active(d.View)) << "the view opens on the answer";
    host.Answer("callYSVal", "Host text");
    EXPECT_TRUE(Active(d.View));
    EXPECT_EQ(d.contetText->text, "Host text");

    d.hide();
    EXPECT_FALSE(Active(d.View));
    // An answer of "-1" keeps whatever text is there, so the host's text from above has to be
    // replaced before the view is opened again.
    d.contetText->SetText(builtIn); // a long text, so that the view can scroll
    d.show();
    host.Answer("callYSVal", "-1");
    world.Frame(1 / 60.f);
    // Position 0 is the bottom and 1 the top. Leaving the view at the bottom makes the last check
    // prove that opening it again scrolls it back up.
    d.scrollView->SetVerticalNormalizedPosition(0);
    d.hide();
    d.show();
    host.Answer("callYSVal", "-1");
    world.Frame(1 / 60.f);
    EXPECT_TRUE(Active(d.View));
    EXPECT_EQ(d.contetText->text, builtIn);
    EXPECT_NEAR(d.scrollView->normalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(PrivacyDetailsTest, TheViewSurvivesSceneLoadsWithTheReceiver) {
    QPPDetails& d = Details();
    // A Ref can be tested after the scene load, whereas the plain reference d could not tell
    // whether its object is still there.
    const Ref<QPPDetails> ref(&d);
    LoadSceneJson("level", Json::array({{{"name", "Crate"}}}));
    world.Frame(1 / 60.f);
    ASSERT_TRUE(ref);
    ref->show();
    host.Answer("callYSVal", "kept");
    EXPECT_TRUE(Active(ref->View));
}

} // namespace
} // namespace ps::game::testing
