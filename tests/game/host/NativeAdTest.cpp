// The native-ad views: what each record shows and reports, the close area, the icon placement, and the
// picture downloads served from a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sched.h>

#include "engine/platform/WebRequests.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/host/ADCanvasIconInfo.h"
#include "game/host/ADCanvasInfo.h"
#include "game/host/NativeAdData.h"
#include "HostFixture.h"
#include "tests/engine/platform/LocalHttpServer.h"

namespace ps::game::testing {
namespace {

using Cmd = FakeHost::Command;
using test::LocalHttpServer;
constexpr const char* kNowhere = "http://127.0.0.1:9/p.png"; // never polled in the table tests

// Builds a complete record for one ad, from which the tests change single fields. The close area's
// four numbers all differ, so a mix-up of width and height or of x and y would show in the checks.
Json Ad(int creativeType, std::vector<std::string> pictures, std::string id = "ad-1") {
    return {{"code", 200},
            {"adList",
             Json::array({{{"adId", id},
                           {"title", "Title"},
                           {"source", "Source"},
                           {"clickBtnTxt", "Get"},
                           {"imgUrlList", pictures},
                           {"creativeType", creativeType}}})},
            {"config",
             {{"closeBtnWidth", 80}, {"closeBtnHeight", 60}, {"closePosX", 12}, {"closePosY", 30}, {"isTest", true}}}};
}

// A null object counts as hidden, and so does a group left active inside a hidden ad.
bool Active(SceneObject* o) { return o && o->activeInHierarchy(); }
template <class T> bool Active(const Ref<T>& r) { return r.Get() && r->gameObject()->activeInHierarchy(); }

class NativeAdTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        receiver = StartReceiver();
        // The ad views hang under the receiver once the host has asked for them, so this comes
        // before the two lookups.
        host.Answer("ADDetailsShow", "");
        view = receiver->gameObject()->GetComponentInChildren<ADCanvasInfo>(true);
        icon = receiver->gameObject()->GetComponentInChildren<ADCanvasIconInfo>(true);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(icon, nullptr);
        world.Frame(1 / 60.f);
        // Removes what starting up has sent, so that the tests can compare the whole list of sent
        // commands with what one ad causes.
        host.ClearSent();
    }
    void TearDown() override {
        // Requests are kept outside the world and the fixture, so downloads a test leaves waiting
        // would otherwise still be pending in the next one.
        WebRequests::CancelAll();
        HostFixture::TearDown();
    }
    // The record goes in as JSON text through the bridge, the way the host delivers it, so parsing
    // is tested along with the view.
    void Send(const Json& record) { host.Answer("callNaviteData", record.dump()); }
    void SendIcon(const Json& record) { host.Answer("callIconNaviteData", record.dump()); }
    // The groups of the full view that are showing, in a fixed order.
    std::string Groups() const {
        // Each name is followed by a space, so one image group gives "image ". Comparing the whole
        // string also catches a group that is showing when it should not.
        std::string out;
        if (Active(view->AdImageGroup.Get())) out += "image ";
        if (Active(view->AdVideoGroup.Get())) out += "video ";
        if (Active(view->AdSmallGroup.Get())) out += "small ";
        if (Active(view->AdThreeGroup.Get())) out += "three ";
        return out;
    }

    // These three point to objects the world owns. They stay usable across scene loads with the
    // receiver, but not after a test has destroyed the view they point to.
    ClientIdeMessage* receiver = nullptr;
    ADCanvasInfo* view = nullptr;
    ADCanvasIconInfo* icon = nullptr;
};

TEST_F(NativeAdTest, EachCreativeTypeShowsItsGroupStartsItsDownloadsAndReports) {
    struct Case {
        int type;
        size_t pictures;
        bool shown;
        std::string groups;
        size_t downloads;
    };
    // The type decides both the group and whether a picture is required. Types 2, 108 and 109 are
    // refused without one, while 105 and 107 are shown anyway, and 42, which has no group, is
    // shown with its texts. Three addresses of type 8 give four downloads, one more than the list
    // holds.
    const std::vector<Case> cases = {
        {2, 1, true, "image ", 1},   {2, 0, false, "", 0},        {103, 1, true, "image ", 1},
        {5, 1, true, "", 0},         {105, 0, true, "", 0},        {6, 1, true, "video ", 1},
        {109, 0, false, "", 0},      {7, 1, true, "small ", 1},    {107, 0, true, "small ", 0},
        {8, 3, true, "three ", 4},   {108, 0, false, "", 0},       {42, 1, true, "", 0},
        {8, 4, false, "", 4}, // more addresses than images: those that fit are asked for, the ad stays unshown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("creativeType " + std::to_string(c.type) + " with " + std::to_string(c.pictures) + " pictures");
        // Each case starts from a hidden view, so an ad left over from the previous case cannot
        // pass for one that was shown.
        host.Answer("hideNavite", "");
        host.ClearSent();
        log.Clear();
        Send(Ad(c.type, std::vector<std::string>(c.pictures, kNowhere)));
        EXPECT_EQ(Active(view->NativeAd.Get()), c.shown);
        EXPECT_EQ(Groups(), c.groups);
        // Nothing polls the requests here, so this is exactly the number the ad started. For the
        // last case it is 4 although the ad is refused: a hidden ad does not imply that nothing is
        // pending.
        EXPECT_EQ(view->pictures().Pending(), c.downloads);
        const std::vector<Cmd> reports = c.shown ? std::vector<Cmd>{{"reportAdShow", "ad-1"}} : std::vector<Cmd>{};
        EXPECT_EQ(host.Sent(), reports);
        // A refused ad sends the host nothing, so the log is where its reason must appear.
        if (!c.shown) {
            EXPECT_GT(log.Count(LogLevel::Error), 0);
        }
        if (c.shown) {
            EXPECT_EQ(view->AdTitle->text, "Title");
            EXPECT_EQ(view->AdSourceText->text, "Source");
            EXPECT_EQ(view->AdBtnText->text, "Get");
        }
    }
}

TEST_F(NativeAdTest, AnAdOfTextsOnlyHasNoEmptyPictureAreaAndItsCardStillHoldsTheTexts) {
    ASSERT_TRUE(view->AdCard && view->AdBanner);
    LayoutRect* card = view->AdCard->GetComponent<LayoutRect>();
    // Read before the first ad, while the card still has the height it was built with. The picture
    // ads below must bring back exactly this value.
    const float full = card->sizeDelta.y;
    // If the two heights were equal, the comparison in the loop could not tell a shrunken card
    // from a full one.
    ASSERT_GT(full, view->textsOnlyCardHeight);
    struct Case {
        int type;
        size_t pictures;
        // Follows from the type and not from the number of pictures: type 105 with one picture is
        // texts-only, while type 7 with none keeps its picture area.
        bool textsOnly;
    };
    // One after another in the same view: a picture ad after a texts-only one gets its area back.
    for (const Case& c : std::vector<Case>{{5, 0, true}, {2, 1, false}, {105, 1, true}, {42, 0, true}, {7, 0, false},
                                           {5, 0, true}, {8, 3, false}}) {
        SCOPED_TRACE("creativeType " + std::to_string(c.type));
        host.ClearSent();
        Send(Ad(c.type, std::vector<std::string>(c.pictures, kNowhere)));
        // Lets the layout take up the card's new height before the corners are read.
        world.Frame(1 / 60.f);
        ASSERT_TRUE(Active(view->NativeAd.Get()));
        EXPECT_EQ(Active(view->AdBanner.Get()), !c.textsOnly);
        EXPECT_EQ(card->sizeDelta.y, c.textsOnly ? view->textsOnlyCardHeight : full);
        EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"reportAdShow", "ad-1"}}));
        // The texts and the action button stay on the card (the close area goes where the record puts it).
        Vec2 k[4];
        // Corner 0 is the lower left and corner 2 the upper right. For upright rectangles these
        // two opposite corners are enough to show that one lies inside the other.
        card->GetScreenCorners(k);
        for (SceneObject* o : {view->AdTextGroup.Get(), view->AdBtn.Get()}) {
            Vec2 p[4];
            o->GetComponent<LayoutRect>()->GetScreenCorners(p);
            EXPECT_GE(p[0].x, k[0].x) << o->name();
            EXPECT_LE(p[2].x, k[2].x) << o->name();
            EXPECT_LE(p[0].y, k[0].y) << o->name(); // y down: the lower-left corner has the larger y
            EXPECT_GE(p[2].y, k[2].y) << o->name();
        }
    }
}

TEST_F(NativeAdTest, TheCloseAreaTakesTheRecordsSizePlaceAndTestColour) {
    Send(Ad(5, {}));
    LayoutRect* area = view->AdCloseBtn->GetComponent<LayoutRect>();
    EXPECT_EQ(area->sizeDelta, Vec2(80, 60));
    // The record counts y downwards and the anchored position counts it upwards, so closePosY 30
    // becomes -30 while closePosX 12 keeps its sign.
    EXPECT_EQ(area->AnchoredPosition(), Vec2(12, -30));
    const Color shown = view->AdCloseBtn->GetComponent<Image>()->color;
    EXPECT_EQ(shown, Color(0, 1, 34 / 255.f, 120 / 255.f));
    Json plain = Ad(5, {});
    plain["config"]["isTest"] = false;
    // Sent over the ad that is already up: the colour must be set again for each record, or the
    // test colour would remain on an ordinary ad. Without isTest the area is fully transparent.
    Send(plain);
    EXPECT_EQ(view->AdCloseBtn->GetComponent<Image>()->color.a, 0.f);
}

TEST_F(NativeAdTest, ACodeOtherThan200OrAnEmptyListHidesTheEarlierAdAndReportsNothing) {
    Send(Ad(2, {kNowhere}));
    ASSERT_TRUE(Active(view->NativeAd.Get()));
    // Each record has one reason to be refused. The first carries a usable list, so its code alone
    // must hide the ad; the second has the accepted code but no ad in its list.
    for (const Json& record : {Json{{"code", 500}, {"adList", Ad(2, {kNowhere})["adList"]}},
                               Json{{"code", 200}, {"adList", Json::array()}}}) {
        SCOPED_TRACE(record.dump());
        // Puts a good ad up again for each record, so there is something to hide. The sent list is
        // cleared after it, because showing this ad sends a report of its own.
        Send(Ad(2, {kNowhere}));
        host.ClearSent();
        Send(record);
        EXPECT_FALSE(Active(view->NativeAd.Get()));
        EXPECT_EQ(Groups(), "");
        EXPECT_EQ(view->AdTitle->text, "");
        EXPECT_EQ(view->pictures().Pending(), 0u) << "the earlier ad's download is cancelled";
        EXPECT_TRUE(host.Sent().empty());
    }
}

TEST_F(NativeAdTest, ARecordWithAValueOfTheWrongKindIsRefusedWithItsNameInTheLog) {
    // Each pair is a record and the key the log must name. A list entry that is not an object is
    // reported under the list's own name, as with [7] and adList, while a bad value inside an ad
    // is reported under its own key.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"code": "200"})", "code"},
        {R"({"code": 200, "adList": {"adId": "x"}})", "adList"},
        {R"({"code": 200, "adList": [7]})", "adList"},
        {R"({"code": 200, "adList": [{"imgUrlList": ["a", 3]}]})", "imgUrlList"},
        {R"({"code": 200, "adList": [{"creativeType": "2"}]})", "creativeType"},
        {R"({"code": 200, "adList": [{}], "config": [1]})", "config"},
        {R"({"code": 200, "adList": [{}], "icon": {"type": true}})", "type"},
    };
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text);
        log.Clear();
        host.ClearSent();
        host.Answer("callNaviteData", text);
        host.Answer("callIconNaviteData", text);
        // One error from each of the two views. Both check the whole record, so the full view also
        // refuses one whose only mistake is in the icon part.
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Joined();
        EXPECT_TRUE(log.Contains(LogLevel::Error, key)) << log.Joined();
        EXPECT_TRUE(host.Sent().empty());
        EXPECT_FALSE(Active(view->NativeAd.Get()));
        EXPECT_FALSE(Active(icon->Icon_NativeGroup.Get()));
    }
}

TEST_F(NativeAdTest, ClosingReportsTheLastIdAlsoWhenEmptyButTheHostsCloseReportsNothing) {
    // No ad has been sent yet, and closing still reports, with an empty id. Clicks behave
    // differently: without an id they send nothing.
    view->onNativeClose();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"reportAdclose", ""}}));
    Send(Ad(5, {}, "ad-7"));
    host.ClearSent();
    view->onNativeClose();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"reportAdclose", "ad-7"}}));
    EXPECT_FALSE(Active(view->NativeAd.Get()));

    Send(Ad(5, {}, "ad-8"));
    host.ClearSent();
    host.Answer("hideNavite", "");
    EXPECT_FALSE(Active(view->NativeAd.Get()));
    EXPECT_TRUE(host.Sent().empty());
}

TEST_F(NativeAdTest, TheClickFlagsDecideWhetherTheCloseBackgroundAndTheTextsCountAsClicks) {
    struct Case {
        bool closeBgBtn, isTextBtn;
        int clicks; // from one press on each
    };
    // Each flag opens one of the two areas, so the presses count 0, 1, 1 and 2. The press is
    // logged in every case, and the flag decides only about the report.
    for (const Case& c : std::vector<Case>{{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.closeBgBtn) + std::to_string(c.isTextBtn));
        Json record = Ad(5, {}, "ad-3");
        record["config"]["closeBgBtn"] = c.closeBgBtn;
        record["config"]["isTextBtn"] = c.isTextBtn;
        Send(record);
        // Comes after Send(), whose reportAdShow is not part of what the presses cause.
        host.ClearSent();
        log.Clear();
        view->clickNativeCloseBg();
        view->clickNativeTextGroup();
        EXPECT_TRUE(log.Contains("点击关闭"));
        EXPECT_TRUE(log.Contains("点击文字"));
        EXPECT_EQ(host.CountSent("reportAdClick"), c.clicks);
    }
    // The last ad of the loop is still the current one, so the download request carries its id.
    view->onNativeDownload();
    EXPECT_EQ(host.LastSent("startDownload"), "ad-3");
}

TEST_F(NativeAdTest, PressesBeforeAnyAdReportNothing) {
    view->clickNativeBtn();
    view->onNativeDownload();
    EXPECT_TRUE(log.Contains("点击广告"));
    EXPECT_TRUE(log.Contains("点击下载按钮"));
    EXPECT_TRUE(host.Sent().empty()) << "no id, no click reports";
}

TEST_F(NativeAdTest, ALaterAdDetailsShowReusesTheLiveView) {
    host.Answer("ADDetailsShow", "");
    host.Answer("ADDetailsShow", "");
    world.Frame(1 / 60.f);
    int views = 0;
    // SetUp() has asked for the details once already, so this is the state after three requests. A
    // second view would appear as another child of the same name.
    for (int i = 0; i < int(receiver->transform().childCount()); ++i)
        views += receiver->transform().GetChild(i)->gameObject()->name() == "AdCanvas";
    EXPECT_EQ(views, 1);
}

// Place() works from its arguments alone, so the test needs neither a world nor a receiver.
TEST(IconPlacement, EdgesCentreMarginsAndTheKeepOnScreenClamp) {
    struct Case {
        std::string horizontal, vertical;
        // Measured from an edge, these are margins into the screen. Centred, they are offsets from
        // the middle that keep their sign.
        int h, v;
        Vec2 anchor, position;
    };
    const Vec2 size{100, 100}, screen{1280, 720};
    // The position is that of the icon's centre relative to the anchor, so half its size, 50, is
    // added to a margin. Right 10 and top 20 give -(50 + 10) = -60 and -(50 + 20) = -70. From the
    // left edge the centre goes no further than 1280 - 50 = 1230, and from the middle no further
    // than 640 - 50 = 590; vertically the limits are 670 and 310.
    const std::vector<Case> cases = {
        {"right", "top", 10, 20, {1, 1}, {-60, -70}},
        {"left", "bottom", 10, 20, {0, 0}, {60, 70}},
        {"centre", "middle", 30, -40, {0.5f, 0.5f}, {30, -40}},
        {"left", "top", 5000, 5000, {0, 1}, {1230, -670}},       // from an edge: at most W - hw
        {"right", "bottom", 5000, 5000, {1, 0}, {-1230, 670}},
        {"", "", 5000, 5000, {0.5f, 0.5f}, {590, 310}},            // centred: at most W/2 - hw
        {"", "", -5000, -5000, {0.5f, 0.5f}, {-590, -310}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal + "/" + c.vertical + " " + std::to_string(c.h) + "," + std::to_string(c.v));
        QvrIconAd hints;
        hints.horizontal = c.horizontal;
        hints.vertical = c.vertical;
        hints.horizontal_num = c.h;
        hints.vertical_num = c.v;
        const auto p = ADCanvasIconInfo::Place(size, screen, hints);
        EXPECT_EQ(p.anchor, c.anchor);
        EXPECT_EQ(p.position, c.position);
    }
}

TEST_F(NativeAdTest, TheIconViewShowsTheMiniIconOrTheSmallAdAndReportsWithItsPrefix) {
    Json mini = Ad(2, {"http://127.0.0.1:9/first.png"}, "icon-1");
    // Type 2 asks for the mini icon and type 1, further down, for the small ad. The view can show
    // either, and changing from one to the other must hide the first.
    mini["icon"] = {{"type", 2}, {"horizontal", "right"}, {"vertical", "top"}};
    SendIcon(mini);
    EXPECT_TRUE(Active(icon->Icon_NativeGroup.Get()));
    EXPECT_TRUE(Active(icon->Icon_miniAD.Get()));
    EXPECT_FALSE(Active(icon->Icon_NativeAd.Get()));
    EXPECT_EQ(icon->pictures().Pending(), 1u) << "the first picture when there is no icon address";
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"icon_reportAdShow", "icon-1"}}));
    LayoutRect* r = icon->Icon_miniAD->GetComponent<LayoutRect>();
    // The record's "right" and "top" have reached the rectangle as the anchor that Place() gives
    // for them.
    EXPECT_EQ(r->anchorMin, Vec2(1, 1));

    Json small = Ad(8, {kNowhere, kNowhere, kNowhere}, "icon-2");
    small["icon"] = {{"type", 1}};
    host.ClearSent();
    SendIcon(small);
    EXPECT_FALSE(Active(icon->Icon_miniAD.Get()));
    EXPECT_TRUE(Active(icon->Icon_NativeAd.Get()));
    EXPECT_TRUE(Active(icon->Icon_AdThreeGroup.Get()));
    EXPECT_EQ(icon->pictures().Pending(), 1u) << "only the first of the three";
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"icon_reportAdShow", "icon-2"}}));

    // Switching the icon off this way hides it but keeps its ad: it comes back without a new
    // record, and closing it afterwards still reports icon-2.
    host.Answer("IconSetActive", "false");
    EXPECT_FALSE(Active(icon->Icon_NativeGroup.Get()));
    host.Answer("IconSetActive", "true");
    EXPECT_TRUE(Active(icon->Icon_NativeGroup.Get()));
    host.ClearSent();
    icon->onNativeClose();
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"icon_reportAdclose", "icon-2"}}));
    host.ClearSent();
    SendIcon(small);
    // Drops the show report of the ad just sent, so that an empty list at the end means the host's
    // own hiding reports nothing.
    host.ClearSent();
    host.Answer("hideIconNavite", "");
    EXPECT_FALSE(Active(icon->Icon_NativeGroup.Get()));
    EXPECT_TRUE(host.Sent().empty());
}

// ---- downloads ----

std::string ReadAsset(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(Paths::ReadFile(Paths::Assets() + "/" + name, bytes)) << name;
    return bytes;
}

// A PNG whose header claims `w` x `h` pixels (no pixel data: it is refused before decoding).
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // Appends a number with its highest byte first, as PNG stores it: 4096 becomes the bytes 00 00
    // 10 00.
    auto be = [&](uint32_t v) {
        for (int i = 3; i >= 0; --i) s.push_back(char((v >> (8 * i)) & 0xff));
    };
    // The length of the header's data: two sizes of four bytes each and the five bytes that follow
    // them.
    be(13);
    s += "IHDR";
    be(w);
    be(h);
    // The length is given because the literal contains zero bytes, and a string built without it
    // would stop at the first one.
    s += std::string("\x08\x06\x00\x00\x00", 5);
    be(0);
    return s;
}

class NativeAdDownloadTest : public NativeAdTest {
protected:
    void SetUp() override {
        NativeAdTest::SetUp();
        // Without a transport no request could complete, so the tests are skipped here instead of
        // running into their deadlines.
        if (!WebRequests::Available()) GTEST_SKIP() << "built without a web transport";
        ASSERT_TRUE(server.Ok());
    }
    // Steps the server, the requests and the world until `done` (or a generous deadline).
    bool PumpUntil(const std::function<bool()>& done, double seconds = 20) {
        // The server and the requests share this thread, so each turn has to step both; waiting
        // for one alone would stall the other. No frame is run: pictures land from inside
        // WebRequests::Poll(). The deadline is in real time, and a condition that never holds
        // turns this into a pump of fixed length, as the 0.3 s calls use it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            server.Step();
            WebRequests::Poll();
            sched_yield();
        }
        return done();
    }
    // Looks at the full view's downloads and not at the icon view's.
    bool Idle() const { return view->pictures().Pending() == 0; }
    std::string Url(const std::string& path) const { return server.Url(path); }

    // The two pictures must stay declared above the server: members are initialised in the order
    // of declaration, and the server's responses are built from them.
    const std::string small_ = ReadAsset("host/native-ad/icon.png");   // 256 x 256
    const std::string banner_ = ReadAsset("host/native-ad/banner.png"); // 560 x 300
    // Each path has its own way to go wrong. /huge.png begins as a good picture and is refused for
    // its 2 MiB of padding, /wide.png is small in bytes but claims 4096 pixels across, /silent.png
    // gets no reply, and /to-file.png redirects to a local file, which must not be loaded.
    LocalHttpServer server{{
        {"/good.png", LocalHttpServer::Response(200, small_)},
        {"/banner.png", LocalHttpServer::Response(200, banner_)},
        {"/huge.png", LocalHttpServer::Response(200, small_ + std::string(2 * 1024 * 1024, '\0'))},
        {"/wide.png", LocalHttpServer::Response(200, PngHeader(4096, 16))},
        {"/page.html", LocalHttpServer::Response(200, "<html><body>an ad page</body></html>", "Content-Type: text/html\r\n")},
        {"/silent.png", ""},
        {"/to-file.png", LocalHttpServer::Response(302, "", "Location: file:///etc/hostname\r\n")},
    }};
};

TEST_F(NativeAdDownloadTest, AGoodPictureLandsAndEveryBoundRefusesTheRest) {
    struct Case {
        std::string path;
        bool lands;
        std::string error; // part of the logged reason
    };
    // The timeout text is matched without its first letter, so that either capitalisation passes.
    const std::vector<Case> cases = {
        {"/good.png", true, ""},
        {"/huge.png", false, "limit of 2097152 bytes"},
        {"/wide.png", false, "4096x16 exceeds the limit of 2048x2048"},
        {"/page.html", false, "not a PNG or JPEG"},
        {"/silent.png", false, "imed out"},
        {"/to-file.png", false, ""},
    };
    view->pictureTimeoutMs = 400; // the silent server's case, without waiting ten seconds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        host.ClearSent();
        Send(Ad(2, {Url(c.path)}));
        ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
        Image* image = view->AdImage.Get();
        // The good picture comes first in the table, so an empty sprite in the next case also
        // shows that a new ad clears the picture of the one before.
        EXPECT_EQ(!image->sprite.empty(), c.lands);
        EXPECT_TRUE(Active(view->NativeAd.Get())) << "a failed download leaves the ad up";
        // The ad is reported once, when it is shown. How its download ends neither adds a report
        // nor takes one back.
        EXPECT_EQ(host.CountSent("reportAdShow"), 1);
        if (c.lands) {
            int w = 0, h = 0;
            ASSERT_TRUE(SpriteLibrary::Instance().Size(image->sprite, w, h));
            // The width of the served icon: the sprite holds the decoded picture and not a
            // placeholder of another size.
            EXPECT_EQ(w, 256);
            EXPECT_TRUE(log.Contains("图片加载完成"));
        } else {
            EXPECT_TRUE(log.Contains("-----------------")) << log.Joined();
            EXPECT_TRUE(log.Contains(c.error)) << log.Joined();
        }
    }
}

TEST_F(NativeAdDownloadTest, ASlowPictureOfAnEarlierAdNeverLandsInTheNewerOne) {
    // Ad A's pictures are asked for but not served before ad B is shown.
    Send(Ad(8, {Url("/good.png"), Url("/good.png"), Url("/good.png")}, "A"));
    EXPECT_EQ(view->pictures().Pending(), 4u);
    Send(Ad(2, {Url("/banner.png")}, "B"));
    // Waits for B's download alone, as showing B has dropped the four requests of A.
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    PumpUntil([] { return false; }, 0.3); // whatever the server still had for A
    int w = 0, h = 0;
    ASSERT_TRUE(SpriteLibrary::Instance().Size(view->AdImage->sprite, w, h));
    // The banner is 560 wide and A's pictures are 256, so the width tells whose picture has
    // landed.
    EXPECT_EQ(w, 560);
    for (const Ref<Image>& i : view->AdThreeImages) EXPECT_EQ(i->sprite, "");
    EXPECT_FALSE(Active(view->AdThreeGroup.Get()));
    EXPECT_EQ(view->adId, "B");
}

TEST_F(NativeAdDownloadTest, AViewDestroyedMidDownloadTakesItsRequestsWithIt) {
    Send(Ad(8, {Url("/good.png"), Url("/good.png"), Url("/good.png")}));
    SendIcon(Ad(2, {Url("/good.png")}));
    // Makes sure there is something to cancel; otherwise the zero after the views are destroyed
    // would prove nothing.
    ASSERT_GT(WebRequests::Pending(), 0u);
    world.Destroy(view->gameObject());
    world.Destroy(icon->gameObject());
    // Lets the destruction of both views take effect. Neither pointer is used from here on, so the
    // count is read from WebRequests and not from the views.
    world.Frame(1 / 60.f);
    EXPECT_EQ(WebRequests::Pending(), 0u);
    // Leaves time for a late reply, which must find no request that still leads to a destroyed
    // view.
    PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(NativeAdDownloadTest, AHundredAdsLeaveTheSpriteCountAsItWas) {
    Send(Ad(8, {Url("/good.png"), Url("/good.png"), Url("/good.png")}));
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    // Counted with an ad up, because a shown ad holds its pictures as sprites. The last ad of the
    // loop, i = 99, is of type 8 like this one, so the two counts can be compared.
    const size_t afterOne = SpriteLibrary::Instance().Count();
    // Alternates the types, so that pictures must be released both when an ad of one group
    // replaces the other and when it comes back. Each round waits for its downloads, since a
    // cancelled one would add no sprite.
    for (int i = 0; i < 100; ++i) {
        Send(Ad(i % 2 ? 8 : 2, {Url("/good.png"), Url("/good.png"), Url("/good.png")}, "ad-" + std::to_string(i)));
        ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    }
    EXPECT_EQ(SpriteLibrary::Instance().Count(), afterOne);
    view->onNativeClose();
    EXPECT_LT(SpriteLibrary::Instance().Count(), afterOne) << "closing removes the pictures";
}

} // namespace
} // namespace ps::game::testing
