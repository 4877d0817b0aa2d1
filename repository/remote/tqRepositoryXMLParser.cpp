#include "repository/remote/tqRepositoryXMLParser.h"

#include "repository/RepositoryMessages.h"
#include "repository/RepositoryPictures.h"
#include "widgets/Base64.h"

#include <limits>
#include <utility>

namespace
{
// An unsigned decimal number that fits an int32; false for anything else
// (empty, signs, other characters, too large).
bool ParseUnsigned(const std::wstring& text, int32_t& value)
{
    if (text.empty())
        return false;
    int64_t number = 0;
    for (const wchar_t c : text)
    {
        if (c < L'0' || c > L'9')
            return false;
        number = number * 10 + (c - L'0');
        if (number > std::numeric_limits<int32_t>::max())
            return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

// Base64 text of a reply, decoded leniently. False when the decoder
// reports an error, or when a text with content yields no bytes at all.
bool DecodeBase64(const std::wstring& text, std::vector<unsigned char>& bytes)
{
    const wxString characters(text);
    const wxScopedCharBuffer utf8 = characters.utf8_str();
    const int count = static_cast<int>(utf8.length());
    bytes.assign(static_cast<size_t>(Base64DecodedSize(count)), 0);
    int error = Base64ErrorNone;
    const int decoded =
        count == 0 ? 0 : Base64Decode(bytes.data(), utf8.data(), count, static_cast<int>(bytes.size()),
                                      Base64DecodeLenient, nullptr, &error);
    bytes.resize(static_cast<size_t>(decoded > 0 ? decoded : 0));
    return error == Base64ErrorNone && (decoded > 0 || text.find_first_not_of(L" \t\n\r\v\f") == std::wstring::npos);
}

// Name cleaning: the Windows right single quote (U+0092) becomes an
// apostrophe, and trailing white space goes.
wxString CleanName(const std::wstring& text)
{
    std::wstring name = text;
    for (wchar_t& c : name)
        if (c == 0x92)
            c = L'\'';
    const size_t end = name.find_last_not_of(L" \t\n\r\v\f");
    name.erase(end == std::wstring::npos ? 0 : end + 1);
    return wxString(name);
}
} // namespace

// Every handler keeps its parser, whose lists and modes it fills.
class tqRepositoryXMLParser::Handler : public tqXMLHandler
{
public:
    explicit Handler(tqRepositoryXMLParser& parser) : parser(parser) {}

protected:
    tqRepositoryXMLParser& parser;
};

class tqRepositoryXMLParser::CategoriesTagHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, tqXMLAttributeTable&) override { parser.categories.clear(); }
};

class tqRepositoryXMLParser::CategoryTagHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        auto category = std::make_unique<tqRepositoryCategory>();
        int32_t number = 0;
        if (ParseUnsigned(attributes[L"id"], number))
            parser.StoreId(*category, number);
        if (ParseUnsigned(attributes[L"numFigures"], number))
            category->numFigures = number;
        parser.categories.push_back(std::move(category));
    }
};

class tqRepositoryXMLParser::NameTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        if (tqRepositoryObject* object = parser.LastObject())
            object->name = CleanName(text);
    }
};

// Accepted and ignored.
class tqRepositoryXMLParser::DescriptionTagHandler : public Handler
{
public:
    using Handler::Handler;
};

class tqRepositoryXMLParser::ImageTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        tqRepositoryObject* object = parser.LastObject();
        if (object == nullptr)
            return;
        std::vector<unsigned char> bytes;
        DecodeBase64(text, bytes);
        object->image = BitmapFromPng(bytes.data(), bytes.size());
        if (parser.mode == FigureMode)
            parser.LastFigure()->imageData = std::move(bytes);
    }
};

class tqRepositoryXMLParser::SubcategoryTagHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override
    {
        tqRepositoryCategory* category = parser.LastCategory();
        if (name != L"subcategory" || category == nullptr)
            return;
        tqRepositorySubcategory entry;
        ParseUnsigned(attributes[L"id"], entry.id);
        category->subcategories.push_back(entry);
    }
    void EndElement(const std::wstring& name, std::wstring text) override
    {
        tqRepositoryCategory* category = parser.LastCategory();
        if (name != L"subcategoryName" || category == nullptr || category->subcategories.empty())
            return;
        category->subcategories.back().name = wxString(text);
    }
};

class tqRepositoryXMLParser::FigureTagHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        auto figure = std::make_unique<tqRepositoryFigure>();
        int32_t id = 0;
        ParseUnsigned(attributes[L"id"], id);
        parser.StoreId(*figure, id);
        parser.figures.push_back(std::move(figure));
    }
};

template <wxString tqRepositoryFigure::*Field>
class tqRepositoryXMLParser::FigureTextTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        if (tqRepositoryFigure* figure = parser.LastFigure())
            figure->*Field = wxString(text);
    }
};

class tqRepositoryXMLParser::FigureDetailTagHandler : public Handler
{
public:
    using Handler::Handler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable&) override
    {
        parser.figures.clear();
        if (name == L"figureDetail")
            parser.figures.push_back(std::make_unique<tqRepositoryFigure>());
    }
};

class tqRepositoryXMLParser::FigureDataTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        tqRepositoryFigure* figure = parser.LastFigure();
        if (figure == nullptr)
            return;
        std::vector<unsigned char> bytes;
        if (DecodeBase64(text, bytes))
        {
            figure->SetClipboardData(bytes.data(), bytes.size());
            return;
        }
        // A figure without its document data cannot be imported; it keeps
        // none rather than a part of it.
        figure->clipboardData.reset();
        if (!std::exchange(parser.decodingReported, true))
            ShowRepositoryMessage("Problem decoding", "Message");
    }
};

class tqRepositoryXMLParser::FullPathTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        if (tqRepositoryObject* object = parser.LastObject())
            object->fullPath = wxString(text);
    }
};

class tqRepositoryXMLParser::HashCodeTagHandler : public Handler
{
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, std::wstring text) override
    {
        if (parser.mode != FigureMode)
            return;
        if (tqRepositoryFigure* figure = parser.LastFigure())
            figure->hashCode = wxString(text);
    }
};

tqRepositoryXMLParser::~tqRepositoryXMLParser() = default;

void tqRepositoryXMLParser::Register(std::initializer_list<const wchar_t*> names,
                                     std::shared_ptr<tqXMLHandler> handler)
{
    for (const wchar_t* name : names)
    {
        RegisterHandler(name, handler);
        ++registeredElements;
    }
}

void tqRepositoryXMLParser::RegisterHandlers()
{
    Register({L"categories"}, std::make_shared<CategoriesTagHandler>(*this));
    Register({L"category"}, std::make_shared<CategoryTagHandler>(*this));
    Register({L"name"}, std::make_shared<NameTagHandler>(*this));
    Register({L"description"}, std::make_shared<DescriptionTagHandler>(*this));
    Register({L"image", L"thumbnail", L"imageData"}, std::make_shared<ImageTagHandler>(*this));
    Register({L"subcategory", L"subcategoryName"}, std::make_shared<SubcategoryTagHandler>(*this));
    Register({L"figure"}, std::make_shared<FigureTagHandler>(*this));
    Register({L"header"}, std::make_shared<FigureTextTagHandler<&tqRepositoryFigure::header>>(*this));
    Register({L"footer"}, std::make_shared<FigureTextTagHandler<&tqRepositoryFigure::footer>>(*this));
    Register({L"figures", L"figureDetail"}, std::make_shared<FigureDetailTagHandler>(*this));
    Register({L"figureData"}, std::make_shared<FigureDataTagHandler>(*this));
    Register({L"fullPath"}, std::make_shared<FullPathTagHandler>(*this));
    Register({L"hashCode"}, std::make_shared<HashCodeTagHandler>(*this));
}

bool tqRepositoryXMLParser::Parse(const wxString& reply, int32_t mode, int32_t idTarget)
{
    this->mode = mode;
    this->idTarget = idTarget;
    decodingReported = false;
    if (!std::exchange(handlersRegistered, true))
        RegisterHandlers();
    return ParseString(reply.ToStdWstring());
}

std::vector<tqRepositoryCategory*> tqRepositoryXMLParser::TakeCategories()
{
    std::vector<tqRepositoryCategory*> taken;
    for (std::unique_ptr<tqRepositoryCategory>& category : categories)
        taken.push_back(category.release());
    categories.clear();
    return taken;
}

std::vector<tqRepositoryFigure*> tqRepositoryXMLParser::TakeFigures()
{
    std::vector<tqRepositoryFigure*> taken;
    for (std::unique_ptr<tqRepositoryFigure>& figure : figures)
        taken.push_back(figure.release());
    figures.clear();
    return taken;
}

tqRepositoryObject* tqRepositoryXMLParser::LastObject() const
{
    if (mode == FigureMode)
        return LastFigure();
    return LastCategory();
}

void tqRepositoryXMLParser::StoreId(tqRepositoryObject& object, int32_t id) const
{
    if (idTarget == LocalIds)
        object.localId = id;
    else
        object.remoteId = id;
}
