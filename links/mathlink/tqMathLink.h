#pragma once

#include "links/mathlink/tqMathLinkApi.h"

#include <string>
#include <wx/string.h>

// The link to a Mathematica front end that the program launches from the
// user's installation, whose program path is asked for once and kept under
// the configuration key "Mathematica". Opened on first use and reused;
// closed at shutdown (without asking the front end to quit) or closed and
// opened again when the link reports an error. The application object owns
// one; the view's "Send to Mathematica" hands it the text to send.
class tqMathLink
{
public:
    // A reply nested deeper or longer than these is not read.
    static constexpr int MaxReplyDepth = 256;
    static constexpr size_t MaxReplyBytes = 1024 * 1024;
    // The name of the front end's program file that the user is asked for.
    static const char* const ProgramName;

    tqMathLink() = default;
    tqMathLink(const tqMathLink&) = delete;
    tqMathLink& operator=(const tqMathLink&) = delete;

    // The open link, opening it first; null when no library is installed
    // (before any question), when the user cancels, when no program file
    // is known or when the library refuses.
    tqMathLinkApi::Link OpenMathLink();
    // Closes an open link (asking the front end to quit first when
    // sendExit is set); false when none was open.
    bool CloseMathLink(bool sendExit);
    bool IsOpen() const { return link != nullptr; }

    // Writes the text into the front end's input notebook, or, when it has
    // none, has the kernel make an input cell of it. False when nothing
    // was sent.
    bool SendText(const wxString& text);

    // The launch command for the program file: its path in double quotes
    // (inner quotes and backslashes escaped) followed by " -mathlink".
    static std::string LaunchCommand(const wxString& path);
    // The text inside a string of the kernel's input syntax.
    static wxString EscapeString(const wxString& text);
    // Reads one expression from the link as text (a function as its head,
    // "[", its arguments separated by ", ", "]"); false for a reply deeper
    // than MaxReplyDepth or longer than MaxReplyBytes. Any token that is
    // no expression ends the reading, the text kept so far.
    static bool ReadMathLinkExpression(tqMathLinkApi& api, tqMathLinkApi::Link link, std::string& text);

private:
    // The stored program path, or the one the user chooses; empty when
    // there is none.
    static wxString ProgramPath();
    // The text in the library's encoding, each "\:" then written "\\:".
    std::string Encode(tqMathLinkApi& api, const wxString& text) const;

    tqMathLinkApi::Environment environment = nullptr;
    tqMathLinkApi::Link link = nullptr;
};
