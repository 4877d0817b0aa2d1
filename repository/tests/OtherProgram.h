#pragma once

// Another program on the display, with an X connection of its own, for the
// tests that need the display to change under the program as other
// programs change it. Built from OtherProgram.cpp, which the test programs
// that use it compile (the X headers' macros stay out of the tests).

// It holds the clipboard with a text, as a text editor does after a copy,
// or as a clipboard manager does when it takes over what a program copied
// and offers only the text formats it understands. Its connection is served
// by its own thread; Take returns once the X server has made it the
// clipboard's owner, so a test knows exactly when the clipboard changed
// hands.

#include <memory>
#include <string>

class ForeignClipboardOwner
{
public:
    // With retake set it takes the clipboard back each time another client
    // takes it, as a clipboard manager does.
    explicit ForeignClipboardOwner(bool retake = false);
    ~ForeignClipboardOwner();
    ForeignClipboardOwner(const ForeignClipboardOwner&) = delete;
    ForeignClipboardOwner& operator=(const ForeignClipboardOwner&) = delete;

    // Whether the display could be reached.
    bool Ready() const;
    // Becomes the clipboard's owner offering the text; false when the X
    // server did not make it so.
    bool Take(const std::string& text);
    // Whether it owns the clipboard right now, as the X server says.
    bool Owns() const;
    // How often another client took the clipboard from it.
    int Losses() const;

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};

// Its window covers part of the screen for a moment and goes again, as a
// menu or a tooltip of another program does: the program's windows beneath
// must paint what was covered. To be used from one thread at a time.
class ForeignWindow
{
public:
    ForeignWindow();
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    bool Ready() const;
    // Maps a window over the screen rectangle and unmaps it, each done
    // once the X server has done it.
    void CoverAndUncover(int x, int y, int width, int height);

private:
    void* display = nullptr;
};

// Its pointer: a click as another input device makes it, through the X
// server's test extension on a connection of its own, so that a thread
// other than the program's can click while the program's thread is busy
// waiting. To be used from one thread at a time.
class ForeignPointer
{
public:
    ForeignPointer();
    ~ForeignPointer();
    ForeignPointer(const ForeignPointer&) = delete;
    ForeignPointer& operator=(const ForeignPointer&) = delete;

    bool Ready() const;
    // Moves the pointer to the screen point and clicks the left button.
    void ClickAt(int x, int y);

private:
    void* display = nullptr;
};
