#pragma once

// The soundness checks of the two readers of outside text, shared by their
// fuzz targets and the tests that replay the seeds and the inputs that once
// failed: a suite file read with a stand-in for running its tests, and a
// test description turned into a program in memory.

#include "testtools/cppgen/tqTestCPP.h"
#include "testtools/suite/tqTestSuite.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <wx/filefn.h>

// Reads the suite but opens no document and writes no log: only the suite file
// itself is written, into a scratch folder.
class StandInSuite : public tqTestSuite
{
public:
    bool RunTest(const wxString&, long) override
    {
        ++tests;
        return false;
    }
    bool OpenLog(const wxString&, bool) override { return false; }

    int tests = 0;
};

inline bool ReadsSuiteSoundly(const uint8_t* data, size_t size)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorrin-suite-input-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "suite.xml";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    const wxString before = wxGetCwd();
    bool sound = true;
    {
        StandInSuite suite;
        // A test without a file is counted but runs nothing; a suite that
        // cannot be run says why and runs no test at all.
        if (suite.Run(file.string()))
            sound = suite.tests <= suite.GetTestsRun();
        else
            sound = !suite.GetFailure().empty() && suite.tests == 0 && suite.GetTestsRun() == 0;
    }
    // The suite's folder is current only while it runs.
    sound = sound && wxGetCwd() == before;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return sound;
}

// Every string literal of a generated line is closed: quotes outside
// escapes come in pairs, and no line breaks but the three line texts that end
// in one.
inline bool LineIsSound(const std::wstring& line)
{
    bool inLiteral = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const wchar_t c = line[i];
        if (c == L'\n' || c == L'\r')
        {
            if (c == L'\r' || i + 1 != line.size() || inLiteral)
                return false;
        }
        else if (inLiteral && c == L'\\')
            ++i;
        else if (c == L'"')
            inLiteral = !inLiteral;
        else if (!inLiteral && (c < 0x20 ? c != L'\t' : c > 0x7E))
            return false;
    }
    return !inLiteral;
}

inline bool GeneratesSoundly(const uint8_t* data, size_t size)
{
    tqTestCPP generator;
    generator.OpenInMemory();
    generator.WriteFileHeader();
    generator.ProcessBytes(data, size);
    generator.WriteMain();
    for (const std::wstring& line : generator.Lines())
        if (!LineIsSound(line))
            return false;
    return true;
}
