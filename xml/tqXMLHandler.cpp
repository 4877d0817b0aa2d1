#include "xml/tqXMLHandler.h"

void tqXMLHandler::Reset()
{
}

void tqXMLHandler::StartElement(const std::wstring&, tqXMLAttributeTable&)
{
}

void tqXMLHandler::EndElement(const std::wstring&, std::wstring)
{
}

bool tqXMLHandler::ParseBool(const std::wstring& text)
{
    return text == L"1" || text == L"true" || text == L"t";
}
