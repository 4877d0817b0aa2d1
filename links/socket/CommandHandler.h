#pragma once

#include "xml/tqXMLHandler.h"

#include <memory>
#include <wx/string.h>

class tqSocketRequestHandler;

// One command type of the request server: reads the request's attributes
// (or the element's text) and asks the request handler of the request's
// source to carry it out, keeping the reply.
class CommandHandler
{
public:
    virtual ~CommandHandler() = default;

    // The element's character data, at its end.
    virtual void OnText(const std::shared_ptr<tqSocketRequestHandler>& requestHandler, const wxString& text);
    // The element's attributes, at its start (a missing one reads as empty).
    virtual void Handle(const std::shared_ptr<tqSocketRequestHandler>& requestHandler,
                        tqXMLAttributeTable& attributes);

    const wxString& GetReply() const { return reply; }

protected:
    wxString reply;
};

class OpenCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class SaveAsCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class NewCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class CloseCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class GetFilesCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class GetImageCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class OutputListCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class OutputCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class InputListCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class InputCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class SetInputCommandHandler : public CommandHandler
{
public:
    void Handle(const std::shared_ptr<tqSocketRequestHandler>& handler, tqXMLAttributeTable& attributes) override;
};

class XmlCommandHandler : public CommandHandler
{
public:
    void OnText(const std::shared_ptr<tqSocketRequestHandler>& handler, const wxString& text) override;
};
