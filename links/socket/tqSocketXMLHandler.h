#pragma once

#include "xml/tqXMLHandler.h"

#include <map>
#include <memory>
#include <wx/string.h>

class CommandHandler;
class tqSocketRequestHandler;

// The handler of the request element "command": finds the request handler
// of its "source" and the command handler of its "type", runs the command
// and keeps its reply.
class tqSocketXMLHandler : public tqXMLHandler
{
public:
    tqSocketXMLHandler();
    ~tqSocketXMLHandler() override;

    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

    void OnStartElement(tqXMLAttributeTable& attributes);
    void OnEndElement(wxString text);

    const wxString& GetReply() const { return reply; }
    void SetReply(const wxString& text) { reply = text; }

private:
    wxString reply;
    std::map<wxString, std::shared_ptr<tqSocketRequestHandler>> requestHandlers;
    std::map<wxString, std::shared_ptr<CommandHandler>> commandHandlers;
    wxString type;
    std::shared_ptr<tqSocketRequestHandler> currentRequestHandler;
    std::shared_ptr<CommandHandler> currentCommandHandler;
};
