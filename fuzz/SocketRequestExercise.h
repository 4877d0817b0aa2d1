#pragma once

// What the socket request fuzz target does with one input, shared with the
// test that replays its seeds and the inputs that once failed. The input is
// the byte stream of one connection: its first byte says into how many
// pieces the rest is cut, the next bytes give the pieces' lengths (cycled).
// The pieces go through the request framing, and every complete request is
// parsed and carried out by the request handlers over a document manager
// with one small document, its files confined to a scratch folder; every
// question a command asks is answered Cancel. Aborts
// when a request gets no reply, or when the pieces frame other requests
// than the whole stream does.

#include "geometry/engine/EngineFacade.h"
#include "links/socket/SocketRequestFraming.h"
#include "links/socket/tqSocketServer.h"
#include "links/socket/tqSocketXMLHandler.h"
#include "links/tests/StandInDocuments.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <wx/modalhook.h>

// Closing or opening a document may ask the user (whether to save a
// changed document, which angle mode to keep); here the user always
// answers Cancel, at once, so that no question waits for a click.
class DeclineEveryQuestion : public wxModalDialogHook
{
public:
    DeclineEveryQuestion() { Register(); }
    ~DeclineEveryQuestion() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_CANCEL; }
    void Exit(wxDialog*) override {}
};

// The stand-in documents and the request handler, made once.
class SocketRequestStage
{
public:
    // A fresh document with two variables and a point.
    void Reset()
    {
        documents.CloseDocuments();
        tqDoc* document = documents.NewDocument();
        if (document == nullptr)
            std::abort();
        document->GetEngine()->SetVariables(
            {SymScalar(std::wstring(L"a"), ZRReal(1)), SymScalar(std::wstring(L"\u03b8"), ZRReal(0.5))});
        document->GetVariables().SyncFromEngine();
        document->AddPoint(s_point(ZRReal(1), ZRReal(2)), ZRReal(0));
    }

    StandInDocuments documents;
    tqSocketXMLHandler handler;
    DeclineEveryQuestion questions;
};

inline void ExerciseSocketRequests(SocketRequestStage& stage, const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const size_t cuts = data[0] % 8;
    if (size < 1 + cuts)
        return;
    std::vector<size_t> pieces;
    for (size_t i = 0; i < cuts; ++i)
        pieces.push_back(static_cast<size_t>(data[1 + i]) + 1);
    const std::string stream(reinterpret_cast<const char*>(data + 1 + cuts), size - 1 - cuts);

    // The requests of the whole stream at once.
    SocketRequestFraming whole;
    whole.Append(stream.data(), stream.size());
    std::vector<std::string> expected;
    for (std::string request; whole.Next(request);)
        expected.push_back(request);

    stage.Reset();
    SocketRequestFraming framing;
    size_t at = 0;
    size_t served = 0;
    for (size_t piece = 0; at < stream.size(); ++piece)
    {
        const size_t length = pieces.empty() ? stream.size() : pieces[piece % pieces.size()];
        const size_t taken = std::min(length, stream.size() - at);
        if (!framing.Append(stream.data() + at, taken))
            break;
        at += taken;
        for (std::string request; framing.Next(request); ++served)
        {
            if (served >= expected.size() || request != expected[served])
                std::abort();
            if (tqSocketServer::AnswerRequest(stage.handler, request).empty())
                std::abort();
        }
    }
    if (served != expected.size() || framing.PendingSize() != whole.PendingSize())
        std::abort();
}
