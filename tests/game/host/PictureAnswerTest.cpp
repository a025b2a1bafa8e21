/*
 * Checks how a callImgArr answer from the host, an index, the separator _Qvr_ and then Base64
 * data, becomes a picture for a waiting request. Ask queues a request with a callback, host.Answer
 * delivers the text, and the callback appends its result to answers, while receiver->ActionIMG
 * holds the requests still waiting. An answer goes to the oldest request, so the index in the text
 * picks the picture and not who gets it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "engine/render/SpriteLibrary.h"
#include "game/host/ClientIdeSystem.h"
#include "HostFixture.h"

namespace ps::game {
namespace {

using testing::HostFixture;

class PictureAnswerTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        receiver = StartReceiver();
        // Cleared after the receiver has started, so that the error counts in the tests cover only
        // what an answer logs.
        log.Clear();
    }
    void Ask(int index) {
        // The index is captured by value because the callback runs later, during host.Answer, when
        // this call has long returned.
        ClientIdeSystem::Control("CustomizeImg", index, [this, index](PictureRef p) {
            answers.emplace_back(index, std::move(p));
        });
    }
    static std::string PngBase64() {
        std::string bytes;
        // EXPECT and not ASSERT, because a gtest ASSERT returns from the function without a value
        // and this one returns a string.
        EXPECT_TRUE(Paths::ReadFile(Paths::Resource("Prefabs/QOperate/CustomizeImg1", ".png"), bytes));
        return Base64::Encode(bytes);
    }

    ClientIdeMessage* receiver = nullptr;
    std::vector<std::pair<int, PictureRef>> answers;
};

TEST_F(PictureAnswerTest, NoDataGivesTheDefaultPictureOfTheIndexToTheOldestRequest) {
    Ask(1);
    Ask(2);
    host.Answer("callImgArr", "2_Qvr_");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, 1); // the oldest request, whatever the index says
    ASSERT_NE(answers[0].second, nullptr);
    EXPECT_EQ(answers[0].second->sprite, "Prefabs/QOperate/CustomizeImg2");
    EXPECT_EQ(answers[0].second->image, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "没有自定义图片使用默认参数"));
    EXPECT_EQ(receiver->ActionIMG.size(), 1u);
}

TEST_F(PictureAnswerTest, HostPixelsAreDecodedWithTheirPivotAtTheCentre) {
    Ask(1);
    host.Answer("callImgArr", "1_Qvr_" + PngBase64());
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0].second, nullptr);
    // The start picture (the key art) is 1280x720.
    EXPECT_EQ(answers[0].second->width(), 1280);
    EXPECT_EQ(answers[0].second->height(), 720);
    EXPECT_EQ(answers[0].second->pivot, Vec2(0.5f, 0.5f));
    // Registered for drawing under a name per index, so the next picture for that screen replaces it.
    EXPECT_EQ(answers[0].second->sprite, "HostPicture/1");
    int w = 0, h = 0;
    EXPECT_TRUE(SpriteLibrary::Instance().Size("HostPicture/1", w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);

    // With pixel data an index as far out as 77 is still accepted, but it gets one fallback name
    // instead of a name of its own.
    Ask(1);
    host.Answer("callImgArr", "77_Qvr_" + PngBase64());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].second->sprite, "HostPicture/other");
}

TEST_F(PictureAnswerTest, BytesThatAreNoImageAnswerWithNoPicture) {
    Ask(3);
    // The text is valid Base64 and only its content is no PNG, so the request is used up and
    // answered with null, unlike the malformed texts below, which leave it waiting.
    host.Answer("callImgArr", "3_Qvr_" + Base64::Encode(std::string_view("GIF89a not a png")));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].second, nullptr);
    EXPECT_TRUE(receiver->ActionIMG.empty());
}

TEST_F(PictureAnswerTest, MalformedAnswersStopWithAnErrorAndTheRequestKeepsWaiting) {
    const std::vector<std::string> malformed = {
        "2",                  // no separator
        "two_Qvr_",           // not a number
        "_Qvr_",              // no number at all
        "1_Qvr_@@not base64@@", // not Base64
        "4_Qvr_",             // no fourth default picture
        "0_Qvr_",
        "-1_Qvr_",
    };
    // This one request serves the whole loop: a malformed text may neither call it nor take it out
    // of ActionIMG.
    Ask(1);
    for (const std::string& text : malformed) {
        log.Clear();
        host.Answer("callImgArr", text);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text << "\n" << log.Joined();
        EXPECT_TRUE(answers.empty()) << text;
        EXPECT_EQ(receiver->ActionIMG.size(), 1u) << text;
    }
    // Spaces around the number are tolerated, and the request that outlasted seven bad texts is
    // answered at last.
    host.Answer("callImgArr", " 1 _Qvr_");
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PictureAnswerTest, AnAnswerWithNobodyWaitingIsAnError) {
    host.Answer("callImgArr", "1_Qvr_");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(ConvertFromBase64, TellsBadTextFromBytesThatAreNoImage) {
    Log::SetQuiet(true);
    // The two failures differ in the result: text that is not Base64 gives an empty result, while
    // decoded bytes that are no image give a result holding a null picture.
    EXPECT_FALSE(ClientIdeMessage::ConvertFromBase64("***"));
    auto none = ClientIdeMessage::ConvertFromBase64(Base64::Encode(std::string_view("hello")));
    ASSERT_TRUE(none);
    EXPECT_EQ(none.value(), nullptr);
    Log::SetQuiet(false);
}

} // namespace
} // namespace ps::game
