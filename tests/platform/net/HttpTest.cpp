/*
 * Sends requests over the loopback interface and to files in the streaming folder, and checks what
 * comes back. Http::Get and Http::Post hand back a request that may still be under way, and Answer
 * gives its finished response. Failures show as a response that is not Ok. Listeners start on port
 * 0, so the system picks a free port and tests do not collide over one.
 */
#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include "support/FolderServer.h"
#include "support/TemporaryFolder.h"

using namespace platform;

namespace {

std::string AddressOf(const HttpListener& listener) {
    // Call this after Start, since with port 0 the real port is not known earlier. No slash
    // follows the port, so callers add the path.
    return fmt::format("http://127.0.0.1:{}", listener.Port());
}

TEST(Http, CarriesQueriesFormsAndErrorStatuses) {
    Runtime runtime;
    HttpListener listener([](std::shared_ptr<HttpExchange> exchange) {
        if (exchange->Path == "/gone") exchange->Status = 404;
        exchange->Body = exchange->Method + " " + exchange->Path + " " + exchange->Query["aid"];
        exchange->Send();
    });
    ASSERT_TRUE(listener.Start("127.0.0.1", 0));

    // The escaped %26 has to come back as & within the value instead of splitting the query, and
    // an address without a path is asked for as /.
    EXPECT_EQ(Answer(Http::Get(AddressOf(listener) + "?aid=a%26b")).Body, "GET / a&b");
    EXPECT_EQ(Answer(Http::Post(AddressOf(listener) + "/group", {{{"aid", "c&d"}}})).Body, "POST /group c&d");
    const HttpResponse gone = Answer(Http::Get(AddressOf(listener) + "/gone"));
    EXPECT_FALSE(gone.Ok());
    EXPECT_EQ(gone.Status, 404);

    listener.Stop();
    for (const std::string& address : {AddressOf(listener), std::string("http://"), std::string("ftp://x/y")}) {
        EXPECT_FALSE(Answer(Http::Get(address)).Ok()) << address;
    }
}

TEST(Http, TellsTheAddressARequestWasSentToAsItsSenderWroteIt) {
    Runtime runtime;
    const auto answer = [](std::shared_ptr<HttpExchange> exchange) {
        exchange->Body = fmt::format("{}:{}", exchange->LocalAddress, exchange->LocalPort);
        exchange->Send();
    };
    // An IPv6 socket that also takes IPv4.
    for (const std::string& address : {"127.0.0.1", "::ffff:127.0.0.1"}) {
        HttpListener listener(answer);
        ASSERT_TRUE(listener.Start(address, 0)) << address;
        EXPECT_EQ(Answer(Http::Get(AddressOf(listener))).Body, fmt::format("127.0.0.1:{}", listener.Port())) << address;
    }
}

TEST(Http, ASilentServerHoldsUpNeitherATimeOutAnAbortNorTheEndOfTheRuntime) {
    const auto start = std::chrono::steady_clock::now();
    // The handler returns without calling Send, so requests stay unanswered. Declared outside the
    // block, the listener is still up while the runtime ends.
    HttpListener silent([](std::shared_ptr<HttpExchange>) {});
    ASSERT_TRUE(silent.Start("127.0.0.1", 0));
    {
        Runtime runtime;
        // Still pending when the block closes, so the runtime has to end without waiting for its
        // answer.
        Http::Get(AddressOf(silent));
        const HttpRequest aborted = Http::Get(AddressOf(silent));
        EXPECT_FALSE(Answer(Http::Get(AddressOf(silent), 0.1f)).Ok());
        EXPECT_FALSE(aborted.Done());
        aborted.Abort();
        EXPECT_TRUE(aborted.Done());
        EXPECT_FALSE(aborted.Result().Ok());
    }
    silent.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Http, AConnectionDroppedInTheMiddleOfTheBodyIsAFailure) {
    const HangUpServer server;
    Runtime runtime;
    EXPECT_FALSE(Answer(Http::Get(server.Address() + "/")).Ok());
}

TEST(Http, AnAnswerThatTricklesInFailsAtTheRequestsDeadline) {
    const TrickleServer server;
    Runtime runtime;
    const auto start = std::chrono::steady_clock::now();
    constexpr float kDeadline = 1;
    EXPECT_FALSE(Answer(Http::Get(server.Address() + "/", Http::kDefaultTimeout, kDeadline)).Ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Http, ReadsStreamingFilesOnALaterFrameAndNoOtherFiles) {
    const TemporaryFolder content;
    Files::Write(content / "streaming/Store/a.json", "{}");
    // This file exists just above the streaming folder, so the refusal of ../secret below cannot
    // come from a missing file.
    Files::Write(content / "secret", "x");
    Runtime runtime({.ContentFolder = content.Location});

    const HttpRequest request = Http::Get(Files::StreamingFolder() / "Store/a.json");
    EXPECT_FALSE(request.Done());
    EXPECT_EQ(Answer(request).Body, "{}");
    for (const char* file : {"Store/b.json", "../secret", "Store"}) {
        EXPECT_FALSE(Answer(Http::Get(Files::StreamingFolder() / file)).Ok()) << file;
    }
}

}  // namespace
