#pragma once

#include "fileformat/tqDocXmlParser.h"
#include "xml/tqXMLParser.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

class tqDoc;
struct tqViewStateRecord;

// The angle mode a document file states: the "angle_mode" of the
// "math_properties" block inside the "settings" element of category 16
// (written exactly "16"). Blocks anywhere else do not count.
class AngleModeXmlParser : public tqXMLParser
{
public:
    class Handler;

    AngleModeXmlParser();

    // The elements of the views' state are kept in the record as well.
    void KeepViewState(tqViewStateRecord& record);
    // The parse checks the document reader's caps as well (see caps);
    // asked for before KeepViewState.
    void CheckCaps();

    // Both clear what an earlier parse found first.
    bool ParseFile(const std::wstring& path);
    bool ParseMemory(const void* buffer, size_t length);

    // The file states an angle mode, and it is degrees (else radians).
    bool found = false;
    bool degrees = false;
    // With CheckCaps: whether the text stays within the document reader's
    // caps, so that its reading needs no quick pass of its own, and the
    // reason the quick pass would give for the first element past them.
    tqDocXmlParser::CapsCheck caps;
    std::string capsRefusal;

protected:
    void CheckElement(const std::wstring& name, const tqXMLAttributeTable& attributes) override;
    void ElementEnded(const std::wstring& name) override;

private:
    std::shared_ptr<Handler> angleHandler;
    bool checkingCaps = false;
};

class AngleModeXmlParser::Handler : public tqXMLHandler
{
public:
    explicit Handler(AngleModeXmlParser* parser) : parser(parser) {}
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    AngleModeXmlParser* parser;
    bool insideCategory16 = false;
};

// Settles a file's angle mode that differs from the application's: with
// the remembered choice, or by asking the user through the dialog the shell
// registers. The choice and whether to ask again are kept in the
// configuration under "/Settings".
class ResolveFileAngleModeDialog
{
public:
    // What the user answered: whether the dialog was confirmed, whether the
    // change button was chosen and whether "always do this" was ticked.
    struct Answer
    {
        bool confirmed = false;
        bool changeToFileMode = false;
        bool alwaysDoThis = false;
    };
    // The dialog: the names of the file's and of the application's modes,
    // and whether the change button starts selected. Without one the
    // dialog counts as not shown.
    using Presenter =
        std::function<Answer(const wxString& fileMode, const wxString& applicationMode, bool changeSelected)>;
    static void SetPresenter(Presenter presenter);

    // True only when the dialog was shown and confirmed; changedToFileMode
    // tells whether the application now uses the file's mode.
    static bool Resolve(int fileMode, bool& changedToFileMode);

    // The two remembered settings; read from the configuration on first
    // use (Forget makes the next use read them again).
    static bool& DefaultChangeToFileAngleMode();
    static bool& DontAskAgain();
    static void Forget();

    // The label with each "%s" replaced, in order, by the next value; any
    // other text, "%" signs included, stays as it is.
    static wxString FillPlaceholders(const wxString& label, const std::vector<wxString>& values);
};

// Reads the file's angle mode and settles a difference; fileModeInEffect
// keeps the caller's value unless the file states a mode. False when the
// file cannot be read; the document keeps the reason of a refused text.
// With text, a compressed file's inflated text is given back there; with
// views, the same parse keeps the elements the views' state is read from;
// with withinCaps, it tells whether the text given back stays within the
// document reader's caps.
bool ReadFileAngleMode(tqDoc& document, const std::wstring& path, bool compressed, bool& fileModeInEffect,
                       std::vector<uint8_t>* text = nullptr, tqViewStateRecord* views = nullptr,
                       bool* withinCaps = nullptr);
// The same for a file's text already read (and inflated); false when it
// does not parse.
bool ReadTextAngleMode(tqDoc& document, const std::vector<uint8_t>& text, bool& fileModeInEffect,
                       tqViewStateRecord* views = nullptr, bool* withinCaps = nullptr);

// Whether the text may state another angle mode than the one given. Only a
// text as this program writes files (UTF-16 in this byte order, with its
// byte-order mark and declaration) is looked at: any other may. In such a
// text the mode can be stated only by an attribute written literally
// "angle_mode", assigned a quoted value that is the other mode's name
// exactly, or that holds a reference standing for it: false when no
// occurrence of the name is followed by such a value, so that the text,
// whatever else it holds, states no mode that would change anything. A mode
// other than radians (0) and degrees (1) may always differ.
bool MayStateOtherAngleMode(const std::vector<uint8_t>& text, int mode);
