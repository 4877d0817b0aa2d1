#pragma once

// Encoders that turn a series of rendered frames into an animation: one
// animated GIF file, or one numbered image file per frame. The view's
// animation export creates one through wxAnimationEncoderHandle, sets the
// loop count and the frame rate, asks which rate the file can really have,
// adds the frames and finishes it.

#include <wx/image.h>
#include <wx/string.h>

#include <memory>

struct GifFileType;

class wxAnimationEncoder
{
public:
    virtual ~wxAnimationEncoder() = default;

    // Whether frames can be written.
    virtual bool IsOk() const = 0;
    // The frame rate the file will really have when this one is asked for.
    virtual double GetActualFrameRate(double requested) const = 0;
    virtual void SetFrameRate(double rate) = 0;
    virtual bool AddFrame(const wxImage& image) = 0;
    // Completes the output; false when it could not be completed. Deleting
    // an encoder that was not finished finishes it, without the answer.
    virtual bool Finish() = 0;
};

// One animated GIF file (version 89a, looping, a colour table of its own for
// every frame, each frame reduced to at most 256 colours).
class wxAnimationGIFEncoder : public wxAnimationEncoder
{
public:
    // Creates the file; an encoder whose file cannot be created is not usable.
    explicit wxAnimationGIFEncoder(const wxString& path);
    ~wxAnimationGIFEncoder() override;
    wxAnimationGIFEncoder(const wxAnimationGIFEncoder&) = delete;
    wxAnimationGIFEncoder& operator=(const wxAnimationGIFEncoder&) = delete;

    bool IsOk() const override { return gif != nullptr; }
    double GetActualFrameRate(double requested) const override;
    void SetFrameRate(double rate) override;
    // False, for this and every later frame, once a frame failed: the file
    // then cannot be a valid animation.
    bool AddFrame(const wxImage& image) override;
    // Writes the trailer and closes the file; false when the file could not
    // be created, a frame failed or the close failed (the last writes are
    // buffered until then). Later calls give the same answer.
    bool Finish() override;

    // Written with the first frame; the file carries its low 16 bits, and 0
    // loops for ever.
    void SetLoopCount(int count) { loopCount = count; }

    // The delay between frames, in hundredths of a second, for a rate.
    static int DelayOfRate(double rate);

private:
    bool WriteHeader(int width, int height);

    int delay = 6;
    int loopCount = 0;
    GifFileType* gif = nullptr;
    bool headerWritten = false;
    bool failed = false;
    bool finished = false;
    bool completed = false;
};

// One image file per frame, named after the base path: "anim.png" gives
// "anim 0001.png", "anim 0002.png" and so on, in the format the extension
// names.
class wxAnimationImageSequenceEncoder : public wxAnimationEncoder
{
public:
    explicit wxAnimationImageSequenceEncoder(const wxString& path) : basePath(path) {}

    bool IsOk() const override { return true; }
    double GetActualFrameRate(double requested) const override { return requested; }
    void SetFrameRate(double) override {}
    bool AddFrame(const wxImage& image) override;
    bool Finish() override { return true; }

    // The file the next frame goes to.
    wxString NextFramePath() const;

private:
    int nextFrame = 1;
    wxString basePath;
};

// Owns the encoder of one kind for a path: 1 the image sequence, 2 GIF, no
// encoder for any other kind (then nothing is usable or written).
class wxAnimationEncoderHandle
{
public:
    enum Kind
    {
        ImageSequence = 1,
        GIF = 2,
    };

    wxAnimationEncoderHandle(const wxString& path, int kind);

    bool IsOk() const { return encoder && encoder->IsOk(); }
    // Only the GIF has a loop count.
    void SetLoopCount(int count);
    double GetActualFrameRate(double requested) const
    {
        return encoder ? encoder->GetActualFrameRate(requested) : requested;
    }
    void SetFrameRate(double rate)
    {
        if (encoder)
            encoder->SetFrameRate(rate);
    }
    bool AddFrame(const wxImage& image) { return encoder && encoder->AddFrame(image); }
    bool Finish() { return encoder && encoder->Finish(); }

private:
    int kind;
    std::unique_ptr<wxAnimationEncoder> encoder;
};
