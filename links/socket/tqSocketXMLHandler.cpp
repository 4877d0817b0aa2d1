#include "links/socket/tqSocketXMLHandler.h"

#include "links/socket/CommandHandler.h"
#include "links/socket/tqSocketRequestHandler.h"

#include <wx/intl.h>

tqSocketXMLHandler::tqSocketXMLHandler()
{
    requestHandlers["Maple"] = std::make_shared<tqMapleSocketRequestHandler>();
    requestHandlers["MathML"] = std::make_shared<tqMathMLSocketRequestHandler>();
    requestHandlers["Mathematica"] = std::make_shared<tqMathematicaSocketRequestHandler>();
    commandHandlers["Open File"] = std::make_shared<OpenCommandHandler>();
    commandHandlers["Save File As"] = std::make_shared<SaveAsCommandHandler>();
    commandHandlers["New File"] = std::make_shared<NewCommandHandler>();
    commandHandlers["Close File"] = std::make_shared<CloseCommandHandler>();
    commandHandlers["Get Outputs"] = std::make_shared<OutputListCommandHandler>();
    commandHandlers["Get Output"] = std::make_shared<OutputCommandHandler>();
    commandHandlers["Get Inputs"] = std::make_shared<InputListCommandHandler>();
    commandHandlers["Get Input"] = std::make_shared<InputCommandHandler>();
    commandHandlers["Set Input"] = std::make_shared<SetInputCommandHandler>();
    commandHandlers["Load XML"] = std::make_shared<XmlCommandHandler>();
    commandHandlers["Get Files"] = std::make_shared<GetFilesCommandHandler>();
    commandHandlers["Get Image"] = std::make_shared<GetImageCommandHandler>();
}

tqSocketXMLHandler::~tqSocketXMLHandler() = default;

void tqSocketXMLHandler::StartElement(const std::wstring&, tqXMLAttributeTable& attributes)
{
    OnStartElement(attributes);
}

void tqSocketXMLHandler::EndElement(const std::wstring&, std::wstring text)
{
    OnEndElement(text);
}

void tqSocketXMLHandler::OnStartElement(tqXMLAttributeTable& attributes)
{
    reply = _("Invalid Request");
    currentCommandHandler.reset();
    const auto request = requestHandlers.find(attributes[L"source"]);
    if (request == requestHandlers.end())
        return;
    currentRequestHandler = request->second;
    type = attributes[L"type"];
    const auto command = commandHandlers.find(type);
    if (command == commandHandlers.end())
        return;
    currentCommandHandler = command->second;
    currentCommandHandler->Handle(currentRequestHandler, attributes);
}

void tqSocketXMLHandler::OnEndElement(wxString text)
{
    if (!currentCommandHandler)
        return;
    // A fragment's "]]>" cannot stand inside the request's CDATA section.
    text.Replace("]]&gt;", "]]>");
    currentCommandHandler->OnText(currentRequestHandler, text);
    reply = currentCommandHandler->GetReply();
    type.clear();
}
