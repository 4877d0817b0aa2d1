#include "links/socket/CommandHandler.h"

#include "links/socket/tqSocketRequestHandler.h"

void CommandHandler::OnText(const std::shared_ptr<tqSocketRequestHandler>&, const wxString&)
{
}

void CommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>&, tqXMLAttributeTable&)
{
}

void OpenCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                tqXMLAttributeTable& attributes)
{
    reply = handler->OpenFile(attributes[L"filename"]);
}

void SaveAsCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                  tqXMLAttributeTable& attributes)
{
    reply = handler->SaveFileAs(attributes[L"filename"]);
}

void NewCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable&)
{
    reply = handler->NewFile();
}

void CloseCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable&)
{
    reply = handler->CloseFile();
}

void GetFilesCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable&)
{
    reply = handler->GetFiles();
}

void GetImageCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                    tqXMLAttributeTable& attributes)
{
    reply = handler->GetImage(attributes[L"filename"]);
}

void OutputListCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                      tqXMLAttributeTable&)
{
    reply = handler->GetOutputs();
}

void OutputCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                  tqXMLAttributeTable& attributes)
{
    reply = handler->GetOutput(attributes[L"exprname"]);
}

void InputListCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                     tqXMLAttributeTable&)
{
    reply = handler->GetInputs();
}

void InputCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                 tqXMLAttributeTable& attributes)
{
    reply = handler->GetInput(attributes[L"exprname"]);
}

void SetInputCommandHandler::Handle(const std::shared_ptr<tqSocketRequestHandler>& handler,
                                    tqXMLAttributeTable& attributes)
{
    reply = handler->SetInput(attributes[L"exprname"], attributes[L"value"]);
}

void XmlCommandHandler::OnText(const std::shared_ptr<tqSocketRequestHandler>& handler, const wxString& text)
{
    reply = handler->LoadXml(text);
}
