#pragma once

// The animation of one document variable written as an animated GIF: the
// variable runs through its range as the variables panel animates it, one
// rendered frame per value, and gets its number back afterwards.

#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class tqDoc;
class wxWindow;

// Maps a from the range [b, c] to [d, e]; d when the range is empty.
double Interpolate(double a, double b, double c, double d, double e);

// The variable's values frame by frame, for its animation mode (0 once, 1
// continuous, 2 once and back, 3 continuous and back) at the frame rate the
// file really has over the duration in whole seconds. A sweep too short for
// one step is one frame at the minimum.
std::vector<double> AnimationFrameValues(int mode, double frameRate, int duration, double minimum, double maximum);

// What became of an animation export.
enum class AnimationOutcome
{
    Written,         // every frame is in the file
    Aborted,         // the user stopped it: the frames so far are in the file
    EncoderNotReady, // the file could not be created; nothing was touched
    MissingVariable, // the document has no variable of that name; no file
    Failed,          // a frame or the file's completion failed; no file
};

// Renders the document as it is now into the image; false when it drew
// nothing.
using AnimationFrameRenderer = std::function<bool(wxImage& frame)>;

// Writes the GIF file with the loop count and the requested frame rate,
// showing a progress dialog over the parent that the user may abort. The
// variable's number and the document's modified flag are as before
// afterwards, and the views are updated to show them. A missing variable, a
// failed frame and a failed file are told in a message box.
AnimationOutcome EncodeVariableAnimation(tqDoc& document, const wxString& file, int iterations,
                                         double framesPerSecond, const wxString& variableName,
                                         const AnimationFrameRenderer& render, wxWindow* parent);
