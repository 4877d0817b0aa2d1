// The update check against an HTTPS server of the test's own authority:
// when it asks, what it requests, how it reads the reply, what it records
// and what it shows.

#include "repository/tests/HttpTestSupport.h"
#include "repository/tests/HttpsTestServer.h"
#include "repository/tests/LoopbackHttpServer.h"
#include "repository/update/tqUpdateChecker.h"

#include <gtest/gtest.h>

#include "repository/tests/update/UpdateTestSupport.h"

#include <memory>

namespace
{
const std::string& CheckPath = UpdateCheckPath;
const std::string Digest = std::string(64, 'a');

// 5 March 2026, noon, local time.
wxDateTime CheckDay()
{
    return wxDateTime(5, wxDateTime::Mar, 2026, 12, 0, 0);
}

class UpdateCheck : public testing::Test
{
protected:
    static void SetUpTestSuite() { server = new HttpsTestServer(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->Ready()) << "openssl could not make the test authority or run s_server";
        configuration.Write("/Online/ProductAddress", server->Address());
        wxHTTPEx::SetTrustFile(server->TrustFile());
        previousClock = tqUpdateChecker::SetClock(CheckDay);
        server->Serve(CheckPath, UpdateReplyOf(1));
    }

    void TearDown() override
    {
        tqUpdateChecker::SetClock(previousClock);
        wxHTTPEx::SetTrustFile("");
    }

    void StoreDate(const wxDateTime& day, bool withMonth = true) const
    {
        configuration.Config().Write("/Updates/Year", static_cast<long>(day.GetYear()));
        if (withMonth)
            configuration.Config().Write("/Updates/Month", static_cast<long>(day.GetMonth()));
        configuration.Config().Write("/Updates/Day", static_cast<long>(day.GetDay()));
    }

    long Stored(const wxString& key) const { return configuration.Config().ReadLong("/Updates/" + key, -1); }

    static HttpsTestServer* server;
    OnlineConfiguration configuration;
    tqUpdateChecker::Clock previousClock;
};

HttpsTestServer* UpdateCheck::server = nullptr;

struct RequestCase
{
    const char* what;
    const char* updateTest;
    const char* expected;
};

class RequestUrls : public UpdateCheck, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(RequestUrls, NameTheVersionAndTheTestSwitch)
{
    if (GetParam().updateTest != nullptr)
        configuration.Write("/update_test", GetParam().updateTest);
    tqUpdateChecker checker;
    checker.version = {3, 1, 7};
    wxString url;
    ASSERT_TRUE(checker.BuildRequestUrl(url));
    EXPECT_EQ(url, server->Address() + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, RequestUrls,
    testing::Values(RequestCase{"NoSwitch", nullptr, "/updates/checkForUpdates.php?major=3&minor=1&build=7&platform=1"},
                    RequestCase{"TestUpdates", "1", "/updates/checkForUpdates.php?major=3&minor=1&build=7&platform=1&d=1"},
                    RequestCase{"OtherValue", "2", "/updates/checkForUpdates.php?major=3&minor=1&build=7&platform=1"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.what); });

struct DueCase
{
    const char* what;
    // Days between the stored check and the check day; negative: none stored.
    int daysAgo;
    bool withMonth;
    int flags;
    bool asks;
};

class WhenDue : public UpdateCheck, public testing::WithParamInterface<DueCase>
{
};

TEST_P(WhenDue, AsksOrNot)
{
    const DueCase& example = GetParam();
    if (example.daysAgo >= 0)
        StoreDate(CheckDay() - wxDateSpan::Days(example.daysAgo), example.withMonth);
    tqUpdateChecker checker;
    EXPECT_FALSE(checker.Check(example.flags));
    // The server answers "up to date"; a checker that did not ask has none.
    EXPECT_EQ(checker.result, example.asks ? tqUpdateChecker::UpToDate : tqUpdateChecker::NoAnswer);
    if (example.asks)
    {
        EXPECT_EQ(Stored("Year"), 2026);
        EXPECT_EQ(Stored("Month"), 2);
        EXPECT_EQ(Stored("Day"), 5);
        EXPECT_EQ(Stored("major"), 3);
        EXPECT_EQ(Stored("minor"), 0);
        EXPECT_EQ(Stored("build"), 8);
    }
    else
        EXPECT_EQ(Stored("major"), -1);
}

INSTANTIATE_TEST_SUITE_P(Dates, WhenDue,
                         testing::Values(DueCase{"NeverChecked", -1, true, 0, true},
                                         DueCase{"TwentyNineDaysAgo", 29, true, 0, false},
                                         DueCase{"ThirtyDaysAgo", 30, true, 0, true},
                                         DueCase{"DayWithoutMonth", 29, false, 0, true},
                                         DueCase{"ForcedThoughRecent", 1, true, tqUpdateChecker::ForceFlag, true}),
                         [](const testing::TestParamInfo<DueCase>& info) { return std::string(info.param.what); });

TEST_F(UpdateCheck, AvailableUpdateAsksAndReadsItsFile)
{
    server->Serve(CheckPath,
                  UpdateReplyOf(2, " url=\"https://127.0.0.1/files/setup.exe\" hash=\"0123456789ABCDEF0123456789abcdef\""
                             " sha256=\"" +
                                 std::string(64, 'C') + "\" size=\"1048576\""));
    tqUpdateChecker checker;
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_YES);
    wxTEST_DIALOG(EXPECT_TRUE(checker.Check(tqUpdateChecker::AnnounceFlag)), question);
    EXPECT_EQ(checker.result, tqUpdateChecker::UpdateAvailable);
    EXPECT_EQ(checker.url, "https://127.0.0.1/files/setup.exe");
    EXPECT_EQ(checker.hash, "0123456789ABCDEF0123456789abcdef");
    EXPECT_EQ(checker.sha256, wxString(std::string(64, 'c')));
    EXPECT_EQ(checker.size, 1048576);
}

TEST_F(UpdateCheck, NoToTheQuestionIsFalse)
{
    server->Serve(CheckPath, UpdateReplyOf(2, " url=\"https://127.0.0.1/u\" sha256=\"" + Digest + "\""));
    tqUpdateChecker checker;
    ExpectMessageBox question("There is a new update of Quorrin available.  Would you like to download it now?",
                              "Update Available", wxID_NO);
    wxTEST_DIALOG(EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag)),
                  question);
}

TEST_F(UpdateCheck, UpToDateFromTheMenu)
{
    tqUpdateChecker checker;
    ExpectMessageBox box("You are currently using the most recent version of Quorrin.", "Up to Date");
    wxTEST_DIALOG(EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag)), box);
}

TEST_F(UpdateCheck, UpToDateAtStartUpShowsNothing)
{
    tqUpdateChecker checker;
    {
        FailOnDialog noDialog;
        EXPECT_FALSE(checker.Check(tqUpdateChecker::AnnounceFlag));
    }
    EXPECT_EQ(checker.result, tqUpdateChecker::UpToDate);
}

TEST_F(UpdateCheck, MajorUpgradeNamesTheWebSite)
{
    server->Serve(CheckPath, UpdateReplyOf(5));
    tqUpdateChecker checker;
    ExpectCustomDialog box("Update Available", "<p>There is a new major upgrade of Quorrin available.</p><p>Please "
                                               "visit <a href=\"https://www.quorrin.com\">https://www.quorrin.com</a> "
                                               "for details on pricing.</p>");
    wxTEST_DIALOG(EXPECT_FALSE(checker.Check(tqUpdateChecker::AnnounceFlag)), box);
}

TEST_F(UpdateCheck, OtherAnswersShowNothingEvenFromTheMenu)
{
    server->Serve(CheckPath, UpdateReplyOf(7));
    tqUpdateChecker checker;
    {
        FailOnDialog noDialog;
        EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag));
    }
    EXPECT_EQ(checker.result, 7);
    EXPECT_EQ(Stored("Year"), 2026);
}

// Without a service set up in this build (the ".invalid" address the
// program ships with), nothing is asked and the menu's check says so at
// once; start-up says nothing.
struct NotSetUpCase
{
    const char* what;
    const char* address; // none: the program's own
};

class ServiceNotSetUp : public UpdateCheck, public testing::WithParamInterface<NotSetUpCase>
{
protected:
    void SetUp() override
    {
        UpdateCheck::SetUp();
        if (GetParam().address == nullptr)
            configuration.Config().DeleteEntry("/Online/ProductAddress");
        else
            configuration.Write("/Online/ProductAddress", GetParam().address);
    }
};

TEST_P(ServiceNotSetUp, IsNeverAskedAndTheMenuSaysSo)
{
    {
        tqUpdateChecker checker;
        ExpectMessageBox box("The update service is not set up in this build.", "Quorrin");
        wxTEST_DIALOG(
            EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag)), box);
        EXPECT_EQ(checker.result, tqUpdateChecker::NoAnswer);
    }
    {
        tqUpdateChecker checker;
        FailOnDialog noDialog;
        EXPECT_FALSE(checker.Check(tqUpdateChecker::AnnounceFlag));
    }
    EXPECT_EQ(Stored("Year"), -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceNotSetUp,
                         testing::Values(NotSetUpCase{"TheProgramsOwn", nullptr},
                                         NotSetUpCase{"AnyInvalidHost",
                                                      "https://updates.example.invalid:8443"}),
                         [](const testing::TestParamInfo<NotSetUpCase>& info)
                         { return std::string(info.param.what); });

class UnusableReplies : public UpdateCheck, public testing::WithParamInterface<const char*>
{
};

TEST_P(UnusableReplies, CountAsNoAnswerAndKeepTheDate)
{
    StoreDate(CheckDay() - wxDateSpan::Days(40));
    server->Serve(CheckPath, GetParam());
    tqUpdateChecker checker;
    ExpectCustomDialog box("Update Error", "<p>Quorrin is unable to connect to the internet to check for updates. "
                                           "<br/>Please make sure:");
    wxTEST_DIALOG(EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag)), box);
    EXPECT_EQ(checker.result, tqUpdateChecker::NoAnswer);
    EXPECT_EQ(Stored("Month"), (CheckDay() - wxDateSpan::Days(40)).GetMonth());
    EXPECT_EQ(Stored("major"), -1);
}

INSTANTIATE_TEST_SUITE_P(Replies, UnusableReplies,
                         testing::Values("This is no XML <", "<?xml version=\"1.0\"?><other result=\"2\"/>", ""));

TEST_F(UpdateCheck, MissingReplyFileIsNoAnswer)
{
    server->Withdraw(CheckPath);
    tqUpdateChecker checker;
    EXPECT_FALSE(checker.Check(0));
    EXPECT_EQ(checker.result, tqUpdateChecker::NoAnswer);
    EXPECT_EQ(Stored("Year"), -1);
}

TEST_F(UpdateCheck, OneCheckerAsksOnce)
{
    tqUpdateChecker checker;
    EXPECT_FALSE(checker.Check(0));
    server->Serve(CheckPath, UpdateReplyOf(2, " url=\"https://127.0.0.1/u\" sha256=\"" + Digest + "\""));
    EXPECT_FALSE(checker.Check(tqUpdateChecker::ForceFlag));
    EXPECT_EQ(checker.result, tqUpdateChecker::UpToDate);
    // A new checker asks again.
    tqUpdateChecker next;
    EXPECT_TRUE(next.Check(tqUpdateChecker::ForceFlag));
}

struct RefusedServiceCase
{
    const char* what;
    // The address, with "%s" for the port of the test's server.
    const char* address;
    bool foreignAuthority;
};

class RefusedServices : public UpdateCheck, public testing::WithParamInterface<RefusedServiceCase>
{
};

TEST_P(RefusedServices, GiveNoAnswerAndKeepNoDate)
{
    const RefusedServiceCase& example = GetParam();
    configuration.Write("/Online/ProductAddress",
                        wxString::Format(example.address, std::to_string(server->Port())));
    if (example.foreignAuthority)
        wxHTTPEx::SetTrustFile(server->ForeignTrustFile());
    tqUpdateChecker checker;
    EXPECT_FALSE(checker.Check(0));
    EXPECT_EQ(checker.result, tqUpdateChecker::NoAnswer);
    EXPECT_EQ(Stored("Year"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Verification, RefusedServices,
    testing::Values(RefusedServiceCase{"UntrustedAuthority", "https://127.0.0.1:%s", true},
                    RefusedServiceCase{"OtherHostName", "https://localhost:%s", false},
                    RefusedServiceCase{"NotHttps", "http://127.0.0.1:%s", false},
                    RefusedServiceCase{"NoAddress", "ftp://127.0.0.1:%s", false}),
    [](const testing::TestParamInfo<RefusedServiceCase>& info) { return std::string(info.param.what); });

TEST_F(UpdateCheck, PlainHttpServiceIsNeverAsked)
{
    LoopbackHttpServer plain;
    plain.AnswerByDefault({200, UpdateReplyOf(2, " sha256=\"" + Digest + "\" url=\"http://127.0.0.1/u\"")});
    configuration.Write("/Online/ProductAddress", plain.Address());
    tqUpdateChecker checker;
    ExpectCustomDialog box("Update Error", "unable to connect to the internet");
    wxTEST_DIALOG(EXPECT_FALSE(checker.Check(tqUpdateChecker::ReportAllFlag | tqUpdateChecker::ForceFlag)), box);
    EXPECT_EQ(plain.ConnectionCount(), 0u);
}

struct ParseCase
{
    const char* what;
    const char* reply;
    int32_t result;
    int64_t size;
    const char* sha256;
};

class ReplyReading : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ReplyReading, KeepsWhatDoesNotConvert)
{
    tqUpdateChecker checker;
    EXPECT_TRUE(checker.ParseReply(GetParam().reply));
    EXPECT_EQ(checker.result, GetParam().result);
    EXPECT_EQ(checker.size, GetParam().size);
    EXPECT_EQ(checker.sha256, GetParam().sha256);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, ReplyReading,
    // A missing attribute is an empty text, which keeps a number as it was.
    testing::Values(ParseCase{"NoNumbers", "<tqupdate_result result=\"two\" size=\"big\"/>", -1, 0, ""},
                    ParseCase{"LaterElementWins",
                              "<a><tqupdate_result result=\"1\" size=\"5\"/><b><tqupdate_result result=\"2\"/></b></a>",
                              2, 5, ""},
                    ParseCase{"ShortDigestIsNone",
                              "<tqupdate_result result=\"2\" size=\"7\" sha256=\"abc\"/>", 2, 7, ""},
                    ParseCase{"NegativeSizeIsUnknown", "<tqupdate_result result=\"2\" size=\"-4\"/>", 2, 0, ""},
                    ParseCase{"UpperCaseDigest",
                              "<tqupdate_result result=\"2\" sha256=\"ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789"
                              "ABCDEF0123456789\"/>",
                              2, 0, "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.what); });

} // namespace
