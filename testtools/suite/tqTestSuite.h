#pragma once

#include "document/items/tqItemVisitor.h"
#include "document/results/tqResult.h"
#include "xml/tqXMLHandler.h"
#include "xml/tqXMLParser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/ffile.h>
#include <wx/string.h>

class tqDoc;
class tqItem;

// What one test of a suite came to: the lines of its mismatches as the log
// writes them (without date, time and indent), or that its document could
// not be opened.
struct tqTestOutcome
{
    std::wstring name;
    // The "file" attribute as written.
    std::wstring file;
    bool opened = false;
    std::vector<std::wstring> mismatches;

    bool Passed() const { return opened && mismatches.empty(); }
};

// Hears of each test as it ends, besides the log.
class tqTestSuiteListener
{
public:
    virtual ~tqTestSuiteListener() = default;
    virtual void OnTestDone(const tqTestOutcome& outcome) = 0;
};

// Runs a suite file: each test document is opened, its stored results are
// recorded, the document is recalculated and every result evaluated anew,
// and each new result that does not match the stored one is written to the
// suite's log. The current directory is the suite file's folder while it
// runs and is restored when the suite object goes.
class tqTestSuite
{
public:
    tqTestSuite();
    virtual ~tqTestSuite();
    tqTestSuite(const tqTestSuite&) = delete;
    tqTestSuite& operator=(const tqTestSuite&) = delete;

    // Runs the suite at the path. False, running nothing, when it cannot be
    // run: no file is at the path (a folder does not count), or the file is
    // no suite (not well-formed XML, a document type declaration, no
    // "test_suite" element); GetFailure then says why.
    bool Run(const wxString& path);
    const wxString& GetFailure() const { return failure; }
    // True when both passes of the comparison ran. Virtual, and OpenLog
    // too, so that the suite reader can be run over hostile suites without
    // opening documents or writing files.
    virtual bool RunTest(const wxString& path, long timeoutSeconds);

    virtual bool OpenLog(const wxString& path, bool append);
    void Log(const wxString& message);
    void CloseLog();
    // The folder re-evaluated documents are saved in; a separator is
    // appended unless it ends in one.
    void SetOutputDirectory(const wxString& folder);
    const wxString& GetOutputDirectory() const { return outputDirectory; }

    void SetListener(tqTestSuiteListener* newListener) { listener = newListener; }
    int GetTestsRun() const { return testsRun; }
    int GetTestsFailed() const { return testsFailed; }

    class TXH_Base
    {
    public:
        explicit TXH_Base(tqTestSuite* suite) : suite(suite) {}

    protected:
        tqTestSuite* suite;
    };
    class TXH_TestSuite;
    class TXH_Test;
    class TestSuiteVisitor;

    // Its status name by result state: "None", "Pending", "Partial",
    // "Complete"; empty for any other state.
    static wxString StatusText(int32_t state);
    // A text from a suite or a document as one line of the log: line feeds,
    // carriage returns and the other control characters written as escapes
    // ("\n", "\r", "\t", "\x1b"), so that no text can end its line early
    // and forge the next one.
    static wxString OneLine(const wxString& text);

private:
    void RegisterHandlers();
    // A relative path made absolute against the current directory.
    static wxString Absolute(const wxString& path);
    // Opens the document at the path without showing anything; null when
    // it cannot be read, or holds no document (another XML file, the suite
    // itself), which the reader would take for an empty one.
    static std::unique_ptr<tqDoc> OpenDocument(const wxString& path);
    // Saves the re-evaluated document into the output folder under its own
    // name, as plain XML for a ".xml" name; false when it could not.
    static bool SaveToOutput(tqDoc& document, const wxString& target);
    // Runs the application's events until no evaluation runs, polling at
    // least once and for at most the timeout.
    static void WaitForEvaluations(long timeoutSeconds);
    void StartTest(const wxString& name, const wxString& file);
    void RecordMismatch(const wxString& line);
    void EndTest();

    wxString savedDirectory;
    tqXMLParser parser;
    bool handlersRegistered = false;
    wxFFile log;
    wxString logFileName;
    wxString outputDirectory;
    wxString failure;

    tqTestSuiteListener* listener = nullptr;
    std::unique_ptr<tqTestOutcome> current;
    int testsRun = 0;
    int testsFailed = 0;
};

class tqTestSuite::TXH_TestSuite : public tqTestSuite::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;
};

class tqTestSuite::TXH_Test : public tqTestSuite::TXH_Base, public tqXMLHandler
{
public:
    using TXH_Base::TXH_Base;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
};

// Records the results of the tested items (mode 0), then compares the
// results of the same items with the recorded ones (mode 1) and logs each
// mismatch through the suite.
class tqTestSuite::TestSuiteVisitor : public tqItemVisitor
{
public:
    explicit TestSuiteVisitor(tqTestSuite* suite) : suite(suite) {}

    // Mode 0 empties both tables.
    void SetMode(int newMode);

    void Record(const tqItemWeakPtr& item, const tqResult& result, int table);
    bool CompareWithStored(const tqItemWeakPtr& item, const tqResult& result, wxString& error, wxString& oldText,
                           wxString& newText, int table);
    static bool CompareResults(const tqResult& now, const tqResult& stored, wxString& error, wxString& oldText,
                               wxString& newText);
    void LogError(const wxString& label, const wxString& error, const wxString& oldText, const wxString& newText);

    void Visit(tqAngleMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqAreaMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqExpression& item, const tqItemWeakPtr& self) override;
    void Visit(tqEquationMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self) override;
    void Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self) override;

private:
    // Records or compares one result under the label.
    void Handle(const tqItemWeakPtr& self, const tqResult& result, const wchar_t* label, int table = 0);

    int mode = 0;
    tqTestSuite* suite;
    std::map<const tqItem*, tqResult> first;
    std::map<const tqItem*, tqResult> second;
};
