#include "testtools/suite/tqTestSuite.h"

#include "algebra/expr/SymExpression.h"
#include "algebra/expr/SymExpressionObject.h"
#include "algebra/scalar/SymScalar.h"
#include "algebra/scalar/SymScalarComparison.h"
#include "document/core/tqDoc.h"
#include "document/items/equations/tqEquation.h"
#include "document/items/expressions/tqExpression.h"
#include "document/items/quantities/tqAngle.h"
#include "document/items/quantities/tqAreaPerimeterMeasure.h"
#include "document/items/quantities/tqCircleRadius.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDirection.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/quantities/tqVectorCoefficient.h"
#include "document/results/tqBackgroundEvaluate.h"
#include "document/results/tqItemSymbolicResult.h"
#include "geometry/values/SymVector.h"
#include "fileformat/DocXmlSwitches.h"
#include "fileformat/tqDocIO.h"

#include <chrono>
#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
// The digits of the texts of a mismatch.
constexpr int TextDigits = 6;

constexpr int32_t ScalarKind = 1;

int32_t KindOf(const SymExpression& value)
{
    return value.IsEmpty() ? 0 : value.Object()->TypeCode();
}

const SymVector* AsVector(const SymExpression& value)
{
    return value.IsEmpty() ? nullptr : dynamic_cast<const SymVector*>(value.Object());
}

wxString VectorText(const SymVector& vector)
{
    return "(" + vector.X().AsString(TextDigits) + "," + vector.Y().AsString(TextDigits) + ")";
}

bool SameScalar(const SymScalar& a, const SymScalar& b)
{
    return SimplifyExpressionComparison().Equal(SymScalar(a), SymScalar(b));
}

// The current result of a measure or named expression.
tqResult CurrentResult(tqItemSymbolicResult& item)
{
    return item.GetResult();
}
} // namespace

tqTestSuite::tqTestSuite() : savedDirectory(wxGetCwd())
{
}

tqTestSuite::~tqTestSuite()
{
    CloseLog();
    wxSetWorkingDirectory(savedDirectory);
}

wxString tqTestSuite::StatusText(int32_t state)
{
    switch (state)
    {
    case ResultStopped:
        return "None";
    case ResultCalculating:
        return "Pending";
    case ResultPartial:
        return "Partial";
    case ResultComplete:
        return "Complete";
    default:
        return wxString();
    }
}

void tqTestSuite::RegisterHandlers()
{
    if (handlersRegistered)
        return;
    parser.RegisterHandler(L"test_suite", std::make_shared<TXH_TestSuite>(this));
    parser.RegisterHandler(L"test", std::make_shared<TXH_Test>(this));
    handlersRegistered = true;
}

wxString tqTestSuite::Absolute(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

namespace
{
// Counts the elements of one name in a text, building nothing.
class ElementCounter : public tqXMLParser
{
public:
    explicit ElementCounter(const std::wstring& name)
    {
        RegisterHandler(name, std::make_shared<Counting>(count));
        SetTextGathered(false);
    }

    int count = 0;

private:
    class Counting : public tqXMLHandler
    {
    public:
        explicit Counting(int& count) : count(count) {}
        void StartElement(const std::wstring&, tqXMLAttributeTable&) override { ++count; }

    private:
        int& count;
    };
};

// Why the parse failed, for the user.
wxString ParseFailure(const tqXMLParser& parser)
{
    if (!parser.Refusal().empty())
        return wxString::FromUTF8(parser.Refusal());
    if (!parser.Failure().empty())
        return "it is not well-formed XML (" + wxString::FromUTF8(parser.Failure()) + ")";
    return "it is not well-formed XML";
}

// Documents may be saved as plain XML for the scope.
class XmlSavingScope
{
public:
    XmlSavingScope() : before(IsXmlSaving()) { SetXmlSaving(true); }
    ~XmlSavingScope() { SetXmlSaving(before); }
    XmlSavingScope(const XmlSavingScope&) = delete;
    XmlSavingScope& operator=(const XmlSavingScope&) = delete;

private:
    const bool before;
};
} // namespace

bool tqTestSuite::Run(const wxString& path)
{
    failure.clear();
    if (!wxFileName::FileExists(path))
    {
        failure = "there is no file at " + path;
        return false;
    }
    RegisterHandlers();
    const wxFileName suite(Absolute(path));
    // The whole suite is read once before anything runs: a suite that is
    // no suite, or breaks off, runs nothing rather than the tests before
    // the point where it stops being one.
    ElementCounter check(L"test_suite");
    if (!check.ParseFile(suite.GetFullPath().ToStdWstring()))
    {
        failure = ParseFailure(check);
        return false;
    }
    if (check.count == 0)
    {
        failure = "it holds no \"test_suite\" element";
        return false;
    }
    // Paths inside the suite are relative to its folder.
    wxSetWorkingDirectory(suite.GetPath(wxPATH_GET_VOLUME));
    if (!parser.ParseFile(suite.GetFullPath().ToStdWstring()))
    {
        failure = ParseFailure(parser);
        return false;
    }
    return true;
}

wxString tqTestSuite::OneLine(const wxString& text)
{
    wxString line;
    for (const wxUniChar character : text)
    {
        const unsigned code = character.GetValue();
        if (code == '\n')
            line += "\\n";
        else if (code == '\r')
            line += "\\r";
        else if (code == '\t')
            line += "\\t";
        else if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0))
            line += wxString::Format("\\x%02x", code);
        else if (code == 0x2028 || code == 0x2029)
            line += wxString::Format("\\u%04x", code);
        else
            line += character;
    }
    return line;
}

void tqTestSuite::TXH_TestSuite::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    const wxString logFile = attributes[L"logfile"];
    const wxString mode = attributes[L"mode"];
    const bool append = !(mode == "w" || mode == "write");
    // Without a log file nothing is logged; the tests run all the same.
    if (!logFile.empty())
        suite->OpenLog(Absolute(logFile), append);
    suite->SetOutputDirectory(attributes[L"outdir"]);
    suite->Log(wxString::Format("Test suite \"%s\" started", OneLine(attributes[L"name"])));
}

void tqTestSuite::TXH_TestSuite::EndElement(const std::wstring&, std::wstring)
{
    suite->Log("Test suite ended");
    suite->CloseLog();
}

void tqTestSuite::TXH_Test::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    const wxString file = attributes[L"file"];
    long timeout = 60;
    const wxString timeoutText = attributes[L"timeout"];
    if (!timeoutText.empty())
        timeoutText.ToLong(&timeout, 10);
    const wxString name = attributes[L"name"];
    suite->Log(wxString::Format("\tTest \"%s\" (%s)", OneLine(name), OneLine(file)));
    suite->StartTest(name, file);
    if (!file.empty())
        suite->RunTest(Absolute(file), timeout);
    suite->EndTest();
}

void tqTestSuite::StartTest(const wxString& name, const wxString& file)
{
    current = std::make_unique<tqTestOutcome>();
    current->name = name.ToStdWstring();
    current->file = file.ToStdWstring();
}

void tqTestSuite::RecordMismatch(const wxString& line)
{
    if (current)
        current->mismatches.push_back(line.ToStdWstring());
}

void tqTestSuite::EndTest()
{
    if (!current)
        return;
    ++testsRun;
    if (!current->Passed())
        ++testsFailed;
    if (listener != nullptr)
        listener->OnTestDone(*current);
    current.reset();
}

std::unique_ptr<tqDoc> tqTestSuite::OpenDocument(const wxString& path)
{
    // The reader takes any XML text and makes an empty drawing of one that
    // holds no document, which would pass every test: such a file is no
    // test document.
    std::vector<uint8_t> text;
    const std::wstring file = path.ToStdWstring();
    ElementCounter documents(L"document");
    if (!tqDocIO::ReadFileText(file, !tqDocIO::IsPlainXmlPath(file), text) ||
        !documents.ParseMemory(text.data(), text.size()) || documents.count == 0)
        return nullptr;
    // The run shows nothing: a document that cannot be read is only logged
    // as such.
    auto failureBox = std::move(tqDoc::ShowOpenFailure);
    tqDoc::ShowOpenFailure = nullptr;
    auto document = std::make_unique<tqDoc>();
    const bool opened = document->OnOpenDocument(path);
    tqDoc::ShowOpenFailure = std::move(failureBox);
    if (!opened)
        document.reset();
    return document;
}

void tqTestSuite::WaitForEvaluations(long timeoutSeconds)
{
    // A worker wakes the GUI thread to deliver its result only while an
    // event loop runs, so the wait runs one in short slices.
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::max(timeoutSeconds, 0L));
    do
    {
        loop.DispatchTimeout(10);
        if (wxTheApp != nullptr)
            wxTheApp->ProcessPendingEvents();
    } while (GetRunningBackgroundEvaluationCount() > 0 && std::chrono::steady_clock::now() < end);
}

bool tqTestSuite::RunTest(const wxString& path, long timeoutSeconds)
{
    if (!wxFileName::FileExists(path))
        return false;
    std::unique_ptr<tqDoc> document = OpenDocument(path);
    if (!document)
        return false;
    if (current)
        current->opened = true;

    TestSuiteVisitor visitor(this);
    visitor.SetMode(0);
    document->VisitItemsOrdered(visitor, false);
    document->RecalculateIfIdle(true);
    WaitForEvaluations(timeoutSeconds);
    if (wxTheApp != nullptr)
        wxTheApp->ProcessPendingEvents();
    visitor.SetMode(1);
    document->VisitItemsOrdered(visitor, false);

    if (!outputDirectory.empty())
    {
        const wxString target = outputDirectory + wxFileName(path).GetFullName();
        // A document that could not be saved is a failure of its test, told
        // in the log: the run shows no box for anyone to answer.
        if (!SaveToOutput(*document, target))
        {
            const wxString line =
                wxString::Format("ERROR: [Output] The document could not be saved to %s", OneLine(target));
            Log("\t\t" + line);
            RecordMismatch(line);
        }
    }
    document->Modify(false);
    return true;
}

bool tqTestSuite::SaveToOutput(tqDoc& document, const wxString& target)
{
    // The suite's documents may be plain XML, saved as they came, whether
    // the program runs with the "xml" switch or not.
    XmlSavingScope xml;
    return tqDocIO::SaveDocumentFile(document, target.ToStdWstring());
}

bool tqTestSuite::OpenLog(const wxString& path, bool append)
{
    if (log.IsOpened())
        log.Close();
    logFileName = path;
    // Appending keeps the lines of earlier runs above this run's.
    log.Open(path, append ? "ab" : "wb");
    return log.IsOpened();
}

void tqTestSuite::Log(const wxString& message)
{
    if (!log.IsOpened() && !logFileName.empty())
        OpenLog(logFileName, true);
    if (!log.IsOpened())
        return;
    const wxDateTime now = wxDateTime::Now();
    const wxString line = wxString::Format("%s %s %s\r\n", now.Format("%Y-%m-%d"), now.Format("%H:%M:%S"), message);
    // Each line is on disk the moment it is logged.
    log.Write(line, wxConvUTF8);
    log.Flush();
}

void tqTestSuite::CloseLog()
{
    if (log.IsOpened())
        log.Close();
}

void tqTestSuite::SetOutputDirectory(const wxString& folder)
{
    outputDirectory = folder;
    if (!outputDirectory.empty() && !outputDirectory.EndsWith("/") && !outputDirectory.EndsWith("\\"))
        outputDirectory += wxFILE_SEP_PATH;
}

void tqTestSuite::TestSuiteVisitor::SetMode(int newMode)
{
    mode = newMode;
    if (mode == 0)
    {
        first.clear();
        second.clear();
    }
}

void tqTestSuite::TestSuiteVisitor::Record(const tqItemWeakPtr& item, const tqResult& result, int table)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return;
    (table == 0 ? first : second)[held.get()] = result;
}

bool tqTestSuite::TestSuiteVisitor::CompareWithStored(const tqItemWeakPtr& item, const tqResult& result,
                                                      wxString& error, wxString& oldText, wxString& newText,
                                                      int table)
{
    const tqItemPtr held = item.lock();
    if (!held)
        return false;
    const auto& stored = table == 0 ? first : second;
    const auto found = stored.find(held.get());
    if (found == stored.end())
    {
        error = "Missing result";
        return false;
    }
    return CompareResults(result, found->second, error, oldText, newText);
}

bool tqTestSuite::TestSuiteVisitor::CompareResults(const tqResult& now, const tqResult& stored, wxString& error,
                                                   wxString& oldText, wxString& newText)
{
    if (now.state != stored.state)
    {
        error = "Status mismatch";
        oldText = StatusText(stored.state);
        newText = StatusText(now.state);
        return false;
    }
    if (stored.state == ResultStopped)
        return true;
    const SymExpression oldValue = stored.value.GetExpression(0);
    const SymExpression newValue = now.value.GetExpression(0);
    const SymVector* oldVector = AsVector(oldValue);
    const SymVector* newVector = AsVector(newValue);
    // The bracketed form only when both are vectors or points, so a point
    // against a scalar shows both in plain text.
    if (oldVector != nullptr && newVector != nullptr)
    {
        oldText = VectorText(*oldVector);
        newText = VectorText(*newVector);
    }
    else
    {
        oldText = oldValue.Print(TextDigits);
        newText = newValue.Print(TextDigits);
    }
    if (KindOf(oldValue) != KindOf(newValue))
    {
        error = "Expression type mismatch";
        return false;
    }
    if (KindOf(oldValue) == ScalarKind)
    {
        if (SameScalar(oldValue.Object()->ToScalar(), newValue.Object()->ToScalar()))
            return true;
        error = "Scalar expression mismatch";
        return false;
    }
    if (oldVector != nullptr && newVector != nullptr)
    {
        if (!SameScalar(oldVector->X(), newVector->X()))
        {
            error = "Vector expression x mismatch";
            return false;
        }
        if (!SameScalar(oldVector->Y(), newVector->Y()))
        {
            error = "Vector expression y mismatch";
            return false;
        }
        return true;
    }
    error = "Unknown expression type";
    return false;
}

void tqTestSuite::TestSuiteVisitor::LogError(const wxString& label, const wxString& error, const wxString& oldText,
                                             const wxString& newText)
{
    const wxString line = wxString::Format("ERROR: [%s] %s", label, error);
    suite->Log("\t\t" + line);
    suite->RecordMismatch(line);
    if (!oldText.empty())
    {
        suite->Log("\t\t\tOld: " + oldText);
        suite->RecordMismatch("Old: " + oldText);
    }
    if (!newText.empty())
    {
        suite->Log("\t\t\tNew: " + newText);
        suite->RecordMismatch("New: " + newText);
    }
}

void tqTestSuite::TestSuiteVisitor::Handle(const tqItemWeakPtr& self, const tqResult& result, const wchar_t* label,
                                           int table)
{
    if (mode == 0)
    {
        Record(self, result, table);
        return;
    }
    wxString error;
    wxString oldText;
    wxString newText;
    if (!CompareWithStored(self, result, error, oldText, newText, table))
        LogError(label, error, oldText, newText);
}

void tqTestSuite::TestSuiteVisitor::Visit(tqAngleMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Angle measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqAreaMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Area measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqCircleRadiusMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Circle radius measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqCoordinateMeasure& item, const tqItemWeakPtr& self)
{
    // The label is spelt as the logs of earlier versions spell it, so that
    // logs can be compared across versions.
    Handle(self, CurrentResult(item), L"Coorindate measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqDirectionMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Direction measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqDistanceMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Distance measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqExpression& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Expression");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqEquationMeasure& item, const tqItemWeakPtr& self)
{
    // A vector-valued equation is compared component by component; a scalar
    // one leaves the second result empty, which always matches.
    const tqResult whole = CurrentResult(item);
    tqResult x = whole;
    tqResult y;
    const SymExpression value = whole.value.GetExpression(0);
    if (const SymVector* vector = AsVector(value))
    {
        x.value = tqValueObjectPtr(SymExpression(vector->X()), 0);
        y.value = tqValueObjectPtr(SymExpression(vector->Y()), 0);
        y.input = y.value;
        y.state = whole.state;
    }
    Handle(self, x, L"Equation X measure", 0);
    Handle(self, y, L"Equation Y measure", 1);
}

void tqTestSuite::TestSuiteVisitor::Visit(tqPerimeterMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Perimeter measure");
}

void tqTestSuite::TestSuiteVisitor::Visit(tqVectorCoefficientMeasure& item, const tqItemWeakPtr& self)
{
    Handle(self, CurrentResult(item), L"Vector Coefficient measure");
}
