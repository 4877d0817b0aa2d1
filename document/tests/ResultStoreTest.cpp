#include "document/results/ResultDisplayDefaults.h"
#include "document/results/tqResultChangedEvent.h"
#include "document/results/tqResultStore.h"
#include "document/tests/ResultTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/config.h>
#include <wx/memconf.h>

namespace
{
tqValueRecord RecordOf(const wchar_t* text)
{
    return tqValueRecord::FromValue(tqValueObjectPtr(Parsed(text), 0));
}

TEST(ResultStore, KeepsOnlyTheLastRecordOfAnIndex)
{
    tqResultStore store;
    store.Store(5, RecordOf(L"x+1"));
    store.Store(5, RecordOf(L"y+2"));
    const tqResult result = store.Get(5);
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.index, 5);
    EXPECT_EQ(Printed(result.value.GetExpression(0)), "(y+2)");
    EXPECT_TRUE(result.input.SameObject(result.value));
}

struct MissingCase
{
    const char* what;
    int32_t stored;
    bool withBlob;
    int32_t asked;
};

class ResultStoreMissing : public testing::TestWithParam<MissingCase>
{
};

TEST_P(ResultStoreMissing, AnswersAnEmptyStoppedResult)
{
    tqResultStore store;
    store.Store(GetParam().stored, GetParam().withBlob ? RecordOf(L"x") : tqValueRecord());
    const tqResult result = store.Get(GetParam().asked);
    EXPECT_EQ(result.state, ResultStopped);
    EXPECT_EQ(result.index, -1);
    EXPECT_FALSE(result.value.HasValue());
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultStoreMissing,
                         testing::Values(MissingCase{"index -1 is never stored", -1, true, -1},
                                         MissingCase{"another index", 5, true, 6},
                                         MissingCase{"a record without blobs", 5, false, 5}));

TEST(ResultChangedEvent, WithoutBlobsCarriesStateAndIndexOnly)
{
    const tqResultChangedEvent event(7, 12, ResultStopped, tqValueRecord());
    const tqResult result = event.GetResult();
    EXPECT_EQ(result.state, ResultStopped);
    EXPECT_EQ(result.index, 12);
    EXPECT_FALSE(result.value.HasValue());
    EXPECT_EQ(event.GetId(), 7);
    EXPECT_EQ(event.GetEventType(), wxEVT_MENU);
}

TEST(ResultChangedEvent, CloneOwnsItsRecord)
{
    auto original = std::make_unique<tqResultChangedEvent>(7, 3, ResultComplete, RecordOf(L"a*b"));
    std::unique_ptr<wxEvent> clone(original->Clone());
    const tqValueRecord originalRecord = original->GetValueRecord();
    const tqValueRecord cloneRecord = static_cast<tqResultChangedEvent&>(*clone).GetValueRecord();
    EXPECT_NE(originalRecord.form0Blob.Get(), cloneRecord.form0Blob.Get());
    original.reset();
    const tqResult result = static_cast<tqResultChangedEvent&>(*clone).GetResult();
    EXPECT_EQ(result.state, ResultComplete);
    EXPECT_EQ(result.index, 3);
    EXPECT_EQ(Printed(result.value.GetExpression(0)), "(a*b)");
}

// A configuration of the test's own, with the result defaults put back
// after.
class ResultSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = wxConfigBase::Set(config);
        ForgetResultDisplayDefaults();
    }

    void TearDown() override
    {
        tqResultDisplayOptions::SetDefaults(saved);
        ForgetResultDisplayDefaults();
        wxConfigBase::Set(previous);
        delete config;
    }

    wxMemoryConfig* config = new wxMemoryConfig();
    wxConfigBase* previous = nullptr;
    const tqResultDisplayOptions saved = tqResultDisplayOptions::GetDefaults();
};

TEST_F(ResultSettingsTest, LoadReadsTheKeysAndKeepsTheWindowFallback)
{
    config->SetPath("/Settings");
    config->Write("Result.UseAssumptions", true);
    config->Write("Result.ShowName", false);
    config->Write("Result.ShowInOutputWindowIfTooBig", false);
    config->SetPath("/DP_03");
    LoadResultDisplayDefaults();
    EXPECT_EQ(config->GetPath(), "/DP_03") << "the reader's path is put back";

    const tqResultDisplayOptions options;
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::UseAssumptions));
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::ShowName));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::ShownInOutputWindowIfTooBig));
    EXPECT_TRUE(options.Get(tqResultDisplayOptions::SubstituteIntermediate)) << "an absent key keeps its default";
    EXPECT_FALSE(options.Get(tqResultDisplayOptions::KeepRequestedName));
}

TEST_F(ResultSettingsTest, SetDefaultsSavesTheSixKeys)
{
    tqResultDisplayOptions options;
    options.Set(tqResultDisplayOptions::ShowSystem, false);
    options.Set(tqResultDisplayOptions::SubstituteIntermediate, false);
    SetResultDisplayDefaults(options);
    config->SetPath("/Settings");
    EXPECT_FALSE(config->ReadBool("Result.ShowSystem", true));
    EXPECT_FALSE(config->ReadBool("Result.SubIntermediate", true));
    EXPECT_TRUE(config->ReadBool("Result.ShowIntermediate", false));
    EXPECT_EQ(config->GetNumberOfEntries(), 6u);
    EXPECT_FALSE(tqResultDisplayOptions().Get(tqResultDisplayOptions::ShowSystem));
}

TEST(ChosenResultWeightLevel, AcceptsOnlyTheSevenLevels)
{
    ASSERT_TRUE(SetChosenResultWeightLevel(4));
    EXPECT_FALSE(SetChosenResultWeightLevel(7));
    EXPECT_FALSE(SetChosenResultWeightLevel(-1));
    EXPECT_EQ(GetChosenResultWeightLevel(), 4);
    EXPECT_TRUE(SetChosenResultWeightLevel(0));
    EXPECT_TRUE(SetChosenResultWeightLevel(6));
}
} // namespace
