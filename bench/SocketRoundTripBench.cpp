// Round trips of an outside algebra system with the request server: one
// client on the loopback address sends "Get Inputs" and "Get Output"
// requests one after another, each waiting for its reply, on a document
// with ten variables and a measured distance. Reported as requests per
// second; the server should manage at least a thousand.

#include "bench/BenchToolkit.h"
#include "document/core/tqDoc.h"
#include "document/items/tqPoint.h"
#include "document/properties/CategoryDefaults.h"
#include "document/results/tqBackgroundEvaluate.h"
#include "geometry/engine/EngineFacade.h"
#include "links/LinksLibrary.h"
#include "links/socket/tqSocketServer.h"
#include "links/tests/LoopbackClient.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <wx/docview.h>
#include <wx/frame.h>

namespace
{
class BenchView : public wxView
{
public:
    bool OnCreate(wxDocument*, long) override { return true; }
    void OnDraw(wxDC*) override {}
    wxDECLARE_DYNAMIC_CLASS(BenchView);
};
wxIMPLEMENT_DYNAMIC_CLASS(BenchView, wxView);

void SocketRoundTrip(benchmark::State& state)
{
    StartToolkit(InitializeLinksLibrary);
    InitCategoryDefaults(32);
    wxDocManager manager;
    new wxDocTemplate(&manager, "Quorrin Files", "*.qv", "", "qv", "QV Doc", "QV View", CLASSINFO(tqDoc),
                      CLASSINFO(BenchView));
    auto* document = dynamic_cast<tqDoc*>(manager.CreateDocument(wxString(), wxDOC_NEW));
    if (document == nullptr)
        std::abort();
    std::vector<SymScalar> variables;
    for (int i = 0; i < 10; ++i)
        variables.push_back(SymScalar(L"v" + std::to_wstring(i), ZRReal(i + 0.5)));
    document->GetEngine()->SetVariables(variables);
    document->GetVariables().SyncFromEngine();
    const tqItemPtr p = document->AddPoint(s_point(ZRReal(0), ZRReal(0)), ZRReal(0)).lock();
    const tqItemPtr q = document->AddPoint(s_point(ZRReal(3), ZRReal(4)), ZRReal(0)).lock();
    const tqItemPtr distance = document->AddDistanceMeasure(p, q, 0, nullptr, nullptr, false).lock();
    ZRName name;
    if (!distance || !distance->GetResultName(name))
        std::abort();
    document->UpdateSymbolicResults(false);
    while (GetRunningBackgroundEvaluationCount() > 0)
        LoopbackClient::Pump(10);
    wxTheApp->ProcessPendingEvents();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    std::unique_ptr<tqSocketServer> server;
    frame->Bind(wxEVT_SOCKET, [&server](wxSocketEvent&) { server->Accept(); }, tqSocketServer::ListenerId);
    frame->Bind(wxEVT_SOCKET, [&server](wxSocketEvent& event) { server->OnInput(event); },
                tqSocketServer::ConnectionId);
    wxIPV4address address;
    address.Hostname("127.0.0.1");
    address.Service(0);
    server = std::make_unique<tqSocketServer>(frame, address, wxSOCKET_NONE);
    LoopbackClient client(server->Port());
    const std::string inputs = Request("Maple", "Get Inputs");
    const std::string output =
        Request("Maple", "Get Output", "exprname=\"" + wxString(name.Text()).utf8_string() + "\"");
    // The replies' lengths, taken once.
    client.Send(inputs);
    const size_t inputsLength = client.ReceiveFor(300).size();
    client.Send(output);
    const size_t outputLength = client.ReceiveFor(300).size();
    if (inputsLength == 0 || outputLength == 0)
        std::abort();
    for (auto _ : state)
    {
        if (client.Exchange(inputs, inputsLength).size() != inputsLength ||
            client.Exchange(output, outputLength).size() != outputLength)
            std::abort();
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["requests/s"] = benchmark::Counter(2.0 * state.iterations(), benchmark::Counter::kIsRate);
    server.reset();
    document->Modify(false);
    manager.CloseDocuments(true);
    frame->Destroy();
}
BENCHMARK(SocketRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace
